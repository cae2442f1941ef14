#include "Runtime/AssetsManagement/AssetManager.h"
#include "Shell/Game/VisualEffects/CharacterUiAnimation.h"
#include "tests/Shell/VisualEffects/ScreenEffectTest.h"

namespace Saltwake::Game {
namespace {

/// A preview that loads its character when it first shows it, and lets go of it when it no longer does.
class CharacterPreviews : public ScreenEffectTest {
protected:
    CharacterPreviews() {
        // A picture of its own, so that the figure also waits for the texels that a worker decodes.
        Write("Figures/Coat.png", Bitmap(96, 96, Pixel::From(Color::Parse("#c8452f"))).EncodePng());
        for (const std::string_view name : {"Figures/Sailor", "Figures/Mate"}) {
            Write(std::string(name) + ".template.json", R"({
                "+Coat": {"position": [0, 1.2], "SpriteRenderer": {"Sprite": "Figures/Coat", "Size": [1.2, 2.4]}}})");
        }
    }

    CharacterUiAnimation& Preview(std::string_view figure) {
        _card = Spawn(fmt::format(R"({{"+Canvas": {{"use": "UI/Kit#Canvas", "Canvas": 10,
            "+Card": {{"Rect": "center 240x320",
              "+Figure": {{"Rect": "fill", "RawImage": {{"Color": "white"}},
                "CharacterUiAnimation": {{"characterPrefab": "{}"}}}}}}}}}})",
                                  figure));
        return *Deref(_card->Find("Canvas/Card/Figure")).GetComponent<CharacterUiAnimation>();
    }

    /// The share of the card's middle that differs from the empty screen.
    float Shown(const Bitmap& empty) {
        return ShareThatDiffers(Picture(), empty, {0.45f, 0.3f, 0.55f, 0.7f});
    }

    Ref<SceneObject> _card;
};

TEST_F(CharacterPreviews, LoadAFigureOnFirstShowAndGiveItBackWhenGone) {
    Step();
    const Bitmap empty = Picture();
    CharacterUiAnimation& preview = Preview("Figures/Sailor");
    EXPECT_FALSE(preview.IsShowing());
    EXPECT_EQ(AssetManager::ReferencesOf("Figures/Sailor"), 1);
    Step();
    // Clear while it loads, never a white box.
    EXPECT_EQ(Shown(empty), 0);

    StepUntil([&] { return preview.IsShowing(); });
    Step();
    EXPECT_GT(Shown(empty), 0.9f);

    _card->Destroy();
    Step(2);
    EXPECT_EQ(AssetManager::ReferencesOf("Figures/Sailor"), 0);
    EXPECT_FALSE(AssetManager::IsAssetLoaded("Figures/Sailor"));
    EXPECT_EQ(Shown(empty), 0);
}

TEST_F(CharacterPreviews, GiveBackTheFigureTheyReplaceAndKeepWhatOthersHold) {
    Preload("Figures/Mate");
    CharacterUiAnimation& preview = Preview("Figures/Sailor");
    StepUntil([&] { return preview.IsShowing(); });

    // Loaded by someone else: shown within the call, and still loaded after the preview has gone.
    preview.ShowCharacter("Figures/Mate", 1, 0);
    EXPECT_TRUE(preview.IsShowing());
    Step(2);
    EXPECT_FALSE(AssetManager::IsAssetLoaded("Figures/Sailor"));
    EXPECT_EQ(AssetManager::ReferencesOf("Figures/Mate"), 2);

    _card->Destroy();
    Step(2);
    EXPECT_EQ(AssetManager::ReferencesOf("Figures/Mate"), 1);
    EXPECT_TRUE(AssetManager::IsAssetLoaded("Figures/Mate"));
}

TEST_F(CharacterPreviews, StayClearWhenTheirFigureDoesNotLoad) {
    LogCapture log;
    Step();
    const Bitmap empty = Picture();
    const CharacterUiAnimation& preview = Preview("Figures/Nobody");
    StepSeconds(0.5f);
    EXPECT_FALSE(preview.IsShowing());
    EXPECT_EQ(Shown(empty), 0);
    EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("Figures/Nobody")));
    _card->Destroy();
    Step(2);
    EXPECT_EQ(AssetManager::ReferencesOf("Figures/Nobody"), 0);
}

} // namespace
} // namespace Saltwake::Game
