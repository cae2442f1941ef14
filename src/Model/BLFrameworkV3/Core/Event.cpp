/*
 * Keeps the subscriptions of one model and delivers raised events to them. Attach numbers each
 * subscription from a counter held in the session, so numbers taken on different models of that
 * session can be compared. Call relies on this to merge the handlers found along a model path into
 * one order.
 */
#include "Model/BLFrameworkV3/Core/Event.h"

#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/ModelBase.h"

#include <algorithm>

namespace Saltwake::BL {

EventBinder Event::Attach(const EventCategory& category, const EventHandler& handler) {
    // Entries whose owner is gone are swept out here; until the next Attach they stay listed and
    // do nothing.
    std::erase_if(_attachments,
                  [](const EventAttachment& attachment) { return attachment.Handler.IsOrphaned(); });
    const int attachId = _session.EventAttachId();
    _session.SetEventAttachId(attachId + 1);
    _attachments.push_back({attachId, &category, handler});
    return EventBinder(*this, category, handler);
}

void Event::Detach(const EventCategory& category, const EventHandler& handler) {
    const auto found = std::ranges::find_if(_attachments, [&](const EventAttachment& attachment) {
        return attachment.Category == &category && attachment.Handler == handler;
    });
    if (found != _attachments.end()) _attachments.erase(found);
}

void Event::Call(const EventCategory& category, std::vector<Ref<IModel>> models, const void* args,
                 IContext& context) {
    // Holds copies, so handlers may attach or detach during the event; one detached meanwhile is
    // still called this time.
    std::vector<EventAttachment> gathered;
    for (const Ref<IModel>& model : models) {
        if (!model->_event) continue;
        for (const EventAttachment& attachment : model->_event->_attachments) {
            if (attachment.Category == &category) gathered.push_back(attachment);
        }
    }
    if (gathered.empty()) return;

    // Numbers 5 and 1 on the raiser and 3 on its parent run as 1, 3, 5.
    std::ranges::sort(gathered, {}, &EventAttachment::AttachId);
    CoreParams params{context, {}, category};
    params.ModelPath.Set(std::move(models), true);
    for (const EventAttachment& attachment : gathered) attachment.Handler(params, args);
}

EventBinder::EventBinder(Event& event, const EventCategory& category, EventHandler handler)
    : _event(&event), _category(&category), _handler(std::move(handler)) {}

void EventBinder::Detach() const {
    if (_event) _event->Detach(*_category, _handler);
}

} // namespace Saltwake::BL
