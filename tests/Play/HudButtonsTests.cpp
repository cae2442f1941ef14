#include "Engine/Audio/AudioMixer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Settings/PlayerSettings.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/UI/Character/CharacterWindowUI.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/World/Support/ScreenGallery.h"

#include <fmt/format.h>

namespace Saltwake::Play {
namespace {

/// A button of the HUD or of its main menu, and the close button of the window that it opens.
struct Opener {
    std::string_view Button;
    std::string_view Close;
    bool FromMainMenu = false;
};

// The main menu's settings stay last: they keep the menu open beneath them.
constexpr Opener Openers[] = {
    {"CharacterButtonGO", "CharacterWindow/CloseButton"},
    {"InventoryButtonGO", "InventoryWindow/CloseButton"},
    {"QuestsButtonGO", "QuestsListWindow/CloseButton"},
    {"ShopButtonGO", "ShopWindow/CloseButton"},
    {"ShipMapButtonGO", "ShipMapWindow/CloseButton"},
    {"MainMenu/CharacterButton", "CharacterWindow/CloseButton", true},
    {"MainMenu/CreateTeamButton", "CreateTeam/Frame/CloseButton", true},
    {"MainMenu/InventoryButton", "InventoryWindow/CloseButton", true},
    {"MainMenu/QuestsButton", "QuestsListWindow/CloseButton", true},
    {"MainMenu/ArchiveButton", "ComicsWindow/CloseButton", true},
    {"MainMenu/ShopButton", "ShopWindow/CloseButton", true},
    {"MainMenu/ShipMapButton", "ShipMapWindow/CloseButton", true},
    {"MainMenu/SettingsButton", "SettingsWindow/CloseButton", true},
};

class HudButtonsPlay : public GameTest {
protected:
    /// Switches the open window to Russian and back: nothing it wrote when it opened stays English.
    void LookInRussian(std::string_view name, std::string_view window) {
        const Ref<IFuture> russian = Locale::LoadLocale("ru")->Run();
        game.Await("the texts", [&] { return russian->IsDone(); });
        game.Wait(0.2f);
        game.ScreenshotOnEveryScreen(fmt::format("Hud/{}_ru", name));
        // The language list names each language in itself, and a brand keeps its name.
        World::ExpectNoEnglishLeft(name, game.Find(window), {"English", "Google"});
        for (const Engine::Text* text : UISystem::Instance().FindOverflowingTexts())
            ADD_FAILURE() << name << ": " << text->GetSceneObject().Path() << " overflows";
        const Ref<IFuture> english = Locale::LoadLocale("en")->Run();
        game.Await("the texts", [&] { return english->IsDone(); });
    }

    /// Opens the window of each button of the HUD and of its main menu, looks at it in both languages and
    /// closes it.
    void OpenEach(std::string_view prefix);

    static float MusicCutoff() {
        return AssetManager::GetAsset<AudioMixer>(AudioMixerGroups::MixerAddress)->Parameter("MusicCutoff");
    }
};

TEST_F(HudButtonsPlay, EachButtonOfTheHudAndOfItsMainMenuOpensItsWindowAboard) {
    game.Start();
    game.Begin();
    OpenEach("");
}

TEST_F(HudButtonsPlay, EachWindowFitsTheResourcesOfACaptainAtTheirLimits) {
    game.WriteSave(GameDriver::Aboard(R"({"simple-resources": {"gold": {"amount": 9999999},
        "arkanite": {"amount": 99999}, "keys": {"amount": 999}},
        "heroes": {"archer": {"status": 1}, "mage": {"status": 1}, "samurai": {"status": 1},
                   "tinker": {"status": 1}}})")
                       .ToText());
    game.Start();
    game.Begin();
    for (std::string_view key : {"captain", "archer", "mage", "samurai", "tinker"}) {
        Hero& hero = game.GetPlayer().GetChild<HeroCollection>(BlEntityId::Heroes).Item(key);
        while (!hero.IsMaxGrade()) hero.SetGrade(hero.Grade() + 1);
        hero.AddExperience(100000000);
    }
    game.ScreenshotOnEveryScreen("Hud/Rich");
    OpenEach("Rich_");
}

void HudButtonsPlay::OpenEach(std::string_view prefix) {
    for (const Opener& opener : Openers) {
        SCOPED_TRACE(opener.Button);
        if (opener.FromMainMenu) {
            game.WaitFor("MainMenuButton");
            game.Tap("MainMenuButton");
        }
        game.WaitFor(opener.Button);
        game.Tap(opener.Button);
        game.WaitFor(opener.Close);
        game.Wait(0.5f);
        const std::string name =
            fmt::format("{}{}", prefix, opener.Button.substr(opener.Button.rfind('/') + 1));
        game.ScreenshotOnEveryScreen(fmt::format("Hud/{}", name));
        LookInRussian(name, opener.Close.substr(0, opener.Close.find('/')));
        // Each is a window of the stack, which muffles the music, apart from the settings over the menu.
        const bool isWindow = !opener.Close.starts_with("SettingsWindow");
        EXPECT_EQ(UIManager::Instance().Windows().size(), isWindow ? 1u : 0u);
        EXPECT_EQ(MusicCutoff(),
                  isWindow ? AudioMixerGroups::MusicUICutoff : AudioMixerGroups::MusicUINormalCutoff);
        game.Tap(opener.Close);
        game.WaitUntilGone(opener.Close);
        game.WaitUntil("the window to leave the stack",
                       [] { return UIManager::Instance().Windows().empty(); });
        EXPECT_EQ(MusicCutoff(), AudioMixerGroups::MusicUINormalCutoff);
        if (HasFatalFailure()) return;
    }
}

/// Russian screens write a decimal comma where English ones write a point.
TEST_F(HudButtonsPlay, ARussianCaptainReadsHerDecimalsWithAComma) {
    game.Start();
    Locale::SaveLocale("ru");
    game.Restart();
    game.Begin();
    game.Tap("CharacterButtonGO");
    game.WaitFor("CharacterWindow/CloseButton");
    game.Wait(0.5f);
    game.Screenshot("Hud/CharacterWindow_ru");
    const std::string armour =
        Deref(Scenes::FindComponent<World::CharacterWindowUIView>()).MeleeArmour->GetText();
    EXPECT_THAT(armour, testing::MatchesRegex("[0-9]+,[0-9]")) << "the captain's armour has a fraction";
}

/// The captain's name is kept when the field is left, and so too when the game restarts or its window
/// is closed while the name is still being typed.
TEST_F(HudButtonsPlay, ANameStillBeingTypedIsKeptOverARestartAndAClosedWindow) {
    const auto name = [this] {
        return game.GetPlayer().GetChild<PlayerSettings>(BlEntityId::Settings).GetPlayerName();
    };
    game.WriteSave(GameDriver::Aboard(R"({"settings": {"name": "Old Salt"}})").ToText());
    game.Start();
    game.Begin();
    game.TypeIntoTheName("s");
    game.Restart();
    EXPECT_EQ(name(), "Old Salts");

    game.Begin();
    game.TypeIntoTheName(" Ho");
    game.Quit();
    game.Start();
    EXPECT_EQ(name(), "Old Salts Ho");
}

} // namespace
} // namespace Saltwake::Play
