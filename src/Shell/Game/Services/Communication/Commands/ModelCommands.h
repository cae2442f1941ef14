#pragma once

#include "Model/BLFrameworkV3/Core/Event.h"
#include "Shell/Game/Services/Communication/Commands/CommandBase.h"

namespace Saltwake::Game {

class CommunicationService;

/// The subscriptions that turn one player's events into commands, from construction until `Detach`.
class ModelCommands final : public Object {
public:
    ModelCommands(IContext& context, CommunicationService& service);

    void Detach();

private:
    // A handler gives the command to queue, or none.
    void On(IModel& model, const EventCategory& category, Ref<ICommand> (*handler)(const CoreParams&));
    template <class Args>
    void On(IModel& model, const EventCategoryOf<Args>& category,
            Ref<ICommand> (*handler)(const CoreParams&, const std::type_identity_t<Args>&));

    Weak<CommunicationService> _service;
    std::vector<EventBinder> _binders;
};

} // namespace Saltwake::Game
