/*
 * Keeps one headless game alive for the whole process and lets the fuzz targets drive it, change
 * its input and judge what it does. StartGame must come first: it fills the single Run, whose
 * folder, application and game data the later calls rely on. Frames pass when Await or EndFrame
 * steps the application. Judge sorts what escapes an input into refusals, which are logged, and
 * faults, which abort the process.
 */
#include "fuzz/Support/FuzzGame.h"

#include <cstring>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

#include "App/Bootstrap/GameData.h"
#include "App/Bootstrap/ReloadablePart.h"
#include "App/Bootstrap/StaticPart.h"
#include "Base/Clock.h"
#include "Base/Log.h"
#include "Base/ScopeExit.h"
#include "Engine/Application.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Platform/Files.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Curves/FuncUtil.h"
#include "Model/Game.Models/MapPoints/EncounterMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Shell/Config/Config.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/GameRuntime.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Loops/FrameDriver.h"
#include "Shell/Game/Registration.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <typeinfo>

namespace Saltwake::Fuzz {

using namespace Bootstrap;

namespace {

namespace fs = std::filesystem;

/// The addresses that the configuration gives the servers. Only a SimulatedNetwork ever answers them.
constexpr std::string_view Config = R"({"Fuzz": {
    "Server": "http://127.0.0.1:9/game", "Auth": "http://127.0.0.1:9/auth", "ReposUrl": "http://127.0.0.1:9/repos"
}})";

struct Run {
    fs::path Folder;
    std::optional<Engine::Application> Application;
    // Composed once and kept, so that UseShippedGameData can bring it back after UseGameData has
    // put other data in its place.
    RawNode ShippedGameData;
};

Run& Current() {
    // Never destroyed: the run ends with exit(), from anywhere, and the folder is removed by then.
    static Run& run = *new Run;
    return run;
}

fs::path MakeFolder() {
    std::string pattern = (fs::temp_directory_path() / "saltwake-fuzz-XXXXXX").string();
    // mkdtemp writes the chosen letters over the X's in place, so the pattern then holds the real
    // path.
    if (!mkdtemp(pattern.data())) Fault("No temporary folder can be made");
    return pattern;
}

// Runs as an atexit handler, where an escaping exception would terminate the process; hence the
// overload that reports failure in an error code.
void RemoveFolder() {
    std::error_code ignored;
    fs::remove_all(Current().Folder, ignored);
}

std::string FirstDifference(std::string_view first, std::string_view second) {
    size_t at = 0;
    while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
    // Starts up to 80 bytes early for context: a difference at 100 shows bytes 20 to 179, one at
    // 30 starts at 0. The start never passes the shorter text's end, so substr cannot throw, even
    // when one text begins the other.
    const size_t from = at < 80 ? 0 : at - 80;
    return fmt::format("at byte {}:\n  {}\n  {}", at, first.substr(from, 160), second.substr(from, 160));
}

// Lists the node, then everything below it, depth first. The root is always there, so MutateJson
// may take a remainder by the list's size. The pointers lead into the tree itself and must not be
// used once a container in it has changed.
void Gather(Json& node, std::vector<Json*>& nodes) {
    nodes.push_back(&node);
    if (node.IsArray()) {
        for (Json& item : node.EditArray()) Gather(item, nodes);
    } else if (node.IsObject()) {
        for (auto& [key, value] : node.EditObject()) Gather(value, nodes);
    }
}

Json EdgeNumber(std::minstd_rand& random) {
    constexpr int64_t Integers[] = {
        0, 1, -1, 2, 255, 65536, INT32_MAX, INT32_MIN, int64_t{1} << 53, INT64_MAX, INT64_MIN};
    constexpr double Reals[] = {0.5, -0.5, 1e-30, 1e30, -1e300, 3.4e38};
    // One draw in three gives a real number, the others an integer.
    if (random() % 3 == 0) return Reals[random() % std::size(Reals)];
    return Integers[random() % std::size(Integers)];
}

} // namespace

std::optional<std::string> MutateJson(std::string_view text, unsigned seed, std::size_t maxSize) {
    Json document;
    try {
        document = Json::Parse(text);
    } catch (const Error&) {
        return std::nullopt;
    }
    std::vector<Json*> nodes;
    Gather(document, nodes);
    // All choices come from this one generator in a fixed order, so the same text and seed give
    // the same result.
    std::minstd_rand random(seed);
    Json& target = *nodes[random() % nodes.size()];
    // A copy of its own: the target is changed in place, and may lie inside the value copied.
    const Json other = Json::Parse(nodes[random() % nodes.size()]->ToText());
    // Some draws change nothing, such as a removal or an insertion aimed at a number; the text is
    // returned all the same.
    switch (random() % 8) {
    case 0: target = Json(); break;
    case 1: target = EdgeNumber(random); break;
    case 2: target = other; break;
    case 3: target = random() % 2 ? Json(JsonArray{}) : Json(JsonObject{}); break;
    // For the bool, true becomes false, while false or a value of another kind becomes true. The
    // string has zero to two letters.
    case 4:
        target =
            random() % 2 ? Json(!(target.IsBool() && target.AsBool())) : Json(std::string(random() % 3, 'x'));
        break;
    case 5:
        if (target.IsObject() && target.AsObject().size() > 0) {
            JsonObject& members = target.EditObject();
            members.Remove(members.Keys()[random() % members.size()]);
        } else if (target.IsArray() && !target.AsArray().empty()) {
            JsonArray& items = target.EditArray();
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(random() % items.size()));
        }
        break;
    case 6:
        if (target.IsObject()) target.EditObject().Set("copy" + std::to_string(random() % 4), other);
        else if (target.IsArray()) target.EditArray().push_back(other);
        break;
    // Adds -2 to 2, so 100 becomes 98 to 102. The remainder is made signed before the subtraction,
    // as 0 - 2 would wrap in the generator's unsigned type. An overflow, as with INT64_MAX + 1, or
    // a target that is no integer gets an edge number.
    default:
        // A number near the one there, as an edit by hand makes.
        if (int64_t near = 0;
            target.IsInteger() &&
            !__builtin_add_overflow(target.AsInteger(), static_cast<int64_t>(random() % 5) - 2, &near))
            target = near;
        else target = EdgeNumber(random);
        break;
    }
    std::string mutated = document.ToText();
    // Too long a text is dropped whole, since cutting it would break the JSON.
    if (mutated.size() > maxSize) return std::nullopt;
    return mutated;
}

void StartGame() {
    Run& game = Current();
    // The game's refusals are the point of the exercise; SALTWAKE_FUZZ_LOG=1 shows them.
    const char* showLog = std::getenv("SALTWAKE_FUZZ_LOG");
    Log::SetConsoleOutput(showLog && std::string_view(showLog) == "1");
    game.Folder = MakeFolder();
    // Registered once the path is stored, since RemoveFolder reads it from the Run.
    std::atexit(&RemoveFolder);
    Files::Write(game.Folder / "content/config.json", Config);

    game.Application.emplace(Engine::ApplicationSettings{
        .Display = Engine::DisplayMode::None,
        .Sound = Engine::SoundMode::None,
        .VirtualFrameTime = 1.0f / 60,
        .ContentRoots = {game.Folder / "content"},
        .UserFolder = game.Folder / "user",
    });
    Game::RegisterGameComponents();
    Game::GameRuntime::Start();
    SceneObject::Create("FrameDriver")->AddComponent<Game::FrameDriver>();
    Scenes::CreateEmpty("Constants");
    Await(AssetManager::Initialize());
    Await(Game::Locale::LoadLocale("en"));
    Configuration::Config::Load("Fuzz");

    game.ShippedGameData = RawNode(Bootstrap::ComposeRepo());
    UseShippedGameData();
    // No sign-in or bootstrap runs here, so what they would leave in GlobalState is set by hand,
    // the flags last, once the game data is ready.
    Game::GlobalState::SetServerKey("fuzz-server-key");
    Game::GlobalState::SetCrucialInitialized(true);
    Game::GlobalState::SetInitialized(true);
}

void UseShippedGameData() {
    UseGameData(Current().ShippedGameData);
}

void UseGameData(RawNode gameData) {
    Game::GlobalState::SetRawNodeRepositories(std::move(gameData));
    // The start-up readies them once; here every input comes with game data of its own.
    FuncUtil::Reset();
    PrepareGameData();
}

// At 1/60 s a frame, the default 600 frames are ten virtual seconds. The end is checked before the
// count, so a future that ends in the 600th step still passes.
void Await(const Ref<Futures::IFuture>& future, int frames) {
    if (!future->IsRun()) future->Run();
    for (int frame = 0; !future->HasEnded(); ++frame) {
        if (frame == frames) Fault(fmt::format("A future has not ended after {} frames", frames));
        Engine::Application::Current().Step();
    }
}

void EndFrame() {
    Engine::Application::Current().Step();
}

void Judge(FunctionRef<void()> run) {
    // The first matching handler wins, so the refusals must stand ahead of std::exception. A Fault
    // inside the run does not come through here, as it aborts instead of throwing.
    try {
        run();
    } catch (const Error& refusal) {
        Log::Info("The game refuses the input: {}", refusal.what());
    } catch (const std::exception& failure) {
        Fault(fmt::format("The game let a {} through: {}", typeid(failure).name(), failure.what()));
    } catch (...) {
        Fault("The game let something that is not an exception through");
    }
}

void Fault(std::string_view what) {
    // Goes straight to stderr, as the log's console output is off by default. The length is passed
    // because a string_view need not end in a zero byte.
    std::fprintf(stderr, "==fuzz== %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

Ref<Player> LoadNewPlayer() {
    PlayerAnswer answer{.Text = Assets::ReadText("_Data/mock/init-data").value()};
    answer.State = Json::Parse(answer.Text);
    answer.ServerTime = Clock::UtcNowMs();
    return LoadPlayer(answer);
}

Encounter& EnterTutorial(Player& player) {
    auto& point = dynamic_cast<EncounterMapPoint&>(
        player.GetChild<MapPointCollection>(BlEntityId::MapPoints)["tutorial"]);
    point.Enter();
    return Deref(point.GetEncounter());
}

std::string SaveInTheTutorial() {
    const Ref<Player> player = LoadNewPlayer();
    // Runs after the returned text is made, so Serialize still sees a live player.
    const ScopeExit destroy([&] { player->Destroy(); });
    EnterTutorial(*player);
    return player->Serialize().ToText();
}

void WriteSeedIfAsked(FunctionRef<std::string()> seed) {
    const char* file = std::getenv("SALTWAKE_FUZZ_WRITE_SEED");
    if (!file) return;
    try {
        Files::Write(file, seed());
    } catch (const std::exception& failure) {
        Fault(fmt::format("The seed cannot be made: {}", failure.what()));
    }
    // Ends the process before any fuzzing, and still runs RemoveFolder.
    std::exit(0);
}

void PlayAndReload(Models::Player& player) {
    player.DoClientShipLogic(/*shipPaused=*/false);
    const int64_t now = player.UtcNow();
    player.UpdateShipBuildings(now);
    player.UpdateNpcs(now);
    player.UpdateHeroes(now);

    // As the offline save writes it, and the next start reads it.
    const std::string saved = player.Serialize().ToText();
    // Built from the parsed text, not from the live player, so that state which the save leaves
    // out is not carried over.
    const auto reloaded = New<Models::Player>(RawNode(Json::Parse(saved)),
                                              Game::GlobalState::RawNodeRepositories(), BL::ContextSession());
    reloaded->Initialize();
    const std::string savedAgain = reloaded->Serialize().ToText();
    reloaded->Destroy();
    if (savedAgain != saved)
        Fault("A saved player saves differently once loaded: " + FirstDifference(saved, savedAgain));
}

std::size_t MutateHalfAsJson(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed,
                             std::size_t head) {
    // The size checks make data[head] readable and keep the subtractions from wrapping. Behind a
    // head the content must open with a brace, which turns other bodies away without a parse; with
    // no head, any text is tried.
    if (seed % 2 == 0 && size > head && maxSize > head && (head == 0 || data[head] == '{')) {
        // Halving turns the even seeds 2, 4, 6 into 1, 2, 3.
        if (const auto mutated = MutateJson(Text(data + head, size - head), seed / 2, maxSize - head)) {
            // Fits, because MutateJson was held to maxSize - head.
            std::memcpy(data + head, mutated->data(), mutated->size());
            return head + mutated->size();
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

} // namespace Saltwake::Fuzz
