/*
 * Lays out the files that a launch reads, then plays the running game by tapping, pressing keys
 * and polling conditions while frames advance. The setup calls write content, configuration and a
 * save under the test's own folder, so they belong before LaunchGame. Saves are built as JSON in
 * layers, the caller's patch first and the defaults merged in beneath it. After the launch,
 * WaitForStartScreen, Begin and WaitForSection each hold the test until the game has reached a
 * known state, and the walking, typing and confirming helpers build on that.
 */
#include "tests/Play/Support/GameDriver.h"

#include "App/Bootstrap/Bootstrap.h"
#include "App/Bootstrap/Wiring.h"
#include "Engine/Input/InputSimulator.h"
#include "Engine/Platform/Files.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Repository.h"
#include "Shell/Game/Common/GlobalEvents.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Common/Splash/SplashComponent.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Screens/NotificationOverlayUI.h"
#include "Shell/Game/Screens/NotificationsComponent.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Transitions/TransitionManager.h"
#include "tests/Engine/Support/DropThrough.h"

#include <thread>

namespace Saltwake::Play {
namespace {

constexpr std::string_view StartSceneFile = "Scenes/Start.scene.json";

// A section that is absent or already being torn down counts as not initialized, so a wait cannot
// be satisfied by the place the game is just leaving.
bool IsInitialized(SectionName name) {
    const SectionBase* section = ActiveSections::FindSection(name);
    return section && section->Initialized() && !section->DeInitializing();
}

} // namespace

GameDriver::GameDriver() {
    // This stands in for the game's own start scene and holds nothing but the start section.
    // KeepComic deletes it again, which uncovers the game's own.
    WriteContent(StartSceneFile, R"({"+Start": {"StartSection": {}}})");
    // Whichever build type the developer has chosen for playing, a test is an offline build number 1.
    WriteContent("build-info.txt", "BuildType=Test?BuildNumber=1?BuildTarget=Linux");
    Configure({});
}

// Each call writes the whole configuration anew, so a second call drops what the first one set.
// The presence of "Server" alone decides whether the game counts as online.
void GameDriver::Configure(JsonObject section) {
    _online = section.Find("Server") != nullptr;
    if (!section.Find("AddressablePathsType")) section.Add("AddressablePathsType", "Local");
    WriteContent("config.json", Json(JsonObject{{"Test", std::move(section)}}).ToText());
}

void GameDriver::WriteContent(std::string_view fileName, std::string_view bytes) {
    Folder().Write(std::filesystem::path("content") / fileName, bytes);
}

void GameDriver::WriteSave(std::string_view text) {
    Files::Write(DataFolder() / "data.json", text);
}

void GameDriver::KeepComic() {
    Files::Delete(Folder().Path() / "content" / StartSceneFile);
}

Json GameDriver::NewPlayer(std::string_view patch) {
    Json state = Json::Parse(patch);
    const Json shipped =
        Json::Parse(Files::Read(Application::BakedContentRoot() / "_Data/mock/init-data.json"));
    // What the patch already holds wins, and the shipped state fills in only what it lacks.
    Repository::DictMerge(state, shipped, "a test's player");
    return state;
}

Json GameDriver::Aboard(std::string_view patch) {
    Json state = Json::Parse(patch);
    JsonObject done;
    const Json steps = Json::Parse(Files::Read(Application::BakedContentRoot() / "Skip/tutorSkipList.json"));
    // Enabled, completed and successful.
    for (const Json& step : steps.AsArray())
        if (!step.AsString().starts_with('_')) done.Set(step.AsString(), JsonObject{{"state", 13}});
    const Json finished = JsonObject{{"triggers", std::move(done)},
                                     {"active-triggers", JsonObject{{"triggers", JsonArray{}}}},
                                     {"current-map-point", JsonObject{{"current", "map-points.ship"}}}};
    // This has to be read before the merges, after which the key no longer tells whether the patch
    // brought its own parties.
    const bool ownParty = state.AsObject().Contains("hero-parties");
    // Earlier layers win: the patch, then the finished tutorial, then the new player. A patch
    // whose current map point is "map-points.vault" therefore keeps it, and "map-points.ship"
    // applies only where the patch names none.
    Repository::DictMerge(state, finished, "a test's player");
    Repository::DictMerge(state, NewPlayer(), "a test's player");
    // The potion that the shore teaches with has long been drunk.
    if (!ownParty) state.EditObject()["hero-parties"].EditObject()["0"].EditObject().Remove("slots");
    return state;
}

Json GameDriver::InTheVaultsHall(std::string_view patch) {
    Json state = Json::Parse(patch);
    const Json hall =
        Json::Parse(R"({"current-map-point": {"current": "map-points.vault", "prev": "map-points.ship"},
                                      "traveling": {"x": 34.5, "y": 13.5}})");
    // The hall goes beneath the caller's patch but reaches Aboard as part of its patch, so it
    // takes precedence over the ship there.
    Repository::DictMerge(state, hall, "a test's player");
    return Aboard(state.ToText());
}

void GameDriver::LaunchGame(Vector2Int screen) {
    const auto entry = [] {
        SetConsolePort(0);
        Bootstrap::Launch();
    };
    // A default save is written only for an offline game that is not a new player's and has no
    // save yet, so a save from WriteSave or from an earlier launch in the same folder is kept.
    if (!_newPlayer && !_online && !Files::Exists(DataFolder() / "data.json")) WriteSave(Aboard().ToText());
    Launch(entry, screen);
}

void GameDriver::Start(Vector2Int screen) {
    LaunchGame(screen);
    WaitForStartScreen();
}

void GameDriver::WaitForStartScreen() {
    // The load is awaited in real time, because it does not depend on frames alone; the two waits
    // after it go by the game's time.
    Await("the player's load", [] { return GlobalState::Initialized(); });
    WaitUntil("the start section", [] { return IsInitialized(SectionName::Start); });
    WaitFor("BeginButton");
}

void GameDriver::Begin() {
    Tap("BeginButton");
    // The map point may still change behind the curtain (a fallen party is taken to safety first), so the
    // section to wait for is the one that the game enters, which must be that of the map point it is at.
    std::optional<SectionName> entered;
    WaitUntil("a section of play", [&] {
        // Nothing is recorded while the curtain is down, since a section initialized behind it may
        // not be the one the player ends up in.
        if (!SplashComponent::Instance().CanvasDisabled()) return false;
        for (const SectionName name : {SectionName::Ship, SectionName::Town, SectionName::Location,
                                       SectionName::Encounter, SectionName::WorldDungeon})
            if (IsInitialized(name)) entered = name;
        return entered.has_value();
    });
    const MapPoint& point = Deref(Player::GetCurrentMapPoint(GetPlayer()).Current());
    const SectionName expected = SectionsUtils::MapPointType2SectionName(point.Description().Type);
    if (*entered != expected) {
        Fail(fmt::format(
            "The game began in the section {}, but the party is at \"{}\", a place of the section {}",
            EnumName(*entered), point.Key(), EnumName(expected)));
    }
}

void GameDriver::Restart() {
    // The old context is remembered weakly, so that waiting does not keep it alive. Without the
    // wait for a different one, the start screen's checks could pass on the state from before the
    // restart.
    const Weak<IContext> before = GlobalState::Context();
    GEvent::Call(GlobalEvents::Restart);
    Await("the restart", [&] { return GlobalState::Context().Get() != before.Get(); });
    WaitForStartScreen();
}

void GameDriver::WaitForSection(SectionName name) {
    WaitUntil("the section " + EnumName(name),
              [name] { return IsInitialized(name) && SplashComponent::Instance().CanvasDisabled(); });
}

void GameDriver::DropThroughPlanks() {
    DropThroughThePlatform([this](int frames) { Step(frames); });
    Wait(1);
}

void GameDriver::WalkUntilShown(std::string_view button, std::string_view key, float patience) {
    // The walking happens inside the condition: each failed check holds the key for 0.2 seconds
    // and then looks again. If the button is on show from the start, the hero does not move.
    WaitUntil(
        fmt::format("\"{}\"", button),
        [&] {
            if (IsShown(button)) return true;
            PressKey(key, 0.2f);
            return false;
        },
        patience);
}

void GameDriver::TakeTheBoat(SectionName arrival) {
    WalkUntilShown("BoatButton/Button", "A", 20);
    Tap("BoatButton/Button");
    WaitForSection(arrival);
}

void GameDriver::SwitchLanguage(std::string_view language) {
    const Ref<IFuture> texts = Locale::LoadLocale(std::string(language))->Run();
    WaitUntil(fmt::format("the texts of \"{}\"", language), [&] { return texts->IsDone(); });
    Wait(0.3f);
}

void GameDriver::TypeIntoTheName(std::string_view text) {
    Tap("MainMenuButtonGO");
    WaitFor("NickName");
    Wait(0.5f);
    Tap("NickName");
    InputSimulator::Type(text);
    // The typed text needs frames to run before the field has taken it in.
    Step(2);
}

void GameDriver::Confirm(MessageType message) {
    Await("an overlay", [this] { return IsShown("OkButton"); });
    // It takes no taps while it appears.
    Wait(0.5f);
    // The weak reference turns null once the overlay is destroyed, which is how the last wait
    // knows that it has closed.
    const Weak<NotificationOverlayUIView> overlay = Scenes::FindComponent<NotificationOverlayUIView>();
    const std::string expected = NotificationsComponent::GetText(message).Text;
    // The first wait accepts whichever overlay shows an OK button, so a wrong message fails here
    // with both texts instead of running out of time.
    if (overlay->Text->GetText() != expected) {
        Fail(fmt::format("The overlay says \"{}\" instead of \"{}\"", overlay->Text->GetText(), expected));
    }
    Tap("OkButton");
    WaitUntil("the overlay to close", [&] { return !overlay; });
}

void GameDriver::Await(std::string_view what, FunctionRef<bool()> condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        // The condition is checked before the clock, so one that already holds costs no frame. The
        // short sleep after each frame leaves time to the threads being waited for.
        if (std::chrono::steady_clock::now() > deadline)
            Fail(fmt::format("Waited a real minute for {}", what));
        Step();
        std::this_thread::sleep_for(1ms);
    }
}

Player& GameDriver::GetPlayer() {
    return GlobalState::GetPlayer();
}

} // namespace Saltwake::Play
