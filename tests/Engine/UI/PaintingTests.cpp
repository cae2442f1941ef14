#include "Engine/Render/Graphics.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIParticles.h"
#include "tests/Engine/UI/UITest.h"

namespace Saltwake::Engine {
namespace {

class Painting : public UITest {
protected:
    Painting() : UITest(DisplayMode::Offscreen) {
        Application::Current().SetDrawing(false);
        Spawn(R"({"Camera": {"Background": "#000000"}})");
    }

    static auto IsAbout(int level) { return testing::AllOf(testing::Ge(level - 3), testing::Le(level + 3)); }
    static int LitPixels() {
        const Bitmap picture = Graphics::Instance().Screenshot();
        return static_cast<int>(
            std::ranges::count_if(picture.Pixels(), [](Pixel pixel) { return pixel.r > 128; }));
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
    fog->SetFilter(TextureFilter::Point);
    Get<RawImage>("Fog").SetTexture(fog);
    EXPECT_EQ(LitPixels(), 0);
    fog->SetPixel(1, 0, Color::White());
    EXPECT_EQ(LitPixels(), 100);
}

TEST_F(Painting, MergingDrawCallsNeverChangesWhatLiesOnTop) {
    Show(
        R"({"+Back": {"Rect": 10, "Image": "Solid"}, "+Word": {"Text": {"Value": "Hidden", "Align": "center"}},
        "+Lid": {"Rect": 200, "Image": {"Style": "Solid", "Color": "black"}}})");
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
    for (const int x : {50, 250, 450}) {
        EXPECT_THAT(picture.At(x, 5).r, IsAbout(255)) << x;
        EXPECT_THAT(picture.At(x, 80).r, IsAbout(64)) << x;
        EXPECT_THAT(picture.At(x, 50).r, IsAbout(32)) << x;
    }
}

TEST_F(Painting, ALongListCostsOnlyTheCellsInSight) {
    Show(R"({"use": "UI/Kit#GridList", "Rect": "400",
        "+Content/Cell${index}": {"use": "UI/Kit#Cell", "with": {"amount": "12"}, "copies": 500}})");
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
    EXPECT_THAT(LitPixels(), testing::AllOf(testing::Gt(whole / 3), testing::Lt(whole * 2 / 3)));
    Get<Text>("Word").SetMaxVisibleCharacters(0);
    EXPECT_EQ(LitPixels(), 0);
}

TEST_F(Painting, ParticlesAreClippedLikeImagesAndFreezeWhilePaused) {
    Show(R"({"Rect": 20, "Mask": {}, "+Sparks": {"UIParticles": {"Burst": 1, "Size": 2, "Lifetime": 0.5}}})");
    Get<UIParticles>("Sparks").Pause();
    StepSeconds(1);
    EXPECT_EQ(LitPixels(), 400);
    Get<UIParticles>("Sparks").Resume();
    StepSeconds(1);
    EXPECT_EQ(LitPixels(), 0);
}

} // namespace
} // namespace Saltwake::Engine
