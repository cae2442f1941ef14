/*
 * Answers the hospital's healing event with a command without arguments.
 */
#include "Shell/Game/Services/Communication/Commands/Healing.h"

namespace Saltwake::Game {

Ref<ICommand> UseHospitalCommand::Handler(const CoreParams&) {
    return New<UseHospitalCommand>();
}

} // namespace Saltwake::Game
