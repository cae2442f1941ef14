#pragma once

#include "Base/Lists.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Shell/Game/Common/GlobalState.h"
#include "tests/Shell/Support/ShellTest.h"

#include <gmock/gmock.h>

namespace Saltwake::Game {

/// The shell with a player over the shipped data, and the shell's five view descriptions bound.
class ServicesTest : public ShellTest {
protected:
    /// See `ShippedData::Patched` for the patches.
    static Player& LoadPlayer(std::string_view dataPatch = "{}", std::string_view statePatch = "{}");

    /// Hands the service to a container, which destroys it when the application ends.
    template <class T, class... Args>
    static T& Serve(Args&&... args) {
        const auto service = New<T>(std::forward<Args>(args)...);
        Register(service);
        return *service;
    }

    template <class T>
    static T& ModelAt(std::string_view path) {
        return PathUtil::GetModel<T>(GlobalState::GetPlayer(), path);
    }

    template <class T>
    static T& Child(std::string_view key) {
        return GlobalState::GetPlayer().GetChild<T>(key);
    }

    static Trigger& Quest(std::string_view key) {
        return Child<TriggerCollection>(BlEntityId::Triggers)[key];
    }

private:
    static void Register(Ref<Object> service);
};

} // namespace Saltwake::Game
