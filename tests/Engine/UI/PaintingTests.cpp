/*
 * Renders interface templates offscreen and judges them by their pixels, their draw calls and the
 * number of elements painted. The first tests check fills, masks, clipping, opacity and the
 * merging of draw calls. The later ones deal with panels that are kept between frames: a picture
 * is taken repeatedly until the panels are kept, something is changed, and the result must equal
 * that of a HUD built anew. `DrawList::PaintCount` is a running total, so it is read before and
 * after a picture, and the difference tells what was painted and what was merely laid again.
 */
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/FieldBinding.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/OpacityGroup.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIPainter.h"
#include "Engine/UI/UIParticles.h"
#include "tests/Engine/UI/UITest.h"

namespace Saltwake::Engine {
namespace {

// Puts a camera with a black background in the scene, so that lit pixels come from the elements
// under test. Automatic drawing is off, which leaves the pictures, and so the counts, in the hands
// of each test.
class Painting : public UITest {
protected:
    Painting() : UITest(DisplayMode::Offscreen) {
        Application::Current().SetDrawing(false);
        Spawn(R"({"Camera": {"Background": "#000000"}})");
    }

    static auto IsAbout(int level) { return testing::AllOf(testing::Ge(level - 3), testing::Le(level + 3)); }
    // Takes a new picture at each call and looks at the red channel alone, so a dark grey such as
    // #404040 does not count.
    static int LitPixels() {
        const Bitmap picture = Graphics::Instance().Screenshot();
        return static_cast<int>(
            std::ranges::count_if(picture.Pixels(), [](Pixel pixel) { return pixel.r > 128; }));
    }

    /// Changes `TwoPanels` by `change(step)` in each of `steps` frames in a row, each frame the same as
    /// one painted afresh, and then holds it still until it is laid as it was kept. The elements painted
    /// in each of the frames that changed.
    std::vector<int> PaintWhileChanging(const std::function<void(int)>& change, int steps);

    /// Every kind of change that may reach what a panel of `TwoPanels`, or a part of one, painted.
    std::vector<std::pair<std::string_view, std::function<void()>>> Changes() {
        // Each change runs several times, on one newly built HUD after another, so it looks its
        // nodes up by name when called and holds on to none. It must also alter the picture, which
        // the tests check. The language outlives the HUD, so callers reset the translator after
        // each case.
        return {
            {"a fill", [] { Get<Image>("Bar").SetFillAmount(0.75f); }},
            {"a colour", [] { Get<Image>("Back").SetColor(Color::White()); }},
            {"a sprite", [] { Get<Image>("One").SetSprite(Get<Image>("Dot").GetSprite()); }},
            {"a text", [] { Get<Text>("Count").SetText("98"); }},
            {"a text's colour", [] { Get<Text>("Count").SetColor(Color(1, 0, 0, 1)); }},
            {"the characters shown", [] { Get<Text>("Count").SetMaxVisibleCharacters(1); }},
            {"the language",
             [] { UISystem::Instance().SetTranslator([](const std::string&) { return "Привет"; }); }},
            {"an object switched off", [] { Node("Two").SetActive(false); }},
            {"an object switched on", [] { Node("Three").SetActive(true); }},
            {"an element switched off", [] { Get<Image>("Back").SetEnabled(false); }},
            {"the order", [] { Node("Bar").SetSiblingIndex(0); }},
            {"a rectangle's size", [] { Get<UIRect>("Back").SetSizeDelta({100, 40}); }},
            {"a rectangle's place", [] { Get<UIRect>("Dot").SetAnchoredPosition({60, -60}); }},
            {"the whole HUD moved", [] { Node("Hud").SetLocalPosition({10, 20, 0}); }},
            {"a turn", [] { Node("One").SetLocalRotation(45); }},
            {"a scale", [] { Node("Row").SetLocalScale({2, 2, 1}); }},
            {"the opacity", [] { Get<OpacityGroup>("Bars").SetAlpha(0.5f); }},
            {"a clip", [] { Get<UIRect>("Hole").SetSizeDelta({90, 90}); }},
            {"a mask's shape", [] { Get<Mask>("Hole").SetShape(Get<Image>("Dot").GetSprite()); }},
            {"a button's look", [] { Get<Button>("Press").SetInteractable(false); }},
            {"a child added", [this] { Spawn(R"({"Rect": 30, "Image": "Solid"})", &Node("Map")); }},
            {"a child destroyed", [] { Node("Dot").DestroyNow(); }},
            {"a child taken to the other panel", [] { Node("Dot").SetParent(&Node("Bars"), false); }},
            {"an animated colour",
             [] { FieldBinding::Find(Get<Image>("Back"), "Color.g").SetNumbers(std::array{1.0f}); }},
            {"an animated place",
             [] { FieldBinding::Find(Get<UIRect>("Dot"), "Position.x").SetNumbers(std::array{-90.0f}); }},
        };
    }
};

TEST_F(Painting, FillsMasksAndOpacityLeaveExactlyTheRightPixels) {
    Show(
        R"({"+Bar": {"Rect": "bottom-left 100", "Image": {"Style": "Solid", "Fill": 0.25, "FillFrom": "Right"}},
        "+Dial": {"Rect": "bottom-left 100 at 100,0", "Image": {"Style": "Solid", "Fill": 0.375, "FillFrom": "Clockwise"}},
        "+Hole": {"Rect": "bottom-left 100 at 300,0", "Mask": {}, "+Big": {"Rect": 300, "rotation": 30, "Image": "Solid"}},
        "+Disc": {"Rect": "bottom-left 100 at 500,0", "Mask": "Kit_Circle", "+Big": {"Rect": 300, "Image": "Solid"}},
        "+Fade": {"Rect": "bottom-left 100 at 700,0", "OpacityGroup": 0.5, "+Inner": {"OpacityGroup": 0.5, "Image": "Solid"}}})");
    const Bitmap picture = Graphics::Instance().Screenshot();
    // The bar keeps its right quarter, so it starts at x = 75. The dial fills 0.375 * 360 = 135
    // degrees clockwise from the top: around its centre (150, 50), the point (190, 30) lies at
    // about 117 and is lit, (170, 10) at about 153 and is dark. The disc leaves out its square's
    // corner, and the two nested groups give 0.5 * 0.5 * 255 = 64.
    const std::tuple<int, int, int> cases[] = {{74, 50, 0},    {75, 50, 255}, {190, 90, 255}, {190, 30, 255},
                                               {170, 10, 0},   {140, 90, 0},  {299, 50, 0},   {300, 0, 255},
                                               {399, 99, 255}, {399, 100, 0}, {550, 50, 255}, {505, 5, 0},
                                               {750, 50, 64}};
    for (const auto& [x, y, level] : cases) EXPECT_THAT(picture.At(x, y).r, IsAbout(level)) << x << ", " << y;
}

TEST_F(Painting, AMaskFollowsTheTextureOfItsImage) {
    Show(R"({"name": "Fog", "Rect": "20x10", "RawImage": {"Color": "clear"}, "Mask": {"ShapeImage": "."},
        "+Map": {"Image": "Solid"}})");
    const Ref<Texture> fog = New<Texture>(2, 1);
    // Point filtering keeps the border between the two texels sharp; blending would spoil the
    // exact pixel count.
    fog->SetFilter(TextureFilter::Point);
    Get<RawImage>("Fog").SetTexture(fog);
    EXPECT_EQ(LitPixels(), 0);
    // Changing the texture in place is enough, without setting it again. The right one of two
    // texels covers half of 20 by 10, which is 100 pixels of the map beneath the mask.
    fog->SetPixel(1, 0, Color::White());
    EXPECT_EQ(LitPixels(), 100);
}

TEST_F(Painting, MergingDrawCallsNeverChangesWhatLiesOnTop) {
    Show(
        R"({"+Back": {"Rect": 10, "Image": "Solid"}, "+Word": {"Text": {"Value": "Hidden", "Align": "center"}},
        "+Lid": {"Rect": 200, "Image": {"Style": "Solid", "Color": "black"}}})");
    // The back and the lid look alike enough to share a draw call, with the word between them.
    // Drawing the lid early, along with the back, would leave the word showing on top.
    EXPECT_EQ(LitPixels(), 0);
}

TEST_F(Painting, CardsInARowShareTheirDrawCallsHoweverTheirPartsAlternate) {
    // A card, a masked picture on it, a name, and a bar over the name's lower edge; the cards touch.
    Show(R"({"Rect": "bottom-left 500x100", "Row": {"Spacing": 0, "Align": "left"},
        "+Card${index}": {"Rect": "100x100", "Image": {"Style": "Solid", "Color": "#202020"}, "copies": 5,
            "+Face": {"Rect": "top 40", "Mask": "Kit_Circle", "+Picture": {"Image": {"Style": "Solid", "Color": "#404040"}}},
            "+Name": {"Rect": "bottom 40", "Text": {"Value": "Ann", "Align": "center"}},
            "+Bar": {"Rect": "bottom 12", "Image": {"Style": "Solid", "Color": "#ff0000"}}}})");
    const Bitmap picture = Graphics::Instance().Screenshot();
    EXPECT_EQ(Graphics::Instance().Statistics().DrawCalls, 3);
    // The middles of the first, third and last card. Height 5 lies in the bar, 80 in the masked
    // picture (0x40 = 64), and 50 on the bare card between picture and name (0x20 = 32).
    for (const int x : {50, 250, 450}) {
        EXPECT_THAT(picture.At(x, 5).r, IsAbout(255)) << x;
        EXPECT_THAT(picture.At(x, 80).r, IsAbout(64)) << x;
        EXPECT_THAT(picture.At(x, 50).r, IsAbout(32)) << x;
    }
}

TEST_F(Painting, ALongListCostsOnlyTheCellsInSight) {
    Show(R"({"use": "UI/Kit#GridList", "Rect": "400",
        "+Content/Cell${index}": {"use": "UI/Kit#Cell", "with": {"amount": "12"}, "copies": 500}})");
    // Builds the list straight from the canvas, so the entries are counted before anything is
    // merged into draw calls. The limit of 150 is far below one entry for each of the 500 cells.
    DrawList list;
    list.Add(Get<Canvas>("Canvas"));
    EXPECT_LT(list.Entries().size(), 25u * 6);
    Graphics::Instance().Screenshot();
    EXPECT_LE(Graphics::Instance().Statistics().DrawCalls, 5);
}

TEST_F(Painting, OnlyTheVisibleCharactersOfATextAreShown) {
    Show(R"({"name": "Word", "Text": {"Value": "<b>I</b>III", "Size": 40}})");
    const int whole = LitPixels();
    Get<Text>("Word").SetMaxVisibleCharacters(2);
    // Two of the four letters should light about half the pixels. The bounds are wide because the
    // first letter is bold and covers more than the others.
    EXPECT_THAT(LitPixels(), testing::AllOf(testing::Gt(whole / 3), testing::Lt(whole * 2 / 3)));
    Get<Text>("Word").SetMaxVisibleCharacters(0);
    EXPECT_EQ(LitPixels(), 0);
}

TEST_F(Painting, ParticlesAreClippedLikeImagesAndFreezeWhilePaused) {
    Show(R"({"Rect": 20, "Mask": {}, "+Sparks": {"UIParticles": {"Burst": 1, "Size": 2, "Lifetime": 0.5}}})");
    Get<UIParticles>("Sparks").Pause();
    StepSeconds(1);
    // The pause outlasts the lifetime of 0.5 seconds, yet the particle is still there. It fills
    // the mask of 20 by 20 exactly and nothing beyond it.
    EXPECT_EQ(LitPixels(), 400);
    Get<UIParticles>("Sparks").Resume();
    StepSeconds(1);
    EXPECT_EQ(LitPixels(), 0);
}

/// A HUD of two panels, each with a little of everything that a panel may hold.
constexpr std::string_view TwoPanels = R"({"name": "Hud",
    "+Bars": {"Rect": "bottom-left 400x300", "OpacityGroup": {},
        "+Back": {"Rect": "bottom-left 300x40", "Image": {"Style": "Solid", "Color": "#303030"}},
        "+Bar": {"Rect": "bottom-left 200x20", "Image": {"Style": "Solid", "Color": "#ff0000", "Fill": 0.5}},
        "+Greeting": {"Rect": "bottom-left 200x40 at 0,40", "Text": {"Key": "Hello", "Size": 24}},
        "+Count": {"Rect": "bottom-left 100x40 at 200,40", "Text": {"Value": "1234", "Size": 24}},
        "+Row": {"Rect": "bottom-left 200x60 at 0,100", "Row": {"Spacing": 4, "Align": "left"},
            "+One": {"Rect": 40, "Image": {"Style": "Solid", "Color": "#00ff00"}},
            "+Two": {"Rect": 40, "Image": {"Style": "Solid", "Color": "#0000ff"}},
            "+Three": {"active": false, "Rect": 40, "Image": {"Style": "Solid", "Color": "#ffff00"}}},
        "+Hole": {"Rect": "bottom-left 60 at 250,100", "Mask": {},
            "+Big": {"Rect": 200, "rotation": 30, "Image": {"Style": "Solid", "Color": "#8080ff"}}},
        "+Press": {"Rect": "bottom-left 80x40 at 300,200", "Button": "Secondary"}},
    "+Map": {"Rect": "top-right 200", "Image": {"Style": "Solid", "Color": "#202040"},
        "+Dot": {"Rect": "20 at 30,-20", "Image": {"Style": "Circle", "Color": "#ffffff"}}}})";

// Compares without any tolerance, as a panel laid again must match a freshly painted one to the
// last bit.
bool AreSame(const Bitmap& one, const Bitmap& other) {
    return std::ranges::equal(one.Pixels(), other.Pixels());
}

// Paints the expected pictures first, each on a HUD of its own that has nothing kept, and then
// runs the same steps on a single HUD. `change(step)` must therefore set a state outright and not
// add to the step before, since a fresh HUD sees just one step.
std::vector<int> Painting::PaintWhileChanging(const std::function<void(int)>& change, int steps) {
    std::vector<Bitmap> fresh;
    for (int step = 0; step < steps; ++step) {
        Show(TwoPanels);
        change(step);
        fresh.push_back(Graphics::Instance().Screenshot());
        // Removed at once, so that the name "Hud" is free for the next one.
        Node("Hud").DestroyNow();
    }
    Show(TwoPanels);
    // Gives the panels time to be kept, so the first change meets kept panels and not new ones.
    for (int frame = 0; frame < 3; ++frame) Graphics::Instance().Screenshot();
    std::vector<int> painted;
    for (int step = 0; step < steps; ++step) {
        SCOPED_TRACE(step);
        change(step);
        const int before = DrawList::PaintCount();
        EXPECT_TRUE(AreSame(Graphics::Instance().Screenshot(), fresh[step]));
        painted.push_back(DrawList::PaintCount() - before);
    }
    // Written down in the first frame that it holds still, and laid as it was written from then on.
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_TRUE(AreSame(Graphics::Instance().Screenshot(), fresh.back()));
    const int before = DrawList::PaintCount();
    EXPECT_TRUE(AreSame(Graphics::Instance().Screenshot(), fresh.back()));
    // The one element is the canvas itself; both panels are laid from what was kept.
    EXPECT_EQ(DrawList::PaintCount() - before, 1);
    return painted;
}

TEST_F(Painting, AKeptPanelFollowsEveryChangeBelowAndAroundIt) {
    for (const auto& [name, change] : Changes()) {
        SCOPED_TRACE(name);
        Show(TwoPanels);
        for (int frame = 0; frame < 3; ++frame) Graphics::Instance().Screenshot();
        const int painted = DrawList::PaintCount();
        const Bitmap before = Graphics::Instance().Screenshot();
        // Stops here if the panels are not kept, since the comparisons below would then say
        // nothing about keeping.
        ASSERT_EQ(DrawList::PaintCount() - painted, 1)
            << "Only the canvas is listed, and both panels are kept";

        change();
        // Painted afresh, written down anew, and laid as it was written from then on.
        const Bitmap changed = Graphics::Instance().Screenshot();
        // `painted` was read before the earlier picture, which took one. More than 2 thus means
        // that the changed frame painted at least one element besides the canvas.
        EXPECT_GT(DrawList::PaintCount() - painted, 2);
        const Bitmap next = Graphics::Instance().Screenshot();
        const int repainted = DrawList::PaintCount();
        const Bitmap kept = Graphics::Instance().Screenshot();
        EXPECT_EQ(DrawList::PaintCount() - repainted, 1);
        Node("Hud").DestroyNow();
        Show(TwoPanels);
        change();
        const Bitmap fresh = Graphics::Instance().Screenshot();
        // Guards the test itself: a change that left the picture alone would pass the comparisons
        // below without proving anything.
        EXPECT_FALSE(AreSame(changed, before));
        for (const Bitmap* picture : {&changed, &next, &kept}) EXPECT_TRUE(AreSame(*picture, fresh));
        Node("Hud").DestroyNow();
        // One of the changes installs a translator, which would otherwise carry over into the
        // cases after it.
        UISystem::Instance().SetTranslator({});
    }
}

TEST_F(Painting, APartKeptWhileItsPanelChangesFollowsEveryChangeBelowAndAroundIt) {
    // A spot in each panel that blinks in every frame, so that the panels are listed afresh in each
    // and their other parts are kept on their own.
    const auto show = [this] {
        Show(TwoPanels);
        for (const char* panel : {"Bars", "Map"}) {
            Spawn(fmt::format(R"({{"name": "Blink{}", "Rect": "bottom-left 10", "Image": "Solid"}})", panel),
                  &Node(panel));
        }
    };
    // White in even frames and grey in odd ones. The frame numbers run on from 0 to 6 across the
    // loops below, so the spots differ from the frame before in each picture.
    const auto blink = [](int frame) {
        for (const char* name : {"BlinkBars", "BlinkMap"})
            Get<Image>(name).SetColor(frame % 2 == 0 ? Color::White() : Color(0.5f, 0.5f, 0.5f, 1));
    };
    for (const auto& [name, change] : Changes()) {
        SCOPED_TRACE(name);
        show();
        for (int frame = 0; frame < 3; ++frame) {
            blink(frame);
            Graphics::Instance().Screenshot();
        }
        blink(3);
        const int painted = DrawList::PaintCount();
        const Bitmap before = Graphics::Instance().Screenshot();
        ASSERT_EQ(DrawList::PaintCount() - painted, 5)
            << "The canvas, and in each panel its own element and the spot, are painted; the rest is kept";

        std::vector<Bitmap> changed;
        change();
        // Three frames, so that the change is followed through its first painting and on into the
        // frames where parts may be kept again.
        for (int frame = 4; frame < 7; ++frame) {
            blink(frame);
            changed.push_back(Graphics::Instance().Screenshot());
        }
        Node("Hud").DestroyNow();
        show();
        change();
        // Repeats the same frame numbers, since the spots must have the same colour as in the
        // picture compared with.
        for (int frame = 4; frame < 7; ++frame) {
            SCOPED_TRACE(frame);
            blink(frame);
            EXPECT_TRUE(AreSame(changed[frame - 4], Graphics::Instance().Screenshot()));
        }
        // `changed[1]` is frame 5, odd like frame 3 of `before`, so the spots are grey in both and
        // the difference must come from the change.
        EXPECT_FALSE(AreSame(changed[1], before));
        Node("Hud").DestroyNow();
        UISystem::Instance().SetTranslator({});
    }
}

TEST_F(Painting, APanelIsPaintedAfreshWhileSomethingInItMovesWithTime) {
    Show(R"({"+Panel": {"+Press": {"Rect": "bottom-left 200x100", "Button": "Secondary"}}})");
    for (int frame = 0; frame < 3; ++frame) Graphics::Instance().Screenshot();
    const Bitmap still = Graphics::Instance().Screenshot();
    Press({100, 50});
    Release({100, 50});
    // The button rises again over some frames, and is kept once it stands still.
    std::vector<Bitmap> rising;
    // The picture comes before the step, so the first one shows the button just after its release
    // and the last one after eleven steps.
    for (int frame = 0; frame < 12; ++frame) {
        rising.push_back(Graphics::Instance().Screenshot());
        Step();
    }
    EXPECT_FALSE(AreSame(rising.front(), still));
    EXPECT_TRUE(AreSame(rising.back(), still));
    // These two pictures let the panel be kept again before the count is taken.
    Graphics::Instance().Screenshot();
    Graphics::Instance().Screenshot();
    const int painted = DrawList::PaintCount();
    Graphics::Instance().Screenshot();
    EXPECT_EQ(DrawList::PaintCount() - painted, 1);
}

TEST_F(Painting, APanelThatChangesInEveryFrameIsKeptOnceItHoldsStill) {
    const auto place = [](int step) { Get<UIRect>("Dot").SetAnchoredPosition({40.0f + 10 * step, -20}); };
    // In each moving frame something besides the canvas must be painted; the helper itself checks
    // that one element is enough once the dot rests.
    for (const int painted : PaintWhileChanging(place, 4)) EXPECT_GT(painted, 1);
}

TEST_F(Painting, WhileOneBarOfAPanelFillsTheRestOfThePanelIsLaidAsItWasKept) {
    // Sets the fill outright, from 0.2 up to 0.6, as `PaintWhileChanging` requires.
    const auto fill = [](int step) {
        Get<Image>("Bar").SetFillAmount(0.2f + 0.1f * static_cast<float>(step));
    };
    // Once the parts beside the bar have held still for a frame, only the canvas, the panel's group and
    // the bar are painted.
    const std::vector<int> painted = PaintWhileChanging(fill, 5);
    // The first two steps are left out, because the panel's other parts are not yet kept on their
    // own while they settle.
    EXPECT_THAT(std::span(painted).subspan(2), testing::Each(3));
}

// Works on the painter alone, with no scene or application. A record is replayed and then
// overwritten before the flush, so the replay must hold on to the old quad and not read the record
// late.
TEST(Painter, LaysARecordAgainAsItWasWhenTheSamePaintingThenRecordsItAfresh) {
    UIPainter painter;
    PaintRecord record;
    const auto paint = [&](float x) {
        painter.BeginElement(Transform{}, {{0, 0}, {100, 100}}, UIContext{}, {.IsScreen = false});
        painter.DrawQuad(nullptr, {{x, 0}, {x + 1, 1}}, {{0, 0}, {1, 1}}, Color::White());
    };
    Batcher batcher;
    batcher.Begin({{-100, -100}, {100, 100}});
    painter.BeginRecording(record);
    paint(0);
    painter.EndRecording();
    painter.Flush(batcher);

    // Begins a second frame with the same view, so the vertices read below are those of this frame
    // alone.
    batcher.Begin(batcher.View());
    painter.Replay(record);
    painter.BeginRecording(record);
    paint(10);
    painter.EndRecording();
    // Painted after the recording has ended, so it must reach the batcher but not the record.
    paint(20);
    painter.Flush(batcher);
    std::vector<float> lefts;
    // Each quad has four vertices, and the first of them lies on its left edge.
    for (std::size_t first = 0; first < batcher.Vertices().size(); first += 4)
        lefts.push_back(batcher.Vertices()[first].Position.x);
    EXPECT_THAT(lefts, testing::ElementsAre(0, 10, 20));
    // Recording starts the record over: it holds the single quad at 10, without the earlier one at
    // 0 or the later one at 20.
    ASSERT_EQ(record.Vertices.size(), 4u);
    EXPECT_EQ(record.Vertices[0].Position.x, 10);
}

} // namespace
} // namespace Saltwake::Engine
