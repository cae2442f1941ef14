#pragma once

#include "Engine/Platform/Screen.h"
#include "Engine/Platform/Window.h"
#include "Engine/Render/Graphics.h"
#include "Engine/UI/Mask.h"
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

    template <class T>
    T* Find() const {
        for (const Ref<IUIObject>& object : ui.UIObjects()) {
            if (auto* found = As<T>(object.Get())) return found;
        }
        for (const Ref<WindowInfo>& entry : ui.Windows()) {
            if (auto* found = As<T>(entry->Window.Get())) return found;
        }
        return nullptr;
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

    /// Leaves a picture in the build folder's "screenshots", and fails on texts that do not fit and on
    /// rectangles that leave the screen.
    void Inspect(std::string_view page, std::string_view shape) {
        StepSeconds(0.6f);
        const auto folder = Application::BakedContentRoot().parent_path() / "screenshots";
        std::filesystem::create_directories(folder);
        Graphics::Instance().Screenshot().SavePng(folder / fmt::format("Town_{}_{}.png", page, shape));
        for (const Text* text : UISystem::Instance().FindOverflowingTexts())
            ADD_FAILURE() << page << ": " << text->GetSceneObject().Path() << " overflows with "
                          << const_cast<Text*>(text)->GetText();
        const Vector2 size = Screen::Size();
        const Bounds screen{{}, size};
        for (const UIRect* rect : canvas->GetComponentsInChildren<UIRect>()) {
            const Bounds area = rect->WorldBounds();
            const bool isShown = screen.Contains(area.min + 0.5f) && screen.Contains(area.max - 0.5f);
            const SceneObject& object = rect->GetSceneObject();
            EXPECT_TRUE(isShown || object.GetComponentInParent<Mask>())
                << page << ": " << object.Path() << " leaves the screen";
        }
    }
};

} // namespace Saltwake::World
