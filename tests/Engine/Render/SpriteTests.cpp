#include "Engine/Render/Material.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/FieldBinding.h"
#include "tests/Engine/Render/RenderTest.h"

namespace Saltwake::Engine {
namespace {

using Sprites = RenderTest;

TEST_F(Sprites, AreOrderedByLayerThenOrderThenDepthThenAge) {
    const auto place = [&](const char* color) {
        return Spawn(fmt::format(R"({{"SpriteRenderer": {{"Sprite": "White", "Color": "{}"}}}})", color))
            ->GetComponent<SpriteRenderer>();
    };
    SpriteRenderer* red = place("#f00");
    SpriteRenderer* green = place("#0f0");
    EXPECT_THAT(Seen(0, 0), Shows("#0f0"));
    green->GetSceneObject().SetPosition({0, 0, 1});
    EXPECT_THAT(Seen(0, 0), Shows("#f00"));
    red->SetSortingOrder(-30000);
    EXPECT_THAT(Seen(0, 0), Shows("#0f0"));
    red->SetSortingLayer(SortingLayer::Character);
    EXPECT_THAT(Seen(0, 0), Shows("#f00"));
    red->SetEnabled(false);
    EXPECT_THAT(Seen(0, 0), Shows("#0f0"));
    red->SetEnabled(true);
    green->GetSceneObject().Destroy();
    EXPECT_THAT(Seen(0, 0), Shows("#f00"));
}

TEST_F(Sprites, TakeTheirPlaceAgainWhenAParentMovesOrAClipWritesTheirOrder) {
    const auto holder = Spawn(R"({"+Red": {"SpriteRenderer": {"Sprite": "White", "Color": "#f00"}}})");
    SpriteRenderer* green =
        Spawn(R"({"SpriteRenderer": {"Sprite": "White", "Color": "#0f0"}})")->GetComponent<SpriteRenderer>();
    EXPECT_THAT(Seen(0, 0), Shows("#0f0"));
    // A frame in which nothing moved, and then only the parent of the one below.
    EXPECT_THAT(Seen(0, 0), Shows("#0f0"));
    holder->SetPosition({0, 0, -1});
    EXPECT_THAT(Seen(0, 0), Shows("#f00"));
    FieldBinding::Find(*green, "Order").Set(1);
    EXPECT_THAT(Seen(0, 0), Shows("#0f0"));
    FieldBinding::Find(*green, "Layer").Set(SortingLayer::Background);
    EXPECT_THAT(Seen(0, 0), Shows("#f00"));
    holder->SetPosition({0, 0, 0});
    green->SetSortingLayer(SortingLayer::Default);
    EXPECT_THAT(Seen(0, 0), Shows("#0f0"));
}

TEST_F(Sprites, AreFoundInTheirListAfterOthersMovedPastThem) {
    // Five stacked squares, the last one made on top. Leaving the list and changing order find a renderer
    // by its place in it, which the moves before have shifted.
    std::vector<SpriteRenderer*> squares;
    for (const char* color : {"#f00", "#0f0", "#00f", "#ff0", "#0ff"}) {
        squares.push_back(
            Spawn(fmt::format(R"({{"SpriteRenderer": {{"Sprite": "White", "Color": "{}"}}}})", color))
                ->GetComponent<SpriteRenderer>());
    }
    EXPECT_THAT(Seen(0, 0), Shows("#0ff"));
    squares[4]->GetSceneObject().SetPosition({0, 0, 1});
    squares[0]->GetSceneObject().SetPosition({0, 0, -1});
    EXPECT_THAT(Seen(0, 0), Shows("#f00"));
    squares[0]->SetEnabled(false);
    EXPECT_THAT(Seen(0, 0), Shows("#ff0"));
    squares[3]->SetSortingOrder(-1);
    EXPECT_THAT(Seen(0, 0), Shows("#00f"));
    squares[2]->GetSceneObject().Destroy();
    EXPECT_THAT(Seen(0, 0), Shows("#0f0"));
    squares[1]->GetSceneObject().SetPosition({0, 0, 2});
    EXPECT_THAT(Seen(0, 0), Shows("#0ff"));
    squares[0]->SetEnabled(true);
    EXPECT_THAT(Seen(0, 0), Shows("#f00"));
}

TEST_F(Sprites, AreTintedBlendedAndAdded) {
    Spawn(R"({"scale": 6, "SpriteRenderer": {"Sprite": "White", "Color": "#004080"},
        "+Veil": {"position": [-0.25, 0], "scale": 0.2, "SpriteRenderer": {"Sprite": "White", "Color": "#ff000080", "Order": 1}},
        "+Glow": {"position": [0.25, 0], "scale": 0.2,
                  "SpriteRenderer": {"Sprite": "White", "Color": "#ff000080", "Order": 1, "Material": "Materials/Additive"}}})");
    EXPECT_THAT(Seen(-1.5f, 0), Shows("#802040"));
    EXPECT_THAT(Seen(1.5f, 0), Shows("#804080"));
}

TEST_F(Sprites, StandUprightAndFollowFlipsAndTurns) {
    const auto object = Spawn(R"({"SpriteRenderer": "Corners"})");
    EXPECT_THAT(Seen(-0.25f, 0.25f), Shows("#f00"));
    object->GetComponent<SpriteRenderer>()->SetFlipX(true);
    EXPECT_THAT(Seen(-0.25f, 0.25f), Shows("#0f0"));
    object->SetLocalRotation(90);
    EXPECT_THAT(Seen(-0.25f, 0.25f), Shows("#f00"));
    EXPECT_THAT(Seen(0.25f, 0.25f), Shows("#00f"));
}

TEST_F(Sprites, AreCulledByTheirSizeAndPlaceOfTheFrame) {
    const auto holder = Spawn(R"({"position": [6, 0], "+Sprite": {"SpriteRenderer": {"Sprite": "White"}}})");
    SpriteRenderer& sprite = *holder->GetComponentInChildren<SpriteRenderer>();
    EXPECT_THAT(Seen(3.5f, 0), Shows("#000"));
    // Grown into the view and out of it again where it stands.
    sprite.SetSize({6, 1});
    EXPECT_THAT(Seen(3.5f, 0), Shows("#fff"));
    sprite.SetSize({1, 1});
    EXPECT_THAT(Seen(3.5f, 0), Shows("#000"));
    // Brought in by its parent alone.
    holder->SetPosition({3.5f, 0, 0});
    EXPECT_THAT(Seen(3.5f, 0), Shows("#fff"));
}

TEST_F(Sprites, AreCulledByWhatTheirBoundsBecameWhileOutOfView) {
    // The list keeps the bounds of those that stood still: each change below is made to a sprite that the
    // frames before culled, and must bring it into view or keep it out.
    Write("Kit.atlas", R"({"pages": ["White.png"], "sprites": {
        "Edge": {"page": 0, "rect": [0, 0, 64, 64], "pivot": [0, 32], "pixelsPerUnit": 64}}})");
    const auto holder =
        Spawn(R"({"position": [-5.5, 0], "+Sprite": {"SpriteRenderer": {"Sprite": "Kit#Edge"}}})");
    SpriteRenderer& sprite = *holder->GetComponentInChildren<SpriteRenderer>();
    std::vector<SpriteRenderer*> others;
    for (int other = 0; other < 4; ++other) {
        others.push_back(Spawn(R"({"position": [-6, 2], "SpriteRenderer": {"Sprite": "White"}})")
                             ->GetComponent<SpriteRenderer>());
    }
    EXPECT_THAT(Seen(-3, 0), Shows("#000"));
    EXPECT_THAT(Seen(-3, 0), Shows("#000"));
    // A field written by a binding, as a clip writes it.
    FieldBinding::Find(sprite, "Size").Set(std::optional(Vector2(3, 1)));
    EXPECT_THAT(Seen(-3, 0), Shows("#fff"));
    FieldBinding::Find(sprite, "Size").Set(std::optional(Vector2(1, 1)));
    EXPECT_THAT(Seen(-3, 0), Shows("#000"));
    // Moved past the others in the list, then grown, then made to face the other way.
    sprite.SetSortingOrder(5);
    EXPECT_THAT(Seen(-3, 0), Shows("#000"));
    sprite.SetSize({3, 1});
    EXPECT_THAT(Seen(-3, 0), Shows("#fff"));
    sprite.SetFlipX(true);
    EXPECT_THAT(Seen(-3, 0), Shows("#000"));
    // The others leave, and the list closes up around it.
    for (SpriteRenderer* other : others) other->GetSceneObject().Destroy();
    EXPECT_THAT(Seen(-3, 0), Shows("#000"));
    sprite.SetFlipX(false);
    EXPECT_THAT(Seen(-3, 0), Shows("#fff"));
    // Out of the list and back while out of view.
    sprite.SetSize({1, 1});
    EXPECT_THAT(Seen(-3, 0), Shows("#000"));
    sprite.SetEnabled(false);
    sprite.SetSize({3, 1});
    sprite.SetEnabled(true);
    EXPECT_THAT(Seen(-3, 0), Shows("#fff"));
}

TEST_F(Sprites, OfAnAtlasKeepTheirPivotAndTheirBorder) {
    Write("Kit.atlas", R"({"pages": ["Corners.png"], "sprites": {
        "Red": {"page": 0, "rect": [0, 0, 32, 32], "pivot": [0, 32], "pixelsPerUnit": 16, "points": {"Tip": [32, 0]}},
        "Frame": {"page": 0, "rect": [0, 0, 64, 64], "pivot": [32, 32], "pixelsPerUnit": 64, "border": [32, 32, 16, 16]}}})");
    const auto atlas = Assets::Load<SpriteAtlas>("Kit");
    EXPECT_EQ(atlas->Find("Red")->LocalBounds(), (Bounds{{0, 0}, {2, 2}}));
    EXPECT_EQ(atlas->Find("Red")->FindPoint("Tip"), Vector2(2, 2));
    EXPECT_FALSE(atlas->Find(""));

    Spawn(R"({"SpriteRenderer": {"Sprite": "Kit#Frame", "Size": [6, 4]}})");
    EXPECT_THAT(Seen(-2.7f, 1.7f), Shows("#f00"));
    EXPECT_THAT(Seen(-2.0f, 1.7f), Shows("#0f0"));
    EXPECT_THAT(Seen(-2.7f, 1.0f), Shows("#00f"));
    EXPECT_THAT(Seen(2.9f, -1.9f), Shows("#fff"));
}

TEST_F(Sprites, LookTheSameWithTheirEmptyPartsLeftOut) {
    Bitmap slope(256, 256);
    for (int x = 0; x < 256; ++x) {
        for (const int y : {x / 2, 255 - x / 4}) slope.At(x, y) = {255, 200, 0, 255};
    }
    Write("Slope.png", slope.EncodePng());
    Write("Hills.atlas", R"({"pages": ["Slope.png"], "sprites": {
        "Slope": {"page": 0, "rect": [0, 0, 256, 256], "pivot": [128, 128], "pixelsPerUnit": 64}}})");
    const auto patched = Assets::Load<Sprite>("Hills#Slope");
    ASSERT_FALSE(patched->Layout().Patches.empty());

    SpriteRenderer* renderer = Spawn(R"({"scale": 3, "SpriteRenderer": {"Sprite": "Slope", "FlipX": true}})")
                                   ->GetComponent<SpriteRenderer>();
    const Bitmap whole = Graphics::Instance().Screenshot();
    renderer->SetSprite(patched);
    const auto isNear = [](Pixel a, Pixel b) { return std::abs(a.r - b.r) <= 3; };
    EXPECT_TRUE(std::ranges::equal(Graphics::Instance().Screenshot().Pixels(), whole.Pixels(), isNear));
}

TEST_F(Sprites, OfAScannedAtlasTakeTheirPatchesFromItsIndex) {
    // The page is plain white: patches looked for in it would cover all of it, so there would be none.
    const std::string index = R"({"pages": ["White.png"], "scanned": true, "sprites": {
        "Given": {"page": 0, "rect": [0, 0, 64, 64], "pivot": [0, 0], "pixelsPerUnit": 8,
                  "patches": [[0, 0, 48, 12], [48, 16, 64, 64]]},
        "None": {"page": 0, "rect": [0, 0, 64, 64], "pivot": [0, 0], "pixelsPerUnit": 8}}})";
    Write("Scanned.atlas", index);
    EXPECT_THAT(Assets::Load<Sprite>("Scanned#Given")->Layout().Patches,
                testing::ElementsAre(Bounds{{0, 0}, {0.75f, 0.1875f}}, Bounds{{0.75f, 0.25f}, {1, 1}}));
    EXPECT_THAT(Assets::Load<Sprite>("Scanned#None")->Layout().Patches, testing::IsEmpty());

    Write("Stray.atlas", R"({"pages": ["White.png"], "scanned": true, "sprites": {
        "Out": {"page": 0, "rect": [0, 0, 64, 64], "pivot": [0, 0], "pixelsPerUnit": 8, "patches": [[0, 0, 65, 8]]}}})");
    EXPECT_FAILS_WITH(Assets::Load<Sprite>("Stray#Out"), "patch");
}

TEST_F(Sprites, ThatAreOpaqueStillFade) {
    Write("Walls.atlas", R"({"pages": ["White.png"], "sprites": {
        "Wall": {"page": 0, "rect": [0, 0, 64, 64], "pivot": [32, 32], "pixelsPerUnit": 8, "opaque": true}}})");
    Renderer* wall = Spawn(R"({"SpriteRenderer": "Walls#Wall"})")->GetComponent<Renderer>();
    _camera->SetBackground({0, 0, 1, 1});
    EXPECT_THAT(Seen(0, 0), Shows("#fff"));
    wall->OwnMaterial().SetColor("_Color", {1, 1, 1, 0.5f});
    EXPECT_THAT(Seen(0, 0), Shows("#8080ff"));
}

TEST_F(Sprites, RepeatWhenTiledAndCutTheLastRepeatShort) {
    Spawn(
        R"({"position": [1.25, 0], "SpriteRenderer": {"Sprite": "Corners", "Size": [2.5, 1], "Stretch": "Tiled"}})");
    EXPECT_THAT(Seen(1.25f, 0.25f), Shows("#f00"));
    EXPECT_THAT(Seen(1.75f, 0.25f), Shows("#0f0"));
    EXPECT_THAT(Seen(2.4f, 0.25f), Shows("#f00"));
    EXPECT_THAT(Seen(2.6f, 0.25f), Shows("#000"));
}

TEST_F(Sprites, StretchedBesideTiledKeepTheirOwnCuts) {
    Spawn(R"({"position": [-2.5, 0], "SpriteRenderer": {"Sprite": "Corners", "Size": [1, 1]}})");
    Spawn(
        R"({"position": [1.25, 0], "SpriteRenderer": {"Sprite": "Corners", "Size": [2.5, 1], "Stretch": "Tiled"}})");
    Spawn(R"({"position": [-1, -2], "SpriteRenderer": {"Sprite": "Corners", "Size": [2, 1]}})");
    EXPECT_THAT(Seen(-2.75f, 0.25f), Shows("#f00"));
    EXPECT_THAT(Seen(-2.25f, -0.25f), Shows("#fff"));
    EXPECT_THAT(Seen(1.75f, 0.25f), Shows("#0f0"));
    EXPECT_THAT(Seen(2.4f, 0.25f), Shows("#f00"));
    EXPECT_THAT(Seen(-1.5f, -1.75f), Shows("#f00"));
    EXPECT_THAT(Seen(-0.25f, -1.75f), Shows("#0f0"));
    EXPECT_THAT(Seen(-0.25f, -2.25f), Shows("#fff"));
    EXPECT_THAT(Seen(-1.75f, -2.25f), Shows("#00f"));
}

TEST_F(Sprites, StretchedAreCutAgainWhenTheyMoveOrAnythingTheirCutsComeFromChanges) {
    SceneObject& object = *Spawn(
        R"({"position": [1.25, 0], "SpriteRenderer": {"Sprite": "Corners", "Size": [2.5, 1], "Stretch": "Tiled"}})");
    SpriteRenderer& sprite = *object.GetComponent<SpriteRenderer>();
    // Twice as it stands, then after each change.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_THAT(Seen(1.75f, 0.25f), Shows("#0f0"));
        EXPECT_THAT(Seen(2.4f, 0.25f), Shows("#f00"));
    }
    // From -1 to 1.5, and then to 2, in repeats of a unit.
    object.SetPosition({0.25f, 0, 0});
    EXPECT_THAT(Seen(1.4f, 0.25f), Shows("#f00"));
    EXPECT_THAT(Seen(1.9f, 0.25f), Shows("#000"));
    sprite.SetSize({3.5f, 1});
    EXPECT_THAT(Seen(1.9f, 0.25f), Shows("#f00"));
    EXPECT_THAT(Seen(1.25f, 0.25f), Shows("#0f0"));
    sprite.SetColor({1, 0, 0, 1});
    EXPECT_THAT(Seen(1.25f, 0.25f), Shows("#000"));
    FieldBinding::Find(sprite, "Color.g").SetNumbers(std::array{1.0f});
    EXPECT_THAT(Seen(1.25f, 0.25f), Shows("#0f0"));
    // Stretched once over the whole, its left half red and its right half green.
    EXPECT_THAT(Seen(-0.75f, 0.25f), Shows("#0f0"));
    FieldBinding::Find(sprite, "Stretch").Set(Stretch::Sliced);
    EXPECT_THAT(Seen(-0.75f, 0.25f), Shows("#f00"));
    EXPECT_THAT(Seen(0.75f, 0.25f), Shows("#0f0"));
}

TEST_F(Sprites, StretchedInManyQuadsKeepThoseBetweenThemAndTheirLooksFromPassingThem) {
    // Squares of one look drawn before and after a long tiled strip: the second may go back into the
    // first's draw call only while the strip, wherever it now stands, covers neither.
    Spawn(R"({"position": [-3, 3], "SpriteRenderer": {"Sprite": "White", "Color": "#f0f", "Order": 0}})");
    SceneObject& strip = *Spawn(R"({"position": [0, -3],
        "SpriteRenderer": {"Sprite": "Corners", "Size": [40, 1], "Stretch": "Tiled", "Order": 1}})");
    Spawn(R"({"position": [0, 0], "SpriteRenderer": {"Sprite": "White", "Color": "#f0f", "Order": 2}})");
    // Cut in the first frame of each place, copied in the second.
    for (const float y : {-3.0f, 0.0f, -3.0f, 0.0f}) {
        strip.SetPosition({0, y, 0});
        for (int frame = 0; frame < 2; ++frame) EXPECT_THAT(Seen(0, 0), Shows("#f0f")) << y << " " << frame;
    }
    EXPECT_EQ(DrawCalls(), 3);
    // Away from both, the strip lets the second square join the first.
    strip.SetPosition({0, -3, 0});
    for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(DrawCalls(), 2) << frame;
}

TEST_F(Sprites, ShowOnlyInsideOrOutsideAMask) {
    Bitmap half(64, 64);
    for (Pixel& pixel : half.Pixels().first(64 * 32)) pixel.a = 255;
    Write("LowerHalf.png", half.EncodePng());
    const auto root = Spawn(R"({"scale": 4, "+Mask": {"scale": 0.5, "SpriteMask": "LowerHalf"},
        "+In": {"SpriteRenderer": {"Sprite": "White", "Color": "#f00", "Mask": "Inside"}},
        "+Out": {"SpriteRenderer": {"Sprite": "White", "Color": "#0f0", "Mask": "Outside"}}})");
    EXPECT_THAT(Seen(0, -0.5f), Shows("#f00"));
    EXPECT_THAT(Seen(0, 0.5f), Shows("#0f0"));

    const auto target = New<RenderTexture>(32, 32);
    _camera->SetTarget(target);
    _camera->Render();
    EXPECT_THAT(target->Read().At(16, 14), Shows("#f00"));
    EXPECT_THAT(target->Read().At(16, 18), Shows("#0f0"));
    _camera->SetTarget(nullptr);

    root->Find("Mask")->SetActive(false);
    EXPECT_THAT(Seen(0, -0.5f), Shows("#0f0"));
}

TEST_F(Sprites, WithCopiesOfAMaterialShareADrawCallUntilOneChangesInMoreThanWhatTheVerticesCarry) {
    std::vector<SpriteRenderer*> crowd;
    for (int x = -2; x <= 2; ++x) {
        const auto object = Spawn(
            R"({"SpriteRenderer": {"Sprite": "White", "Color": "#008", "Material": "Materials/Character"}})");
        object->SetPosition({x, 0, 0});
        crowd.push_back(object->GetComponent<SpriteRenderer>());
        crowd.back()->OwnMaterial();
    }
    EXPECT_EQ(DrawCalls(), 1);

    // The flash of a figure that is hit, and one that fades it, travel with its quad.
    crowd[2]->OwnMaterial().SetColor("_Color", {1, 0, 0, 1});
    crowd[3]->OwnMaterial().SetColor("_Color", {0, 0.5f, 0, 0.5f});
    EXPECT_EQ(DrawCalls(), 1);
    EXPECT_THAT(Seen(0, 0), Shows("#f08"));
    EXPECT_THAT(Seen(1, 0), Shows("#004044"));
    EXPECT_THAT(Seen(-1, 0), Shows("#008"));

    crowd[4]->OwnMaterial().SetFloat("_Fade", 0);
    EXPECT_EQ(DrawCalls(), 2);
    EXPECT_THAT(Seen(2, 0), Shows("#000"));
    EXPECT_THAT(Seen(0, 0), Shows("#f08"));
}

TEST_F(Sprites, ThatDifferOnlyInTheNumbersTheirVerticesCarryShareADrawCall) {
    // The shader of what bursts from figures has the vertices carry its turn of hue, its saturation, its
    // value and its glow: a red quarter turned by a third and two thirds of a circle, and halved in value.
    struct Case {
        float Hue;
        float Value;
        const char* Seen;
    };
    const Case cases[] = {{0, 1, "#f00"}, {120, 1, "#0f0"}, {240, 1, "#00f"}, {0, 0.5f, "#800000"}};
    std::vector<Material*> looks;
    const auto place = [&](float x, int order, const char* color) {
        const auto object = Spawn(fmt::format(
            R"({{"SpriteRenderer": {{"Sprite": "Corners", "Order": {}, "Color": "{}", "Material": {{"Shader": "Sprite/Burst"}}}}}})",
            order, color));
        object->SetPosition({x, 0, 0});
        looks.push_back(&object->GetComponent<SpriteRenderer>()->OwnMaterial());
        return looks.back();
    };
    for (int index = 0; const Case& one : cases) {
        Material* look = place(static_cast<float>(2 * index++ - 3), 0, "#fff");
        look->SetFloat("_HUE", one.Hue);
        look->SetFloat("_Value", one.Value);
    }
    // A flash over the last adds its light, unlit and unturned.
    Material* flash = place(3, 1, "#000080");
    flash->SetFloat("_Glow", 1);
    flash->SetFloat("_HUE", 120);
    EXPECT_EQ(DrawCalls(), 1);
    for (int index = 0; const Case& one : cases) {
        EXPECT_THAT(Seen(static_cast<float>(2 * index++ - 3) - 0.25f, 0.25f), Shows(one.Seen)) << one.Hue;
    }
    EXPECT_THAT(Seen(3.25f, -0.25f), Shows("#8080ff"));

    // What the vertices do not carry stays with the material.
    looks[0]->SetColor("_Color", {2, 2, 2, 1});
    EXPECT_EQ(DrawCalls(), 2);
    EXPECT_THAT(Seen(-1.25f, 0.25f), Shows("#0f0"));
}

TEST_F(Sprites, ThatDifferOnlyInATintTheVerticesCanHoldShareADrawCall) {
    struct Case {
        Color Tint;
        const char* Seen;
    };
    const Case cases[] = {{{1, 1, 1, 1}, "#808080"},
                          {{1, 0, 0, 1}, "#800000"},
                          {{0, 1, 1, 0.5f}, "#004040"},
                          {{0.5f, 0.5f, 0.5f, 1}, "#404040"},
                          {{0, 0, 0, 0}, "#000"}};
    for (int index = 0; const Case& one : cases) {
        const auto object = Spawn(
            R"({"SpriteRenderer": {"Sprite": "White", "Color": "#808080", "Material": "Materials/Unlit"}})");
        object->SetPosition({static_cast<float>(index++ - 2), 0, 0});
        object->GetComponent<SpriteRenderer>()->OwnMaterial().SetColor("_Color", one.Tint);
    }
    EXPECT_EQ(DrawCalls(), 1);
    for (int index = 0; const Case& one : cases) {
        EXPECT_THAT(Seen(static_cast<float>(index++ - 2), 0), Shows(one.Seen)) << one.Tint.ToHexRgba();
    }

    // A vertex colour cannot brighten, so a tint beyond white stays with its material.
    const auto bright = Spawn(
        R"({"position": [0, 2, 0], "SpriteRenderer": {"Sprite": "White", "Color": "#808080", "Material": "Materials/Unlit"}})");
    bright->GetComponent<SpriteRenderer>()->OwnMaterial().SetColor("_Color", {2, 1, 0, 1});
    EXPECT_EQ(DrawCalls(), 2);
    EXPECT_THAT(Seen(0, 2), Shows("#ff8000"));
    EXPECT_THAT(Seen(-1, 0), Shows("#800000"));
}

TEST_F(Sprites, OfOneLookApartFromWhatLiesBetweenShareADrawCallAndKeepTheirStacking) {
    const auto place = [&](const char* sprite, float x, int order) {
        return Spawn(
            fmt::format(R"({{"position": [{}, 0, 0], "SpriteRenderer": {{"Sprite": "{}", "Order": {}}}}})", x,
                        sprite, order));
    };
    place("White", -2, 0);
    place("Corners", -2, 1);
    const auto wandering = place("White", 2, 2);
    place("Corners", 2, 3);
    EXPECT_EQ(DrawCalls(), 2);
    EXPECT_THAT(Seen(-2.25f, -0.25f), Shows("#00f"));
    EXPECT_THAT(Seen(1.75f, -0.25f), Shows("#00f"));

    // Over the first picture, the square must be drawn after it.
    wandering->SetPosition({-2, 0, 0});
    EXPECT_THAT(Seen(-2.25f, -0.25f), Shows("#fff"));
    EXPECT_THAT(Seen(1.75f, -0.25f), Shows("#00f"));
    EXPECT_EQ(DrawCalls(), 3);
}

TEST_F(Sprites, OfFiguresStandingApartGoBackToTheEarliestRunTheyCanReach) {
    // Each figure is a picture, a square over it, a picture over that and a glow, in its own range of orders.
    int order = 0;
    for (const float x : {-2.0f, -1.0f, 2.0f}) {
        for (const char* part : {R"("White")", R"("Corners")", R"("White")",
                                 R"("White", "Color": "#400000", "Material": "Materials/Additive")"}) {
            Spawn(
                fmt::format(R"({{"position": [{}, 0, 0], "SpriteRenderer": {{"Sprite": {}, "Order": {}}}}})",
                            x, part, order++));
        }
    }
    // Those at -2 and -1 only touch, and no pixel changes between them whichever comes first.
    EXPECT_EQ(DrawCalls(), 4);
    for (const float x : {-2.25f, -1.25f, 1.75f}) EXPECT_THAT(Seen(x, -0.25f), Shows("#fff")) << x;
}

TEST_F(Sprites, OfOneLookReachPastARunWhosePartsStandApartOnEitherSide) {
    const auto place = [&](const char* sprite, float x, int order, const char* color) {
        return Spawn(fmt::format(
            R"({{"position": [{}, 0, 0], "SpriteRenderer": {{"Sprite": "{}", "Order": {}, "Color": "{}"}}}})",
            x, sprite, order, color));
    };
    place("White", 0, 0, "#fff");
    place("Corners", -2, 1, "#fff");
    place("Corners", 2, 2, "#fff");
    // Over the first square, between the two pictures and touching neither.
    const auto over = place("White", 0, 3, "#f00");
    EXPECT_EQ(DrawCalls(), 2);
    EXPECT_THAT(Seen(0, 0), Shows("#f00"));
    EXPECT_THAT(Seen(-2.25f, -0.25f), Shows("#00f"));
    EXPECT_THAT(Seen(1.75f, -0.25f), Shows("#00f"));

    // Reaching into the picture on the right, it must come after it.
    over->SetPosition({1.5f, 0, 0});
    EXPECT_EQ(DrawCalls(), 3);
    EXPECT_THAT(Seen(1.75f, -0.25f), Shows("#f00"));
    EXPECT_THAT(Seen(-2.25f, -0.25f), Shows("#00f"));
}

} // namespace
} // namespace Saltwake::Engine
