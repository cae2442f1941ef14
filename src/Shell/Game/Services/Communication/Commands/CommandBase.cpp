/*
 * Builds the common envelope of the commands, derives the model paths they carry and passes them
 * to the communication service.
 */
#include "Shell/Game/Services/Communication/Commands/CommandBase.h"

#include "Model/BLFrameworkV3/Core.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/Communication/CommunicationService.h"

namespace Saltwake::Game {

CommandBase::CommandBase(std::string_view id, Arguments arguments) {
    const Ref<IContext>& context = GlobalState::Context();
    const int64_t time = context ? context->UtcNow() : 0;
    // The inner call lays down the id and time, and the outer one adds the command's own arguments
    // to them.
    _message = SerializeUtil::SetArgs(SerializeUtil::SetArgs({{"id", id}, {"ts", time}}), arguments);
}

std::string CommandBase::PathOf(IModel& model) {
    return model.GetPath(/*onlyEven=*/true);
}

std::string CommandBase::PathOf(const ModelPath& eventPath) {
    std::vector<Ref<IModel>> models = eventPath.GetAll();
    // Paths are kept to an even number of models: five are cut to the first four, and four stay as
    // they are.
    if (models.size() % 2 != 0) models.pop_back();
    ModelPath pairs;
    pairs.Set(std::move(models), /*reverse=*/false);
    return pairs.ToString();
}

void CommandBase::Queue(Ref<ICommand> command) {
    const auto service = Locator::Resolve<CommunicationService>();
    if (!service) throw InvalidOperationError("A command was made while no player is loaded");
    service->AddCommand(std::move(command));
}

} // namespace Saltwake::Game
