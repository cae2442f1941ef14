#pragma once

#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Shell/Game/Common/GlobalEvents.h"
#include "tests/Shell/Support/ShellTest.h"
#include "tests/Support/Expect.h"

#include <gmock/gmock.h>

namespace Saltwake::Game {

/// The shell with the shipped scene "Splash". Restarts are only counted.
class ScreensTest : public ShellTest {
protected:
    explicit ScreensTest(DisplayMode display = DisplayMode::None) : ShellTest(display) {
        Scenes::Load("Splash");
        GEvent::Attach(GlobalEvents::Restart, [this] { ++Restarts; }, nullptr, true);
    }

    /// The active object of that name.
    static SceneObject* Shown(std::string_view path) { return Scenes::FindObject(path); }

    template <class T>
    static T& Part(std::string_view path) {
        return Deref(Deref(Shown(path)).GetComponent<T>());
    }

    static std::string TextOf(std::string_view path) { return Part<Text>(path).GetText(); }

    /// Waits for what it opens or closes, too.
    void Press(std::string_view path) {
        Part<Button>(path).Click();
        StepSeconds(0.6f);
    }

    int Restarts = 0;
};

} // namespace Saltwake::Game
