#include "Engine/Platform/Window.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Shell/Game/Localization/Locale.h"
#include "tests/World/Hud/HudTest.h"

namespace Saltwake::World {
namespace {

struct Showing {
    int Width;
    int Height;
    const char* Language;
};

std::string NameOf(const Showing& showing) {
    return fmt::format("{}x{}_{}", showing.Width, showing.Height, showing.Language);
}

class HudScreens : public HudTest, public testing::WithParamInterface<Showing> {
protected:
    void Inspect(std::string_view page) {
        StepSeconds(0.3f);
        Screenshot(fmt::format("Hud_{}_{}", page, NameOf(GetParam())));
        for (const Text* text : UISystem::Instance().FindOverflowingTexts())
            ADD_FAILURE() << text->GetSceneObject().Path() << " overflows";
        const Bounds screen{{}, {GetParam().Width, GetParam().Height}};
        for (const UIRect* rect : Node("WorldCanvas").GetComponentsInChildren<UIRect>()) {
            const Bounds area = rect->WorldBounds();
            const bool isShown = screen.Contains(area.min + 0.5f) && screen.Contains(area.max - 0.5f);
            const SceneObject& object = rect->GetSceneObject();
            EXPECT_TRUE(isShown || object.GetComponentInParent<Mask>())
                << object.Path() << " leaves the screen";
        }
    }
};

TEST_P(HudScreens, EveryPartFitsTheScreenInBothLanguages) {
    Deref(Window::Current()).Resize(GetParam().Width, GetParam().Height);
    Await(Locale::LoadLocale(GetParam().Language));
    StartHud();
    Inspect("Screen");
}

INSTANTIATE_TEST_SUITE_P(Screens, HudScreens,
                         testing::Values(Showing{1280, 720, "en"}, Showing{1280, 720, "ru"},
                                         Showing{1024, 768, "en"}, Showing{1024, 768, "ru"},
                                         Showing{2560, 1080, "en"}, Showing{2560, 1080, "ru"}),
                         [](const auto& info) { return NameOf(info.param); });

} // namespace
} // namespace Saltwake::World
