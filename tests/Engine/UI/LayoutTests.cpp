/*
 * Spawns small interface templates written as JSON and checks where their rectangles end up. A
 * place is given as left, bottom, width and height, with heights running upwards from the lower
 * edge of a screen that starts at 1280 by 720. Most tests then change something, take a step or
 * refresh the layout, and look again, so they cover both the first layout and the updates after
 * it. The later ones also compare the running totals of layouts and shapings to show that
 * unchanged parts are left alone.
 */
#include "Engine/Platform/Screen.h"
#include "Engine/Text/ShapedText.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/OpacityGroup.h"
#include "Engine/UI/Text.h"
#include "tests/Engine/UI/UITest.h"

namespace Saltwake::Engine {
namespace {

using Layout = UITest;

TEST_F(Layout, PlacementWordsPutARectangleWhereTheySay) {
    // Insets go left, top, right, bottom: "10,20,30,40" leaves 1280 - 10 - 30 = 1240 by 720 - 20 -
    // 40 = 660, with its lower edge at 40. In the last case, pivot 1,0 puts the lower right corner
    // on the middle of the left edge, at (0, 360), so the rectangle starts at -100.
    const std::pair<const char*, std::array<float, 4>> cases[] = {
        {"fill", {0, 0, 1280, 720}},
        {"fill inset 10,20,30,40", {10, 40, 1240, 660}},
        {"200x100", {540, 310, 200, 100}},
        {"top-right 56 inset 16", {1208, 648, 56, 56}},
        {"bottom-left 56 at 8,-8", {8, -8, 56, 56}},
        {"top *x64 inset 16", {16, 640, 1248, 64}},
        {"right 25%x*", {960, 0, 320, 720}},
        {"fill max 1000x*", {140, 0, 1000, 720}},
        {"left 100 pivot 1,0", {-100, 360, 100, 100}},
    };
    for (const auto& [words, place] : cases) {
        // The placement words double as the node's name, which lets `Place` find it by them.
        Show(fmt::format(R"({{"name": "{0}", "Rect": "{0}"}})", words));
        EXPECT_THAT(Place(words), IsAt(place[0], place[1], place[2], place[3])) << words;
    }
}

TEST_F(Layout, AMistakeInATemplateNamesTheNodeAndTheWord) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("Rect": "top-lef 56")", "top-lef"},         {R"("Rect": "56 at")", "needs a value"},
        {R"("Image": "Windw")", "no sprite \"Windw\""}, {R"("Text": {"Style": "Tilte"})", "Tilte"},
        {R"("Text": {"Color": "bras"})", "bras"},       {R"("ScrollView": {})", "no child"},
        {R"("Row": 0, "Column": 0)", "one layout"},
    };
    for (const auto& [member, word] : cases) {
        // Doubled braces are fmt's escapes, so a case becomes, for instance, {"+Culprit": {"Rect":
        // "56 at"}}. The message must hold both the node's name and the faulty word.
        EXPECT_THAT([&] { Spawn(fmt::format(R"({{"+Culprit": {{{}}}}})", member)); },
                    testing::ThrowsMessage<std::exception>(
                        testing::AllOf(testing::HasSubstr("Culprit"), testing::HasSubstr(word))));
    }
}

TEST_F(Layout, TheCanvasNeverGetsSmallerThanItsReferenceAndFollowsTheScreen) {
    Show(R"({"name": "Corner", "Rect": "top-right 100"})");
    Screen::SetSize(1024, 768);
    Step();
    // The smaller ratio wins: 1024 / 1280 = 0.8 against 768 / 720 = 1.07, so 100 units take 80
    // pixels. On the wide screen below it is 1080 / 720 = 1.5 against 2.
    EXPECT_THAT(Place("Corner"), IsAt(944, 688, 80, 80));
    Screen::SetSize(2560, 1080);
    Step();
    EXPECT_THAT(Place("Corner"), IsAt(2410, 930, 150, 150));
}

TEST_F(Layout, ACanvasFollowsAScalerThatJoinsOrLeavesIt) {
    Screen::SetSize(2560, 1440);
    const auto canvas = Spawn(R"({"Canvas": {}, "+Corner": {"Rect": "top-right 100"}})");
    Step();
    // Without a scaler one unit is one pixel. With one, both ratios are 2, so the corner doubles,
    // and it falls back once the scaler is destroyed.
    EXPECT_THAT(Place("Corner"), IsAt(2460, 1340, 100, 100));
    canvas->AddComponent<CanvasScaler>();
    Step();
    EXPECT_THAT(Place("Corner"), IsAt(2360, 1240, 200, 200));
    canvas->GetComponent<CanvasScaler>()->Destroy();
    Step();
    EXPECT_THAT(Place("Corner"), IsAt(2460, 1340, 100, 100));
    canvas->AddComponent<CanvasScaler>().SetMatchMode(ScreenMatch::Expand);
    Step();
    EXPECT_THAT(Place("Corner"), IsAt(2360, 1240, 200, 200));
}

TEST_F(Layout, APositionSetOnTheObjectBecomesTheAnchoredPosition) {
    Show(
        R"({"name": "Box", "Rect": "400", "+Pin": {"Rect": "top-left 10"}, "+Other": {"Rect": "bottom 50"}})");
    Node("Pin").SetPosition({500, 500, 0});
    // The box spans 440 to 840 and 160 to 560, and the pin hangs from its top left corner: 500 -
    // 440 = 60 and 500 - 560 = -60.
    EXPECT_EQ(Get<UIRect>("Pin").AnchoredPosition(), Vector2(60, -60));
    Get<UIRect>("Box").SetSize({200, 200});
    // Shrinking the box moves that corner to (540, 460), and the pin keeps its distance. A new
    // parent, by contrast, leaves it where it stands on the screen.
    EXPECT_THAT(Place("Pin"), IsAt(600, 390, 10, 10));
    Node("Pin").SetParent(&Node("Other"));
    EXPECT_THAT(Place("Pin"), IsAt(600, 390, 10, 10));

    Get<UIRect>("Other").SetAnchors({0, 0}, {1, 1});
    Get<UIRect>("Other").SetOffsets({20, 0}, {-20, 0});
    EXPECT_THAT(Place("Other"), IsAt(560, 260, 160, 200));
}

TEST_F(Layout, ARowSharesSpareRoomAndFollowsOrderActivityAndDestruction) {
    Show(R"({"Rect": "bottom-left 440x100", "Row": {"Spacing": 10, "Padding": 10},
        "+Fixed": {"Rect": "100x20"}, "+One": {"Rect": "*"}, "+Two": {"Rect": "2*"}, "+Free": {"Rect": "free top-left 8"}})");
    // Of 440, padding takes 20, the gaps 20 and the fixed child 100. The remaining 300 is shared 1
    // to 2, and the free child takes no part.
    EXPECT_THAT(Place("Fixed"), IsAt(10, 40, 100, 20));
    EXPECT_THAT(Place("One"), IsAt(120, 10, 100, 80));
    EXPECT_THAT(Place("Two"), IsAt(230, 10, 200, 80));
    EXPECT_THAT(Place("Free"), IsAt(0, 92, 8, 8));

    Node("One").SetActive(false);
    Node("Two").SetSiblingIndex(0);
    Step();
    EXPECT_THAT(Place("Two"), IsAt(10, 10, 310, 80));
    Node("Fixed").Destroy();
    // Refreshes without a step, so a destroyed child must stop taking room at once: 440 less the
    // padding is 420.
    Get<UIRect>("Two").RefreshLayout();
    EXPECT_THAT(Place("Two"), IsAt(10, 10, 420, 80));
}

TEST_F(Layout, AGridWrapsToItsWidthAndGrowsDownwards) {
    Show(R"({"name": "Cells", "Rect": "top-left 200xauto", "Grid": {"Cell": 50, "Spacing": 10, "Padding": 5},
        "+Cell${index}": {"copies": 7}})");
    // Inside the padding there is room for 190: three cells need 170 and four 230. Seven cells
    // thus make three rows, 3 * 50 + 2 * 10 + 2 * 5 = 180 high.
    EXPECT_THAT(Place("Cells"), IsAt(0, 540, 200, 180));
    EXPECT_THAT(Place("Cell4"), IsAt(65, 605, 50, 50));
    Get<UIRect>("Cells").SetSize({420, 180});
    Step();
    // Now 410 is free, exactly what seven cells with six gaps need, so a single row is left.
    EXPECT_THAT(Place("Cells"), IsAt(0, 660, 420, 60));
}

TEST_F(Layout, NestedPanelsGrowWithTheirTextAlsoWhenItChangedWhileHidden) {
    Show(R"({"name": "Panel", "Rect": "top-left auto max 200x*", "Column": {"Padding": 10},
        "+Line": {"Row": 0, "+Icon": {"Rect": 20}, "+Label": {"Text": {"Value": "Ahoy"}}}, "+Below": {"Rect": 10}})");
    const float oneLine = Place("Label")[3];
    // The 40 is the column's padding on both sides and the icon's 20.
    EXPECT_EQ(Place("Panel")[2], Get<Text>("Label").PreferredWidth() + 40);

    Node("Panel").SetActive(false);
    Step();
    Get<Text>("Label").SetText("Ahoy there, all hands on deck");
    Node("Panel").SetActive(true);
    Step();
    // The width stops at 200, which wraps the label onto a second line. Padding and the lowest
    // child add 30 to the height.
    EXPECT_THAT(Place("Panel"), IsAt(0, 690 - 2 * oneLine, 200, 2 * oneLine + 30));
    EXPECT_EQ(Place("Below")[1], 700 - 2 * oneLine);
}

TEST_F(Layout, AWindowMayFollowItsBody) {
    Show(
        R"({"use": "UI/Kit/Window", "with": {"size": "560xauto"}, "+Body/Part${index}": {"copies": 2, "Rect": 100}})");
    // The two parts and the 16 between them make up the body; the window adds 48 and 32 of its
    // own.
    EXPECT_EQ(Place("Frame")[3], 48 + 100 + 16 + 100 + 32);
}

TEST_F(Layout, ClipsAnimateRectanglesAndWindows) {
    Show(R"({"use": "UI/Kit/Window", "name": "Window", "ClipPlayer": "UI/Kit/WindowShow",
        "+Box": {"Rect": "bottom-left 10", "+Pin": {"Rect": "right 2"},
                 "ClipPlayer": {"Clips": {"Grow": {"length": 0.2, "tracks": {"Rect.Size.x": [10, 50], "Rect.Position.y": [0, 30]}}}}}})");
    EXPECT_LT(Get<OpacityGroup>("Window").Alpha(), 0.5f);
    StepSeconds(0.5f);
    EXPECT_EQ(Get<OpacityGroup>("Window").Alpha(), 1);
    EXPECT_THAT(Place("Frame"), IsAt(280, 72, 720, 560));
    // The box ends 50 wide and raised by 30, so the pin sits at 50 - 2 = 48 and 30 + (10 - 2) / 2
    // = 34.
    EXPECT_THAT(Place("Pin"), IsAt(48, 34, 2, 2));
}

TEST_F(Layout, ACloneOfALiveObjectKeepsItsSizing) {
    Show(R"({"Column": 0, "+Original": {"Rect": "autox30", "Text": {"Value": "A"}}})");
    const Ref<SceneObject> copy = Instantiate(Node("Original"), Node("Original").Parent());
    copy->SetName("Copy");
    Get<Text>("Copy").SetText("A much longer text");
    Step();
    EXPECT_EQ(Place("Copy")[2], Get<Text>("Copy").PreferredWidth());
    EXPECT_EQ(Place("Copy")[1], 660);
}

TEST_F(Layout, OnlyWhatChangedIsLaidOutOrShapedAgain) {
    Show(R"({"use": "UI/Kit#GridList", "+Content/Cell${index}": {"use": "UI/Kit#Cell", "copies": 100},
        "+Clock": {"Rect": "top auto", "Text": {"Value": "0:01"}}})");
    const int layouts = UIRect::LayoutCount();
    const int shapings = ShapedText::ShapeCount();
    Get<Text>("Clock").SetText("0:01");
    Get<Text>("Clock").SetColor(Color::Black());
    Step(5);
    EXPECT_EQ(UIRect::LayoutCount(), layouts);
    EXPECT_EQ(ShapedText::ShapeCount(), shapings);

    Get<Text>("Clock").SetText("10:02");
    Step(5);
    // A longer clock costs two layouts and one shaping, with the hundred cells untouched.
    EXPECT_EQ(UIRect::LayoutCount(), layouts + 2);
    EXPECT_EQ(ShapedText::ShapeCount(), shapings + 1);
}

TEST_F(Layout, AComposedTextIsShapedAgainOnlyWhenItsWordsOrTheLanguageChange) {
    Show(R"({"Row": 0, "+Clock": {"Rect": "auto", "Text": {"Value": ""}}})");
    std::string word = "min";
    // Captures `word` by reference, so the change further down is seen when the language makes the
    // text compose itself again, without another `SetComposed`.
    const auto compose = [&word] { return "60 " + word; };
    Get<Text>("Clock").SetComposed(compose);
    Step();
    const int layouts = UIRect::LayoutCount();
    const int shapings = ShapedText::ShapeCount();
    for (int frame = 0; frame < 5; ++frame) {
        Get<Text>("Clock").SetComposed(compose);
        Step();
    }
    EXPECT_EQ(UIRect::LayoutCount(), layouts) << "the same words again change nothing";
    EXPECT_EQ(ShapedText::ShapeCount(), shapings);

    word = "мин";
    UISystem::Instance().SetTranslator([](const std::string& key) { return key; });
    Step();
    EXPECT_EQ(Get<Text>("Clock").GetText(), "60 мин") << "a new language composes it anew";
    Get<Text>("Clock").SetComposed([] { return std::string("59 мин"); });
    Step();
    EXPECT_EQ(Get<Text>("Clock").GetText(), "59 мин");
    EXPECT_EQ(Place("Clock")[2], Get<Text>("Clock").PreferredWidth());
}

TEST_F(Layout, TextsWithKeysFollowTheLanguage) {
    Show(R"({"Row": 0, "+Keyed": {"Text": "Yes"}, "+Written": {"Text": "No"}})");
    Get<Text>("Written").SetText("Maren");
    UISystem::Instance().SetTranslator([](const std::string& key) { return "Перевод " + key; });
    Step();
    EXPECT_EQ(Get<Text>("Keyed").GetText(), "Перевод Yes");
    // `SetText` replaced the key with plain words, so the translator passes this text by, though
    // it still moves as its neighbour widens.
    EXPECT_EQ(Get<Text>("Written").GetText(), "Maren");
    EXPECT_EQ(Place("Written")[0], Get<Text>("Keyed").PreferredWidth());
}

} // namespace
} // namespace Saltwake::Engine
