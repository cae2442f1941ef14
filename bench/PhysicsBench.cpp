/*
 * Measures ray queries against a crowded physics scene, first with nothing moving and then with
 * one collider shifted before each query. Both benchmarks build the same level of random
 * obstacles, and they draw their rays and steps from that level's generator, so the cost of those
 * draws is part of the time.
 */
#include "Engine/Application.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneObject.h"

#include <benchmark/benchmark.h>
#include <random>

namespace Saltwake::Engine {
namespace {

/// 5,000 boxes and circles on two layers, strewn over a level of 500 by 100 units.
class CrowdedLevel {
public:
    CrowdedLevel() {
        // Odd and even indices go to different layers, 2,500 each. Every fifth object is a circle,
        // which makes 1,000 circles and 4,000 boxes.
        for (int i = 0; i < 5000; ++i) {
            const Ref<SceneObject> object = _objects.emplace_back(SceneObject::Create("Obstacle"));
            object->SetPosition({RandomPlace(), 0});
            object->SetLayer(i % 2);
            if (i % 5 == 0) object->AddComponent<CircleCollider>();
            else object->AddComponent<BoxCollider>().SetSize({Between(0.5f, 4), Between(0.5f, 2)});
        }
        // One step before timing, so that first-frame work for the new objects stays out of the
        // results.
        _application.Step();
    }

    SceneObject& Obstacle(size_t index) const { return *_objects[index]; }
    Vector2 RandomPlace() { return {Between(0, 500), Between(0, 100)}; }
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(_random); }

private:
    Application _application{{.Display = DisplayMode::None, .Sound = SoundMode::None}};
    // The fixed seed gives each run the same level and the same sequence of queries.
    std::minstd_rand _random{1};
    std::vector<Ref<SceneObject>> _objects;
};

/// The argument is the ray's length.
void RayAmong5000Colliders(benchmark::State& state) {
    CrowdedLevel level;
    for (auto _ : state) {
        const Vector2 direction{level.Between(-1, 1), level.Between(-1, 1)};
        benchmark::DoNotOptimize(
            Physics::Raycast(level.RandomPlace(), direction, static_cast<float>(state.range(0)), 1u));
    }
}
BENCHMARK(RayAmong5000Colliders)->Arg(1)->Arg(10)->Arg(100);

/// As a character does: a step, and a probe that has to see it.
void MoveAndRayAmong5000Colliders(benchmark::State& state) {
    CrowdedLevel level;
    std::array<RayHit, 128> buffer;
    for (size_t turn = 0; auto _ : state) {
        // The first 200 obstacles take turns, so successive iterations move different colliders.
        SceneObject& walker = level.Obstacle(turn++ % 200);
        walker.SetPosition(walker.Position() + Vector3(level.Between(-0.05f, 0.05f), 0, 0));
        benchmark::DoNotOptimize(Physics::RaycastAll(walker.Position(), {0, -1}, 2, 1u, buffer));
    }
}
BENCHMARK(MoveAndRayAmong5000Colliders);

} // namespace
} // namespace Saltwake::Engine
