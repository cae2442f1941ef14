/*
 * Measures rendering offscreen at several depths: the engine's own sorting and batching, whole
 * frames through the driver, full-screen layers with lights, and a complete backdrop. Each
 * benchmark creates the application first and then its scene, and only the repeated frame work is
 * inside the loop. The two sprite benchmarks share one swarm, so their times can be compared to
 * see what the rest of a frame adds.
 */
#include "Engine/Application.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"

#include <benchmark/benchmark.h>

namespace Saltwake::Engine {
namespace {

const ApplicationSettings Offscreen{
    .Display = DisplayMode::Offscreen, .Sound = SoundMode::None, .VirtualFrameTime = 1.0f / 60};

/// Small sprites of one atlas, in several orders, circling within a camera's view.
class Swarm {
public:
    explicit Swarm(int64_t count) {
        _camera = &SceneObject::Create("Camera")->AddComponent<Camera>();
        const auto atlas = Assets::Load<SpriteAtlas>("VFX/Shapes");
        const Ref<Sprite> sprites[] = {atlas->Find("Dot"), atlas->Find("Star"), atlas->Find("Shard")};
        for (int index = 0; index < count; ++index) {
            const auto object = SceneObject::Create("Sprite", _root);
            // A grid of 125 sprites to a row; the integer division gives the row. Index 130 is
            // column 5 of row 1, at x = 5 * 0.14 - 9 = -8.3 and y = 0.12 - 5 = -4.88. With 10,000
            // sprites there are 80 rows, and the top one lies at y = 4.48.
            object->SetLocalPosition({index % 125 * 0.14 - 9, index / 125 * 0.12 - 5, 0});
            object->SetLocalScale(Vector3(0.1f));
            SpriteRenderer& renderer = object->AddComponent<SpriteRenderer>();
            // Three sprites against seven sorting orders give 21 combinations, and neighbours
            // differ in both, so creation order is not drawing order and the sort has work to do.
            renderer.SetSprite(sprites[index % 3]);
            renderer.SetSortingOrder(index % 7);
        }
    }

    void Move() {
        // The heading turns by 10 on each call while the step stays short, so the sprites go round
        // near their places and do not drift out of view however long the benchmark runs.
        const Vector3 step(Math::DirectionOf(_heading += 10) * 0.01f, 0);
        for (const auto& object : _root->Children()) object->SetLocalPosition(object->LocalPosition() + step);
    }

    Bounds View() const { return _camera->WorldBounds(); }

private:
    // Initialised before the constructor's body runs, which hangs each sprite under it.
    Ref<SceneObject> _root = SceneObject::Create("Swarm");
    Ref<Camera> _camera;
    float _heading = 0;
};

/// All the engine's own work for a frame: moving, sorting, culling and filling the vertex buffer.
void MovingSprites(benchmark::State& state) {
    const Application application(Offscreen);
    Swarm swarm(state.range(0));
    RenderList& renderers = Graphics::Instance().GetStage().Renderers;
    Batcher batcher;
    for (auto _ : state) {
        swarm.Move();
        renderers.Sort();
        batcher.Begin(swarm.View());
        // A mask with all bits set, so that it filters out no layer.
        renderers.Draw(batcher, ~0u);
        benchmark::DoNotOptimize(batcher.Vertices().data());
    }
    // The loop fills a batcher of its own and never steps the application, so the screenshot comes
    // before the statistics are read, to give them a drawn frame to describe.
    Graphics::Instance().Screenshot();
    state.counters["drawCalls"] = Graphics::Instance().Statistics().DrawCalls;
    state.counters["quads"] = Graphics::Instance().Statistics().Quads;
}
BENCHMARK(MovingSprites)->Arg(10'000)->Unit(benchmark::kMicrosecond);

/// The same as whole frames. A software driver shades vertices and sets up triangles on the
/// calling thread, so there this mostly measures the driver.
void MovingSpritesThroughTheDriver(benchmark::State& state) {
    Application application(Offscreen);
    Swarm swarm(state.range(0));
    for (auto _ : state) {
        swarm.Move();
        application.Step();
    }
}
BENCHMARK(MovingSpritesThroughTheDriver)->Arg(10'000)->Unit(benchmark::kMicrosecond);

/// What covering the screen costs, in processor time of all threads.
void FullScreenLayers(benchmark::State& state) {
    Application application(Offscreen);
    SceneObject::Create("Camera")->AddComponent<Camera>();
    for (int64_t layer = 0; layer < state.range(0); ++layer) {
        SpriteRenderer& renderer = SceneObject::Create("Layer")->AddComponent<SpriteRenderer>();
        renderer.SetSprite(Assets::Load<Sprite>("VFX/Shapes#Glow"));
        // 20 by 11.25 has the 16:9 shape of a wide screen.
        renderer.SetSize({20, 11.25f});
    }
    for (int64_t lamp = 0; lamp < state.range(1); ++lamp) SceneObject::Create("Lamp")->AddComponent<Light>();
    for (auto _ : state) application.Step();
}
// The empty scene is the baseline. The second case less the first gives the cost of four layers,
// and the third less the second that of eight lamps over them.
BENCHMARK(FullScreenLayers)
    ->ArgNames({"layers", "lamps"})
    ->Args({0, 0})
    ->Args({4, 0})
    ->Args({4, 8})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

/// The same for a whole backdrop.
void CoastBackdrop(benchmark::State& state) {
    Application application(Offscreen);
    SceneObject::Create("Camera")->AddComponent<Camera>();
    Assets::Load<Template>("Backdrops/DuskCoast")->Instantiate();
    for (auto _ : state) application.Step();
    // Read after the loop, so the count belongs to the last frame drawn and is not a sum over the
    // run.
    state.counters["drawCalls"] = Graphics::Instance().Statistics().DrawCalls;
}
BENCHMARK(CoastBackdrop)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Saltwake::Engine
