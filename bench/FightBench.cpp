#include "Base/Json.h"
#include "Base/UnsavedRandom.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Texture.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Projectiles/MovingBehaviourDescription.h"
#include "Model/Game.Models/Projectiles/ProjectileDescription.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/JsonRawNode/RawNode.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/GameLayers.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "World/Game.World/Characters/CharacterFactory.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/Projectiles/MoveBehaviours.h"
#include "World/Game.World/Projectiles/ProjectileView.h"
#include "World/Game.World/Utils/GetResourcesUtil.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldEncounter/EncounterView.h"
#include "World/Game.WorldEncounter/Rooms/RoomView.h"
#include "World/Game.WorldEncounter/WorldEncounterSection.h"
#include "bench/Support/BenchGame.h"

#include <cstdlib>
#include <fstream>
#include <optional>

namespace Saltwake::Benchmarks {
namespace {

using namespace World;

/// The first room of the lighthouse's encounter with the party of three, `enemies` enemies of five kinds
/// about it and `projectiles` shots in flight, kept so: the hurt are healed, the fallen replaced, and each
/// shot that ends is fired again. The HUD is up, the screen is 1280x720, every frame is drawn, and the game's
/// clock moves a sixtieth of a second a frame.
class ReferenceFight {
public:
    static constexpr std::string_view EnemyKinds[] = {"deckhand", "harpooner", "bulwark", "skitter",
                                                      "gloomgull"};
    static constexpr std::string_view EnemyShots[] = {"harpoon", "spit", "knell", "splinter"};
    static constexpr std::string_view HeroShots[] = {"arrow", "orb", "waterBolt", "rivet"};

    ReferenceFight(BenchGame& game, int enemies, int projectiles) : _game(game), _projectiles(projectiles) {
        // The ship lies at the lighthouse, and the player has chosen to go ashore.
        _game.WriteSave(BenchGame::SavedPlayer(R"({"traveling": {"x": 26.5, "y": 34.5}})").ToText());
        _game.LaunchGame();
        if (!_game.FramesUntil([] { return GlobalState::Initialized(); })) return;
        Player& player = _game.GetPlayer();
        EnterMapPointCommand::Create(
            player.GetChild<MapPointCollection>(BlEntityId::MapPoints)["lighthouse"]);
        if (!_game.TapBegin() || !_game.FramesUntilSection(SectionName::Encounter)) return;
        _level = Locator::Resolve<WorldLevelData>();
        _centre = Deref(_level->Hero()).View()->Position();
        const auto* section = dynamic_cast<const WorldEncounter::WorldEncounterSection*>(
            &ActiveSections::GetSection(SectionName::Encounter));
        EncounterRoom* first =
            Deref(player.GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter).Current()).CurrentRoom();
        _room = Deref(Deref(Deref(section).View()).Rooms().Find(Ref<EncounterRoom>(first)))->GetRect();
        for (const std::string_view kind : EnemyKinds) _enemyKinds.emplace_back(kind);
        SpawnEnemies(enemies);
        // Each shot flies straight for a while, slowly enough to cross a good part of the room.
        _flight = MovingBehaviourDescriptionFactory::Create(
            RawNode(Json::Parse(R"({"type": "Linear", "startSpeed": 5, "lifeTime": 2.5})")));
        for (int frame = 0; frame < 60; ++frame) _game.Frame(); // lets them land and find the party
    }

    bool Failed() const { return _game.Failed() || !_level; }

    /// The living among those that the fight keeps up, wherever they have gone: the room's own and those
    /// that it placed, each fallen one in the place of the one that replaced it.
    int KeptEnemies() const {
        return static_cast<int>(
            std::ranges::count_if(_kept, [](ICharacter* enemy) { return !enemy->IsDead(); }));
    }

    int Projectiles() const { return static_cast<int>(_flying.size()); }

    /// The living among those that it keeps that have got out of the room, as one does that walks through
    /// a wall and falls: it goes on falling, and the fight has that many fewer on show than it says.
    int Strays() const {
        return static_cast<int>(std::ranges::count_if(_kept, [this](ICharacter* enemy) {
            const CharacterView* view = enemy->IsDead() ? nullptr : _level->FindCharacterView(*enemy);
            return view && view->View() && !_room.Contains(Vector2(view->View()->Position()));
        }));
    }

    /// What the fight needs between two frames of the game: shots for those that ended, health for the
    /// fallen.
    void KeepUp() {
        std::erase_if(_flying, [](const Ref<ProjectileView>& shot) {
            return !shot->GetSceneObject() || !shot->MovingBehaviour();
        });
        while (Projectiles() < _projectiles) Fire();
        if (++_frame % 4 == 0) Heal();
    }

private:
    /// Those of the room about the party; the other rooms' wait where they stand.
    bool IsAboutParty(const CharacterView& enemy) const {
        const Vector3 at = enemy.View()->Position();
        return std::abs(at.x - _centre.x) < 12 && std::abs(at.y - _centre.y) < 7;
    }

    void SpawnEnemies(int count) {
        for (const auto& [model, view] : _level->Enemies) {
            if (!model->IsDead() && view->View() && IsAboutParty(*view)) _kept.push_back(model);
        }
        Player& player = _game.GetPlayer();
        std::vector<Enemy*> models;
        for (auto index = std::ssize(_kept); index < count; ++index) {
            const std::string& kind = _enemyKinds[static_cast<size_t>(index) % _enemyKinds.size()];
            models.push_back(&player.GetChild<EnemyCollection>(BlEntityId::Enemies)[kind].AddChild());
        }
        for (const std::string& address : GetResourcesUtil::GetEnemyResources(models)) {
            const Ref<IFuture> load = AssetManager::LoadAsset(address)->Run();
            _game.FramesUntil([&] { return load->HasEnded(); });
        }
        for (const auto& [model, view] : _level->Enemies) {
            if (!model->IsDead()) _shooters.push_back(model);
        }
        _shooters.insert(_shooters.end(), models.begin(), models.end());
        _kept.insert(_kept.end(), models.begin(), models.end());
        for (Enemy* model : models) Place(*model);
    }

    /// Stands an enemy by the party: on either side in turn, twelve to a row, each row a little higher. The
    /// room's left wall stands nearer the party than a row reaches, and the floor rises in steps toward it:
    /// the row closes up on a side so that its last stands clear of the wall, and one whose place lies in
    /// a step stands on it instead. An enemy stood in the rock would walk out of it through the wall behind
    /// and fall out of the room.
    void Place(Enemy& model) {
        const size_t index = _placed++;
        const float side = index % 2 == 0 ? 1.0f : -1.0f;
        const float offset = 2.5f + static_cast<float>(index % 12) * 0.6f;
        const float room =
            side > 0 ? _room.max.x - WallWidth - _centre.x : _centre.x - _room.min.x - WallWidth;
        const float fit = std::min(1.0f, (room - Body.x) / Reach);
        Vector3 at = _centre + Vector3(side * offset * fit, 1.5f + static_cast<float>(index / 12) * 0.3f, 0);
        while (InRock(at) && at.y < _centre.y + 10) at.y += 0.25f;
        const Ref<CharacterView> enemy = CharacterFactory::CreateEnemy(model, at, _ordering);
        _ordering += enemy->View()->SortingOrderLimit;
        _level->Enemies.Add(&model, enemy);
        enemy->SetActive(true);
    }

    /// Whether an enemy whose feet stood there would stand in the rock.
    static bool InRock(Vector3 feet) {
        return !Physics::OverlapBox({feet.x, feet.y + Body.y / 2 + 0.05f}, Body, 0,
                                    ColliderFilter::WithoutTriggers(GroundMask))
                    .empty();
    }

    /// A fresh enemy in the place of each shooter that fell: the healing comes every fourth frame, and a hit
    /// can fell an enemy between two. Every kind was loaded when the fight began, so nothing waits here.
    void ReplaceFallen() {
        Player& player = _game.GetPlayer();
        for (ICharacter*& shooter : _shooters) {
            if (!shooter->IsDead()) continue;
            const std::string& kind = _enemyKinds[_replaced++ % _enemyKinds.size()];
            Enemy& fresh = player.GetChild<EnemyCollection>(BlEntityId::Enemies)[kind].AddChild();
            Place(fresh);
            std::ranges::replace(_kept, shooter, &fresh);
            shooter = &fresh;
        }
    }

    void Fire() {
        const bool byHero = _shot++ % 3 == 0;
        ICharacter* owner = nullptr;
        std::string_view kind;
        if (byHero) {
            owner = &Deref(_level->Hero()).Model();
            kind = HeroShots[_shot % std::size(HeroShots)];
        } else {
            owner = _shooters[static_cast<size_t>(_shot) % _shooters.size()];
            kind = EnemyShots[_shot % std::size(EnemyShots)];
        }
        const auto& projectile = *PathUtil::GetDescription<ProjectileDescription>(
            _game.GetPlayer(), "projectiles." + std::string(kind));
        const Vector3 from =
            _centre + Vector3(UnsavedRandom::Range(-8.0f, 8.0f), UnsavedRandom::Range(0.5f, 4.5f), 0);
        const auto shot =
            New<ProjectileView>(*owner, from, UnsavedRandom::Range(0.0f, 360.0f), projectile, *_flight);
        shot->Create();
        _flying.push_back(shot);
    }

    void Heal() {
        for (const auto& [model, view] : _level->HeroParty->Heroes()) model->ChangeHealth(model->MaxHealth());
        for (const auto& [model, view] : _level->Enemies) {
            if (!model->IsDead()) model->ChangeHealth(model->MaxHealth());
        }
        ReplaceFallen();
    }

    /// The widest and tallest of the kinds, with room to spare; the farthest that a row reaches from the
    /// party; the rock that rings every room.
    static constexpr Vector2 Body{1.4f, 2};
    static constexpr float Reach = 2.5f + 11 * 0.6f;
    static constexpr float WallWidth = 1;
    static constexpr uint32_t GroundMask = LayerUtil::GetLayerMask(GameLayers::Ground);

    BenchGame& _game;
    int _projectiles;
    Ref<WorldLevelData> _level;
    Vector3 _centre;
    /// The room about the party, its walls and all.
    Bounds _room;
    std::vector<std::string> _enemyKinds;
    Ref<MovingBehaviourDescription> _flight;
    std::vector<Ref<ProjectileView>> _flying;
    /// Every living enemy of the level, the other rooms' too.
    std::vector<ICharacter*> _shooters;
    std::vector<ICharacter*> _kept;
    int _shot = 0;
    int _frame = 0;
    size_t _placed = 0;
    size_t _replaced = 0;
    int _ordering = 20000;
};

/// Keeps what each draw call of the measured frames drew with and where, and writes it to a file, one call a
/// line, so that what divides a frame into its calls can be read off: every frame of more than `Over` calls
/// as it ends, and at the close the frame with the most. Recording costs time, so a run that writes them is
/// not one to time.
class DrawCallLog {
public:
    DrawCallLog(const std::string& file, std::optional<int> over)
        : _out(file), _over(over), _gpu(Deref(Graphics::Instance().GetGpu())) {}

    void BeginFrame() {
        _calls.clear();
        _gpu.Recording = &_calls;
    }

    void EndFrame() {
        _gpu.Recording = nullptr;
        if (_over && std::ssize(_calls) > *_over) {
            _out << fmt::format("# frame {}: {} calls\n", _frame, _calls.size());
            WriteFrame(_calls);
        }
        if (_calls.size() > _most.size()) {
            _most = _calls;
            _mostFrame = _frame;
        }
        ++_frame;
    }

    void WriteMost() {
        _out << fmt::format("# frame {}, the most of {}: {} calls\n", _mostFrame, _frame, _most.size());
        WriteFrame(_most);
    }

private:
    void WriteFrame(const std::vector<DrawCallRecord>& calls) {
        for (const DrawCallRecord& call : calls) {
            _out << fmt::format(
                "{:<40} {:<24} pass {} mask {} {} quads {:>4}  [{:.1f}, {:.1f}] to [{:.1f}, {:.1f}]\n",
                call.Picture, call.Look, call.Pass, static_cast<int>(call.Mask),
                call.Clipped ? "clipped" : "       ", call.Quads, call.Area.min.x, call.Area.min.y,
                call.Area.max.x, call.Area.max.y);
        }
    }

    std::ofstream _out;
    std::optional<int> _over;
    Gpu& _gpu;
    std::vector<DrawCallRecord> _calls;
    std::vector<DrawCallRecord> _most;
    int _frame = 0;
    int _mostFrame = 0;
};

/// Writes every texture alive, with what it holds in main memory and on the card and how many frames ago
/// it was last drawn with, the largest first.
void WriteTextures(const std::string& file) {
    std::vector<TextureHolding> holdings = Texture::Holdings();
    std::ranges::stable_sort(holdings, std::greater<>(),
                             [](const TextureHolding& held) { return held.MainBytes + held.CardBytes; });
    std::ofstream out(file);
    constexpr double MiB = 1024.0 * 1024.0;
    double main = 0;
    double card = 0;
    for (const TextureHolding& held : holdings) {
        main += static_cast<double>(held.MainBytes) / MiB;
        card += static_cast<double>(held.CardBytes) / MiB;
        const std::string age =
            held.LastBound < 0 ? "never" : fmt::format("{} frames ago", Texture::Frame() - held.LastBound);
        out << fmt::format("{:<48} {:>5}x{:<5} main {:6.2f} MiB  card {:6.2f} MiB  drawn {}\n",
                           held.File.empty() ? "(made in memory)" : held.File, held.Width, held.Height,
                           static_cast<double>(held.MainBytes) / MiB,
                           static_cast<double>(held.CardBytes) / MiB, age);
    }
    out << fmt::format("{} textures: {:.2f} MiB in main memory, {:.2f} MiB on the card\n", holdings.size(),
                       main, card);
}

/// Main-thread time of each frame, drawn through the software driver on the drawing thread, whose rasterising
/// runs on threads of its own (LP_NUM_THREADS); the drawing thread's own time a frame, and the two together;
/// frames a second on the wall clock; the draw calls of a frame; and the most
/// memory that the process held. The budgets: 1.4 ms median and 4 ms at the 99th percentile for 20 enemies
/// and 100 shots, at most twelve times that for ten times as many; 60 draw calls; 60 frames a second; 180
/// MiB.
void ReferenceFightFrames(benchmark::State& state) {
    // The same fight in every run, so that two runs differ by the machine and the code alone.
    UnsavedRandom::Seed(12345);
    BenchGame game;
    ReferenceFight fight(game, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (fight.Failed()) return (void)StopOnProblem(state, game);
    for (int frame = 0; frame < 120; ++frame) {
        fight.KeepUp();
        game.Frame();
    }
    const double residentBefore = ResidentMiB("VmRSS");
    const std::int64_t decodesBefore = Texture::MainThreadDecodes();
    std::vector<double> mainThread;
    std::vector<double> drawing;
    std::vector<double> withDriver;
    std::vector<double> wall;
    std::vector<double> drawCalls;
    std::optional<DrawCallLog> log;
    if (const char* file = std::getenv("SALTWAKE_DRAW_CALLS")) {
        const char* over = std::getenv("SALTWAKE_DRAW_CALLS_OVER");
        log.emplace(file, over ? std::optional(std::stoi(over)) : std::nullopt);
    }
    for (auto _ : state) {
        if (log) log->BeginFrame();
        const Stopwatch stopwatch;
        const double before = ThreadSeconds();
        fight.KeepUp();
        game.Frame();
        const double spent = ThreadSeconds() - before;
        const FrameStatistics drawn = Graphics::Instance().Statistics();
        state.SetIterationTime(spent);
        mainThread.push_back(spent * 1000);
        drawing.push_back(drawn.DrawingSeconds * 1000);
        withDriver.push_back((spent + drawn.DrawingSeconds) * 1000);
        wall.push_back(stopwatch.Seconds());
        drawCalls.push_back(drawn.DrawCalls);
        if (log) log->EndFrame();
        if (StopOnProblem(state, game)) return;
    }
    state.counters["rssGrowth_MiB"] = ResidentMiB("VmRSS") - residentBefore;
    if (log) log->WriteMost();
    if (const char* file = std::getenv("SALTWAKE_TEXTURES")) WriteTextures(file);
    // The same frames without drawing: what the game's own update costs.
    std::vector<double> updating;
    for (int frame = 0; frame < 300; ++frame) {
        const double before = ThreadSeconds();
        fight.KeepUp();
        game.Frame(/*drawing=*/false);
        updating.push_back((ThreadSeconds() - before) * 1000);
    }
    state.counters["updateMedian_ms"] = Percentile(updating, 0.5);
    state.counters["updateP99_ms"] = Percentile(updating, 0.99);
    double wallSum = 0;
    for (const double seconds : wall) wallSum += seconds;
    state.counters["median_ms"] = Percentile(mainThread, 0.5);
    state.counters["p99_ms"] = Percentile(mainThread, 0.99);
    state.counters["drawingMedian_ms"] = Percentile(drawing, 0.5);
    state.counters["withDriverMedian_ms"] = Percentile(withDriver, 0.5);
    state.counters["withDriverP99_ms"] = Percentile(withDriver, 0.99);
    state.counters["drawCalls"] = Percentile(drawCalls, 0.5);
    state.counters["drawCallsMax"] = Percentile(drawCalls, 1);
    state.counters["fps"] = static_cast<double>(wall.size()) / wallSum;
    state.counters["peakRss_MiB"] = PeakResidentMiB();
    state.counters["mainThreadDecodes"] = static_cast<double>(Texture::MainThreadDecodes() - decodesBefore);
    state.counters["rssAnon_MiB"] = ResidentMiB("RssAnon");
    state.counters["rssFile_MiB"] = ResidentMiB("RssFile");
    state.counters["enemies"] = fight.KeptEnemies();
    state.counters["projectiles"] = fight.Projectiles();
    game.Screenshot(fmt::format("bench/ReferenceFight-{}-{}", state.range(0), state.range(1)));
    // A fight whose enemies fell out of the room is not the one that the budget names.
    if (const int strays = fight.Strays())
        state.SkipWithError(fmt::format("{} of the enemies got out of the room", strays).c_str());
    game.Quit();
}
BENCHMARK(ReferenceFightFrames)
    ->ArgNames({"enemies", "projectiles"})
    ->Args({20, 100})
    ->Args({200, 1000})
    ->Iterations(600)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Saltwake::Benchmarks
