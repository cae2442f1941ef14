/*
 * Measures the inventory window in a running game without display or sound: first how long it
 * takes to open, then what a frame costs while its grid scrolls. A fixture starts the runtime,
 * loads the assets, builds a player with a chosen number of items and sets up a canvas, all before
 * timing begins. The benchmarks then open, close and scroll the window through it, and the frames
 * they run go through one method that steps the application and batches the overlay.
 */
#include "Base/Log.h"
#include "Engine/Application.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScrollView.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Curves/FuncUtil.h"
#include "Model/Game.Models/Factories.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "Shell/Game/Common/GUI/CanvasHelper.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/GameRuntime.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Loops/FrameDriver.h"
#include "Shell/Game/Registration.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Registration.h"
#include "World/Game.World/Section/WorldSetup.h"
#include "World/Game.World/UI/Inventory/InventoryWindowUI.h"
#include "tests/Model/Game.Models/Support/ShippedData.h"

#include <benchmark/benchmark.h>

namespace Saltwake::World {
namespace {

/// The game as the inventory finds it in a level: the loops, the texts, the templates and a player who
/// carries `count` pieces of equipment, which do not stack, so that each has a cell of its own.
class CarryingPlayer {
public:
    explicit CarryingPlayer(int count) {
        // Log lines would otherwise mix with the benchmark's own report on the console.
        Log::SetConsoleOutput(false);
        RegisterGameComponents();
        RegisterWorldComponents();
        GameRuntime::Start();
        SceneObject::Create("FrameDriver")->AddComponent<FrameDriver>();
        Scenes::CreateEmpty("Constants");
        Await(AssetManager::Initialize());
        Await(AssetManager::LoadAsset(AudioMixerGroups::MixerAddress));
        Await(Locale::LoadLocale("en"));
        GlobalState::SetCrucialInitialized(true);
        GlobalState::SetInitialized(true);

        // One set of data feeds the curves, the global state, the views and the player, so that
        // they all agree on the same descriptions.
        const RawNode repositories(ShippedData::GameData());
        Factories::Register();
        FuncUtil::Reset();
        FuncUtil::Prepare(repositories.GetNode(BlEntityId::Funcs));
        GlobalState::SetRawNodeRepositories(repositories);
        ViewBag::Init(repositories);
        WorldSetup::BindPresentation(repositories);
        _player = New<Player>(RawNode(ShippedData::NewPlayer()), repositories, ContextSession());
        _player->Initialize();
        GlobalState::SetContext(_player);
        WorldSetup::CreateContainer();

        // The atlases and window prefabs are loaded here, ahead of the timed loops, so that an
        // opening is not charged for these loads.
        for (const char* atlas : {"UIAtlases/UIAtlas0", "UIAtlases/Portraits"})
            Await(AssetManager::LoadAsset(atlas));
        for (const std::string& address : UIRegistry::PrefabPaths("Game.World"))
            Await(AssetManager::LoadAsset(address));
        const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        CanvasHelper::Add("Canvas");
        CanvasHelper::SetCurrentCanvas("Canvas");

        Inventory& bag = Inventory::Of(*_player);
        const std::vector<std::string> kinds{"items.axe1",   "items.cutlass1", "items.bow1",
                                             "items.staff1", "items.coat1",    "items.boots1",
                                             "items.ring1",  "items.necklace1"};
        // The eight kinds are dealt out in turn. With a count of 50, the first two kinds come up
        // seven times and the other six kinds six times.
        for (int i = 0; i < count; ++i) {
            const std::string& kind = kinds[static_cast<size_t>(i) % kinds.size()];
            bag.PutItems(*PathUtil::GetDescription<InventoryItemDescription>(*_player, kind), 1);
        }
    }

    // The UI is dropped first, while the player whose items it shows has not yet been destroyed.
    ~CarryingPlayer() {
        UIManager::Instance().DropAllUI();
        _player->Destroy();
    }

    // Returns after exactly one frame, so timing this call covers both building the window and
    // first showing it.
    Ref<InventoryWindowUI> Open() {
        const Ref<InventoryWindowUI> window = OpenInventoryWindow();
        RunFrame();
        return window;
    }

    // The three frames after the close let work that it leaves for later frames finish before the
    // next opening.
    void Close(const Ref<InventoryWindowUI>& window) {
        UIManager::Instance().CloseWindow(window.Get(), false, true);
        for (int frame = 0; frame < 3; ++frame) RunFrame();
    }

    /// Until the window has shown, as the player waits for it.
    void Settle() {
        for (int frame = 0; frame < 40; ++frame) RunFrame();
    }

    /// All that a frame asks of the main thread, rasterising aside.
    void RunFrame() {
        // The application has no display, so the overlay is gathered by hand into the fixture's
        // own batcher, over an area of the design resolution. This keeps the cost of building the
        // UI's geometry in the measured frame.
        _application.Step();
        _batcher.Begin({{0, 0}, CanvasScaler::DesignResolution});
        Graphics::Instance().Overlay(_batcher);
    }

private:
    // Starts the future if nobody has, then steps the application until it ends, since loading may
    // need frames to advance. The bound turns a load that never ends into an exception instead of
    // a hang.
    void Await(const Ref<IFuture>& future) {
        if (!future->IsRun()) future->Run();
        for (int frame = 0; !future->HasEnded(); ++frame) {
            if (frame > 100000) throw InvalidOperationError("The set-up waited in vain");
            _application.Step();
        }
    }

    // Declared first, so it is built before the player and the batcher and destroyed after them.
    Application _application{{.Display = DisplayMode::None, .Sound = SoundMode::None}};
    Ref<Player> _player;
    Batcher _batcher;
};

/// From the tap on the inventory's button to its first frame on screen.
void OpeningTheInventoryWith(benchmark::State& state) {
    CarryingPlayer game(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const Ref<InventoryWindowUI> window = game.Open();
        // Only the opening is timed; the check and the close run with the clock stopped.
        state.PauseTiming();
        // The crew's own gear is there too.
        if (window->Items().At(ItemCategory::Equipment).size() < static_cast<size_t>(state.range(0))) {
            // Reporting the error does not leave a range-based benchmark loop by itself, so the
            // break has to follow.
            state.SkipWithError("the window shows fewer cells than items");
            break;
        }
        game.Close(window);
        state.ResumeTiming();
    }
}
BENCHMARK(OpeningTheInventoryWith)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(20);

/// A frame while the player drags the open inventory's grid up and down.
void FrameOfScrollingTheInventoryWith(benchmark::State& state) {
    CarryingPlayer game(static_cast<int>(state.range(0)));
    const Ref<InventoryWindowUI> window = game.Open();
    // Lets the window finish showing, so that the timed frames hold scrolling and not the rest of
    // the opening.
    game.Settle();
    ScrollView& grid =
        *window->GetSceneObject().Find("Frame/Body/Columns/Grid/Items")->GetComponent<ScrollView>();
    float position = 0;
    for (auto _ : state) {
        // Each frame moves the grid by a hundredth of its range, and on reaching 1 the position
        // wraps to 0, so a full pass takes about a hundred frames.
        position = Math::Repeat(position + 0.01f, 1);
        grid.SetNormalizedPosition({0, position});
        game.RunFrame();
    }
}
BENCHMARK(FrameOfScrollingTheInventoryWith)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Saltwake::World
