/*
 * Walks through the pages of a widget gallery once for each pairing of screen size and language.
 * The fixture starts an offscreen application, installs a translator and puts up the stage;
 * `Inspect` then lets a page settle, saves its picture, and reports texts that overflow and
 * rectangles that leave the screen. The pages share one canvas, so each is cleared or covered
 * before the next is inspected. The test ends by checking that frames in which nothing changes
 * cost no layout or shaping.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Text/ShapedText.h"
#include "Engine/UI/ImmediateGui.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/Text.h"
#include "tests/Engine/UI/UITest.h"

namespace Saltwake::Engine {
namespace {

struct Showing {
    int Width;
    int Height;
    const char* Language;
};

// Names both the test and its picture, as in "1280x720_ru". GoogleTest takes just letters, digits
// and underscores here, and each name must be unique.
std::string NameOf(const Showing& showing) {
    return fmt::format("{}x{}_{}", showing.Width, showing.Height, showing.Language);
}

struct DeveloperTools : Component {
    void OnGui() override {
        ImmediateGui& gui = ImmediateGui::Instance();
        gui.Button({20, 20, 150, 50}, "SHOW");
        gui.Window({20, 90, 560, 300}, "Console", [&] {
            gui.Button("Clear");
            gui.ScrollView(Scroll, 24, [&] {
                for (int line = 0; line < 8; ++line) {
                    gui.Row([&] {
                        gui.Label("Мачта сломана: the mast is broken, and the sail has gone overboard",
                                  {{1, 0.4f, 0.3f}});
                        gui.Button("Skip", {.Stretches = false});
                    });
                }
            });
        });
    }

    // Kept in the component because `OnGui` describes its widgets from scratch at each call.
    Vector2 Scroll;
};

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
        // Stepping draws nothing from here on; the pictures come from `Screenshot()`.
        Application::Current().SetDrawing(false);

        const Json texts = Json::Parse(Assets::ReadText("Gallery/Texts").value());
        // The comparison gives 1 for "ru" and 0 otherwise, which picks the entry in each text's
        // array.
        const size_t column = GetParam().Language == std::string_view("ru");
        // Captures by value, since the translator is called long after this constructor has
        // returned.
        UISystem::Instance().SetTranslator(
            [=](const std::string& key) { return texts[key].AsArray()[column].AsString(); });
        Assets::Load<Template>("Gallery/Stage")->Instantiate();
    }

    static Ref<SceneObject> Open(std::string_view address) {
        return Assets::Load<Template>(address)->Instantiate(&Node("Canvas"));
    }

    // Problems are reported without stopping, so one run lists every overflowing text and stray
    // rectangle of the page.
    void Inspect(std::string_view page) {
        StepSeconds(0.2f);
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
            // Forgives half a pixel on each side: a left edge at -0.3 is tested at 0.2 and passes,
            // one at -0.6 is tested at -0.1 and fails.
            const bool isShown = screen.Contains(area.min + 0.5f) && screen.Contains(area.max - 0.5f);
            const SceneObject& object = rect->GetSceneObject();
            EXPECT_TRUE(isShown || object.Name() == "Outside" || object.GetComponentInParent<Mask>())
                << object.Path() << " leaves the screen";
        }
    }
};

TEST_P(Gallery, EveryPageFitsTheScreenAndItsTextsFitTheirPlaces) {
    SceneObject& hero = Deref(Scenes::FindObject("Hero"));
    // Taken before the trigger, so that the comparison after `Inspect` proves that the attack
    // animation changed the sprite.
    const Ref<Sprite> standing = hero.GetComponent<SpriteRenderer>()->GetSprite();
    hero.GetComponent<Animator>()->SetTrigger("Attack1");
    Inspect("Hud");
    EXPECT_NE(hero.GetComponent<SpriteRenderer>()->GetSprite(), standing);

    const Ref<SceneObject> cargo = Open("Gallery/Cargo");
    Node("Hud").SetActive(false);
    Inspect("Cargo");
    cargo->Destroy();

    Open("Gallery/Stores");
    Inspect("Stores");
    // Read before the next picture is taken, as the figure is meant for the Stores page.
    EXPECT_LE(Graphics::Instance().Statistics().DrawCalls, 20);

    Tap("Languages");
    Inspect("DropDown");
    Tap("Option1");
    Tap("NameField");
    InputSimulator::Type("Maren of the Petrel, Марен");
    Node("Canvas").AddComponent<DeveloperTools>();
    Inspect("Tools");

    // The three frames below are really drawn, with the developer window still open, and must
    // leave both totals where they are.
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
