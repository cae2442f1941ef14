#pragma once

#include "Shell/Game/Services/Communication/Commands/CommandBase.h"

/// How heroes recover.

namespace Saltwake::Game {

/// The hospital was used, whether or not anybody needed it.
class UseHospitalCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "hospital";

    UseHospitalCommand() : CommandBase(Id) {}

    static Ref<ICommand> Handler(const CoreParams& params);
};

} // namespace Saltwake::Game
