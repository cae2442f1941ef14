#pragma once

#include "Engine/UI/Text.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/ViewDescriptions/TriggerViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "tests/World/Shop/ShopTest.h"

namespace Saltwake::World {

/// The enchanter's, the shipyard's and the quest board's windows on a screen, with a finger that taps and
/// holds.
class TownWindowsTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // As the game binds them at start-up.
        ViewBag::Bind<TriggerDescription, TriggerViewDescription>();
    }

    /// The descendant of that name, shown or not.
    static SceneObject& Part(const IUIObject& owner, std::string_view name) {
        for (UIRect* rect : owner.GetSceneObject().GetComponentsInChildren<UIRect>(true)) {
            if (rect->GetSceneObject().Name() == name) return rect->GetSceneObject();
        }
        throw InvalidOperationError(fmt::format("No {} in {}", name, owner.GetSceneObject().Path()));
    }

    /// Opens the town's quest board, as finishing the tutorial does.
    void OpenBoard() {
        Trigger& step = Context().GetChild<TriggerCollection>(BlEntityId::Triggers)["tutorialStep14"];
        if (!step.Activated()) step.Activate();
        if (!step.Completed()) step.Complete();
    }

    /// A finger kept down for that long where a player could touch it.
    void Hold(SceneObject& object, float seconds) {
        const UISystem::TapPoint point = UISystem::Instance().FindTapPoint(object);
        if (!point.Point) throw InvalidOperationError(fmt::format("{}: {}", object.Path(), point.Problem));
        InputSimulator::TouchDown(0, *point.Point);
        StepSeconds(seconds);
        InputSimulator::TouchUp(0, *point.Point);
        StepSeconds(0.3f);
    }
};

} // namespace Saltwake::World
