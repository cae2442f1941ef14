/*
 * Times three costs of the scene engine with no display and no sound: moving objects, stepping a
 * frame past idle components, and copying and destroying a tree. Each benchmark starts its
 * Application before it builds the tree, so the tree's reference is dropped first at the end, and
 * the building stays outside the timed loop.
 */
#include "Engine/Application.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"

#include <benchmark/benchmark.h>

namespace Saltwake::Engine {
namespace {

const ApplicationSettings Headless{
    .Display = DisplayMode::None, .Sound = SoundMode::None, .VirtualFrameTime = 1.0f / 60};

struct Label : Component {
    std::string Caption = "Harbour master";
    Color Tint;
    float Size = 18;
    Weak<SceneObject> Anchor;

    void Describe(Fields& fields) override {
        fields.Optional("Caption", Caption);
        fields.Optional("Tint", Tint);
        fields.Optional("Size", Size);
        fields.Optional("Anchor", Anchor);
    }
};

Ref<SceneObject> MakeLabels(int64_t count) {
    Ref<SceneObject> root = SceneObject::Create("Root");
    for (int64_t i = 0; i < count; ++i)
        SceneObject::Create("Label", root)->AddComponent<Label>().Anchor = root;
    return root;
}

void MoveObjects(benchmark::State& state) {
    const Application application(Headless);
    const auto root = MakeLabels(state.range(0));
    for (auto _ : state) {
        for (const auto& object : root->Children()) {
            object->SetLocalPosition(object->LocalPosition() + Vector3(0.01f, 0, 0));
            // The transform is read after each move, so work put off until a reader asks for it is
            // counted too.
            benchmark::DoNotOptimize(&object->WorldTransform());
        }
    }
}
BENCHMARK(MoveObjects)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void FrameWithIdleComponents(benchmark::State& state) {
    Application application(Headless);
    const auto root = MakeLabels(state.range(0));
    for (auto _ : state) application.Step();
}
// With 0 there is only the root, so the difference between the two results is the cost of 10,000
// labels: 500 µs more would be 50 ns for each.
BENCHMARK(FrameWithIdleComponents)->Arg(0)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void InstantiateAndDestroy(benchmark::State& state) {
    const Application application(Headless);
    const auto original = MakeLabels(state.range(0));
    for (auto _ : state) {
        Instantiate(*original)->DestroyNow();
        Object::Collect();
    }
}
BENCHMARK(InstantiateAndDestroy)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Saltwake::Engine
