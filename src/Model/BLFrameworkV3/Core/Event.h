#pragma once

#include "Model/BLFrameworkV3/Core/EventHandler.h"

#include <vector>

namespace Saltwake::BL {

class EventBinder;

struct EventAttachment {
    int AttachId;
    const EventCategory* Category;
    EventHandler Handler;
};

/// The subscriptions made on one model. The model owns it until it is destroyed.
class Event final : public Object {
public:
    explicit Event(ContextSession& contextSession) : _session(contextSession) {}

    EventBinder Attach(const EventCategory& category, const EventHandler& handler);
    /// Removes the first equal subscription, if there is one.
    void Detach(const EventCategory& category, const EventHandler& handler);
    void Clear() { _attachments.clear(); }

    /// Runs the handlers that `models` (the raiser, then its ancestors) have for the category at this moment,
    /// in the order in which they were attached.
    static void Call(const EventCategory& category, std::vector<Ref<IModel>> models, const void* args,
                     IContext& context);

private:
    ContextSession& _session;
    std::vector<EventAttachment> _attachments;
};

/// One subscription, for ending it later. Forgetting the binder does not end it.
class EventBinder {
public:
    EventBinder(Event& event, const EventCategory& category, EventHandler handler);

    void Detach() const;

private:
    Weak<Event> _event;
    const EventCategory* _category;
    EventHandler _handler;
};

} // namespace Saltwake::BL
