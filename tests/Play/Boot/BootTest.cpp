/*
 * Replaces the game's sections with bare ones, so that boot tests see only how sections start,
 * switch and go. The fixture registers one component for them and writes a scene for each section
 * but Start. A section reports itself ready at once, and when it is taken down it adds its name to
 * a list shared by all fixtures.
 */
#include "tests/Play/Boot/BootTest.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Fields.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Settings/PlayerSettings.h"
#include "Shell/Game/Common/Splash/SplashComponent.h"
#include "Shell/Game/Futures/EngineAsyncOperationFuture.h"
#include "Shell/Game/Screens/StartLoadingScreenComponent.h"
#include "Shell/Game/Sections/SectionBase.h"
#include "Shell/Game/Services/Communication/Commands/PlayerSettingCommands.h"
#include "Shell/Game/Transitions/TransitionManager.h"

namespace Saltwake::Play {
namespace {

std::vector<SectionName> dropped;

// One class serves for every section; the scene tells it which one it is through the Name field.
class BareSection final : public SectionBase {
public:
    SectionName Name() const override { return _name; }
    void Suspend() override {}
    void Resume() override {}
    void Describe(Fields& fields) override { fields.Required("Name", _name); }

private:
    void OnSectionStart() override {
        SetInitialized(true);
        // The world only completes the loading progress. The other sections become the current one
        // and lift the splash themselves.
        if (_name == SectionName::World)
            return StartLoadingScreenComponent::Instance().CompleteLoadingProgress();
        TransitionManager::SetCurrentActive(_name);
        SplashComponent::Instance().RevealScreen();
    }

    Routine UnInit() override {
        // Noted before the unloading is waited for, so the list shows the order in which the
        // sections began to go.
        dropped.push_back(_name);
        co_yield New<EngineAsyncOperationFuture>(Scenes::UnloadAsync(EnumName(_name)))->Run();
    }

    SectionName _name = SectionName::World;
};

} // namespace

BootTest::BootTest() {
    // The list outlives a fixture, so names from an earlier test are cleared here.
    dropped.clear();
    RegisterComponent<BareSection>("BareSection");
    for (const SectionName section : EnumValues<SectionName>()) {
        if (section == SectionName::Start) continue;
        const std::string name = EnumName(section);
        // For the section World this writes {"+Section": {"BareSection": "World"}}. The scene must
        // bear the section's name, as UnInit unloads it by that name.
        game.WriteContent("Scenes/" + name + ".scene.json",
                          R"({"+Section": {"BareSection": ")" + name + "\"}}");
    }
}

std::vector<SectionName>& BootTest::Dropped() {
    return dropped;
}

std::string BootTest::PlayerName() {
    return game.GetPlayer().GetChild<PlayerSettings>(BlEntityId::Settings).GetPlayerName();
}

void BootTest::Rename(const std::string& name) {
    PlayerSettingsChangeNameCommand::Create(name,
                                            game.GetPlayer().GetChild<PlayerSettings>(BlEntityId::Settings));
}

void BootTest::ExpectFailure() {
    game.Await("the game's end", [] { return Application::Current().IsQuitRequested(); });
    EXPECT_TRUE(Application::Current().HasFailed());
    game.Quit();
}

} // namespace Saltwake::Play
