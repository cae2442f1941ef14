#include "Engine/Render/Graphics.h"
#include "Engine/Text/ShapedText.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"
#include "tests/Engine/UI/UITest.h"

namespace Saltwake::Engine {
namespace {

struct Showing {
    int Width;
    int Height;
    const char* Language;
};

std::string NameOf(const Showing& showing) {
    return fmt::format("{}x{}_{}", showing.Width, showing.Height, showing.Language);
}

/// Shows every widget over the hero and the backdrop, and leaves the pictures in the build folder's
/// "screenshots" for a person to look at.
class Gallery : public UITest, public testing::WithParamInterface<Showing> {
protected:
    Gallery() {
        ApplicationSettings settings = Settings();
        settings.Display = DisplayMode::Offscreen;
        settings.Width = GetParam().Width;
        settings.Height = GetParam().Height;
        Start(settings);
        Application::Current().SetDrawing(false);

        const Json texts = Json::Parse(Assets::ReadText("Gallery/Texts").value());
        const size_t column = GetParam().Language == std::string_view("ru");
        UISystem::Instance().SetTranslator(
            [=](const std::string& key) { return texts[key].AsArray()[column].AsString(); });
        Assets::Load<Template>("Gallery/Stage")->Instantiate();
    }

    static Ref<SceneObject> Open(std::string_view address) {
        return Assets::Load<Template>(address)->Instantiate(&Node("Canvas"));
    }

    void Inspect(std::string_view page) {
        StepSeconds(0.4f);
        const auto folder = Application::BakedContentRoot().parent_path() / "screenshots";
        std::filesystem::create_directories(folder);
        Graphics::Instance().Screenshot().SavePng(folder /
                                                  fmt::format("Gallery_{}_{}.png", page, NameOf(GetParam())));

        for (const Text* text : UISystem::Instance().FindOverflowingTexts()) {
            ADD_FAILURE() << text->GetSceneObject().Path() << " overflows";
        }
        const Bounds screen{{}, {GetParam().Width, GetParam().Height}};
        for (const UIRect* rect : Node("Canvas").GetComponentsInChildren<UIRect>()) {
            const Bounds area = rect->WorldBounds();
            const bool isShown = screen.Contains(area.min + 0.5f) && screen.Contains(area.max - 0.5f);
            const SceneObject& object = rect->GetSceneObject();
            EXPECT_TRUE(isShown || object.Name() == "Outside" || object.GetComponentInParent<ScrollView>())
                << object.Path() << " leaves the screen";
        }
    }
};

TEST_P(Gallery, EveryPageFitsTheScreenAndItsTextsFitTheirPlaces) {
    Inspect("Hud");

    const Ref<SceneObject> cargo = Open("Gallery/Cargo");
    Node("Hud").SetActive(false);
    Inspect("Cargo");
    cargo->Destroy();

    Open("Gallery/Stores");
    Inspect("Stores");
    EXPECT_LE(Graphics::Instance().Statistics().DrawCalls, 20);

    Tap("Languages");
    Inspect("DropDown");

    const int layouts = UIRect::LayoutCount();
    const int shapings = ShapedText::ShapeCount();
    Application::Current().SetDrawing(true);
    Step(3);
    EXPECT_EQ(UIRect::LayoutCount(), layouts);
    EXPECT_EQ(ShapedText::ShapeCount(), shapings);
}

INSTANTIATE_TEST_SUITE_P(Screens, Gallery,
                         testing::Values(Showing{1280, 720, "en"}, Showing{1280, 720, "ru"},
                                         Showing{1024, 768, "en"}, Showing{1024, 768, "ru"},
                                         Showing{2560, 1080, "en"}, Showing{2560, 1080, "ru"}),
                         [](const auto& info) { return NameOf(info.param); });

} // namespace
} // namespace Saltwake::Engine
