/*
 * Exercises particle emission, bounds, threading and drawing at three levels. Emitters spawned
 * from JSON are stepped through frames and judged by their particle counts and playing state. Bare
 * clouds are played, updated and drawn into a batcher by hand, so that their vertices can be
 * inspected. The drawn tests step an emitter and then sample pixels of the screen. The threading
 * test joins the first two: a hand-stepped cloud repeats, in the same order, what a component did
 * to a live emitter in mid-frame, and the two must agree bit for bit.
 */
#include "Engine/Render/Batcher.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Scene/FieldBinding.h"
#include "tests/Engine/Render/RenderTest.h"

#include <array>
#include <bit>
#include <functional>

namespace Saltwake::Engine {
namespace {

using Particles = EngineTest;
using DrawnParticles = RenderTest;
using ParticleThreads = EngineTest;

TEST_F(Particles, StopEndsEmissionAndLetsTheLivingFinishAlsoInChildren) {
    const auto root = Spawn(
        R"({"ParticleEmitter": {"Rate": 30, "Lifetime": 0.5}, "+Smoke": {"ParticleEmitter": {"Rate": 30, "Lifetime": 1}}})");
    ParticleEmitter* emitter = root->GetComponent<ParticleEmitter>();
    StepSeconds(1);
    // At 30 a second and half a second of life, 30 * 0.5 = 15 are alive once births and deaths
    // balance.
    EXPECT_NEAR(emitter->ParticleCount(), 15, 1);

    emitter->Stop();
    EXPECT_FALSE(emitter->IsPlaying());
    StepSeconds(0.7f);
    EXPECT_EQ(emitter->ParticleCount(), 0);
    // The root's own particles are gone after 0.5 s, but the last of Smoke's live for a full
    // second. The emitter counts as stopped only once its children are empty too, which 0.7 + 0.4
    // = 1.1 s allows.
    EXPECT_FALSE(emitter->IsStopped());
    StepSeconds(0.4f);
    EXPECT_TRUE(emitter->IsStopped());

    emitter->Play();
    StepSeconds(0.5f);
    // Playing the root has started the child again as well: 30 * 0.5 s gives 15, none of them old
    // enough to die.
    EXPECT_NEAR(root->Find("Smoke")->GetComponent<ParticleEmitter>()->ParticleCount(), 15, 1);
}

TEST_F(Particles, ABurstEndsByItselfAndComesAgainOnPlayOrActivation) {
    const auto root = Spawn(R"({"ParticleEmitter": {"Burst": 5, "Lifetime": 0.5, "MaxParticles": 8}})");
    ParticleEmitter* emitter = root->GetComponent<ParticleEmitter>();
    EXPECT_TRUE(emitter->IsPlaying());
    Step(3);
    EXPECT_EQ(emitter->ParticleCount(), 5);
    emitter->Play();
    Step();
    // Play adds a second burst to the living ones instead of replacing them: 5 + 5 = 10, held to 8
    // by MaxParticles.
    EXPECT_EQ(emitter->ParticleCount(), 8);

    // Unlike Play, a new activation drops what was alive, so the count below is one fresh burst of
    // 5 and not 8 again.
    root->SetActive(false);
    root->SetActive(true);
    Step();
    EXPECT_EQ(emitter->ParticleCount(), 5);
    StepSeconds(0.6f);
    EXPECT_TRUE(emitter->IsStopped());
    // A stopped emitter waits for a play, however long.
    Step(3);
    emitter->Play();
    Step();
    EXPECT_EQ(emitter->ParticleCount(), 5);
}

TEST_F(Particles, EmitAsTheirTimingSays) {
    // With a lifetime of 3 s nothing dies during the second. The delay leaves 20 * 0.5 = 10, the
    // duration 20 * 0.25 = 5, and the bursts fall at 0, 0.4 and 0.8 s for 3 * 4 = 12. Prewarming
    // starts from the full 20 * 3 = 60. The last row depends on the movement in the loop: 59 moves
    // of 0.1 are 5.9 units, or about 30 particles at 5 a unit.
    const std::pair<const char*, int> countsAfterOneSecond[] = {{R"("Rate": 20, "Delay": 0.5)", 10},
                                                                {R"("Rate": 20, "Duration": 0.25)", 5},
                                                                {R"("Rate": 20, "Prewarm": true)", 60},
                                                                {R"("Burst": 4, "BurstInterval": 0.4)", 12},
                                                                {R"("RatePerUnit": 5)", 30}};
    for (const auto& [timing, count] : countsAfterOneSecond) {
        const auto root = Spawn(fmt::format(R"({{"ParticleEmitter": {{"Lifetime": 3, {}}}}})", timing));
        for (int frame = 0; frame < 60; ++frame) {
            root->SetPosition({frame / 10.0, 0, 0});
            Step();
        }
        EXPECT_NEAR(root->GetComponent<ParticleEmitter>()->ParticleCount(), count, 2) << timing;
    }
}

TEST(ParticleClouds, KeepTheirBoundsCloseAboutEveryQuadAsTheyMoveAndShed) {
    for (const bool worldSpace : {true, false}) {
        ParticleCloud cloud;
        ParticleSettings& settings = cloud.Settings;
        settings.Rate = 40;
        settings.Burst = 5;
        settings.BurstInterval = 0.5f;
        settings.Lifetime = {0.2f, 1};
        settings.Speed = {1, 4};
        settings.Gravity = {0, -6};
        settings.Size = {0.1f, 0.3f};
        settings.WorldSpace = worldSpace;
        cloud.Play();
        // Mirrored and scaled down, so that local space differs from the world's.
        Transform emitter{{-0.5f, 0}, {0, 0.5f}, {0, 0, 0}};
        // The slack allowed on each side, 0.3 * 4 * 0.5 = 0.6; the last factor is the emitter's
        // scale.
        const float margin = settings.Size.Max * 4 * 0.5f;
        Batcher batcher;
        for (int frame = 0; frame < 120; ++frame) {
            // Turning back at three times the speed makes the cloud shed particles on one side
            // while it grows on the other, so bounds that only ever grew would fail.
            emitter.Origin.x += frame < 60 ? 0.1f : -0.3f;
            cloud.Update(1.0f / 60, emitter);
            const Bounds bounds = cloud.WorldBounds(emitter);
            batcher.Begin(bounds);
            cloud.Draw(batcher, emitter, nullptr);
            ASSERT_EQ(batcher.Vertices().size(), static_cast<std::size_t>(cloud.Count()) * 4);
            // Starting from a real vertex keeps the origin out of the box. It needs a living
            // particle in each frame, which the burst at the start and then the steady rate
            // provide.
            Bounds quads{batcher.Vertices()[0].Position, batcher.Vertices()[0].Position};
            for (const Vertex& vertex : batcher.Vertices()) quads = quads.Including(vertex.Position);
            // The bounds shrunk by the margin. That the quads must contain this box means no edge
            // of the bounds lies as much as 0.6 beyond the outermost vertex.
            const Bounds inside{bounds.min + margin - 1e-4f, bounds.max - margin + 1e-4f};
            ASSERT_TRUE(bounds.Contains(quads.min) && bounds.Contains(quads.max))
                << worldSpace << " " << frame;
            // No particle that has gone, nor one's old place, holds the bounds out.
            ASSERT_TRUE(quads.Contains(inside.min) && quads.Contains(inside.max))
                << worldSpace << " " << frame;
        }
    }
}

/// Acts on an emitter in the late update after the emitter's own, as the game's components may, while
/// the workers have the emitter's cloud.
struct Meddler : Component {
    SceneObject* Target = nullptr;
    std::function<void(int frame)> Act;
    /// The emitter's place at the late update, before the meddling.
    Transform Seen;
    // Counts late updates from 0, and so matches the test's own frame number while each pass of
    // its loop makes one step.
    int Frame = 0;

    void OnLateUpdate() override {
        // Must be read before Act, which may move the target: the emitter has already stepped from
        // this place.
        Seen = Target->WorldTransform();
        Act(Frame++);
    }
};

/// Every number of every vertex, to compare to the bit.
std::vector<std::uint32_t> BitsOf(const Batcher& batcher) {
    // Comparing bits is stricter than comparing floats: 0 and -0 differ here, though they are
    // equal as numbers.
    std::vector<std::uint32_t> bits;
    for (const Vertex& vertex : batcher.Vertices()) {
        for (const float number : {vertex.Position.x, vertex.Position.y, vertex.Uv.x, vertex.Uv.y})
            bits.push_back(std::bit_cast<std::uint32_t>(number));
        bits.push_back(std::bit_cast<std::uint32_t>(vertex.Tint));
        // Two values share a word, the first in the upper half; they stay distinct as long as each
        // fits in 16 bits.
        bits.push_back(vertex.LocalX << 16 | vertex.LocalY);
        bits.push_back(vertex.Carried[0] << 16 | vertex.Carried[1]);
        bits.push_back(vertex.Carried[2] << 16 | vertex.Carried[3]);
    }
    return bits;
}

TEST_F(ParticleThreads, StepAndFillAsTheMainThreadWouldWhateverTouchesThemInTheFrame) {
    // Every value that a particle draws is the same whatever the random source gives, so that a cloud
    // stepped here by hand can follow the emitter's. Its material folds a tint into the vertices and has them
    // carry its glow, as the flash of a hit does: the workers that write them fold those in too.
    for (const bool worldSpace : {false, true}) {
        const auto root = Spawn(fmt::format(
            R"({{"scale": [-1.5, 1.5], "ParticleEmitter": {{"Material": {{"Shader": "Sprite/Burst",
            "_Color": "#80c0ff", "_Glow": 1}}, "Rate": 50, "RatePerUnit": 8, "Lifetime": 0.5,
            "Speed": 2, "Direction": 30, "Size": 0.2, "Rotation": 10, "Spin": 90, "Gravity": [0, -3],
            "Drag": 0.5, "MaxParticles": 40, "ColorOverLife": ["#fff", "#f008"], "SizeOverLife": [1, 0.5],
            "Streak": {}, "WorldSpace": {}}}}})",
            worldSpace ? 0.05 : 0, worldSpace));
        ParticleEmitter* emitter = root->GetComponent<ParticleEmitter>();
        ParticleCloud cloud;
        cloud.Settings = emitter->Settings();
        cloud.Play();
        // Enough others that the emitter's group goes to the workers before the meddler acts.
        std::vector<Ref<SceneObject>> crowd;
        for (int index = 0; index < WorkerPool::GroupTasks + 8; ++index)
            crowd.push_back(Spawn(R"({"ParticleEmitter": {"Rate": 100, "Lifetime": 0.4, "Speed": 1}})"));
        // Enabled after the emitters, so that its late update follows theirs.
        Meddler& meddler = Spawn("{}")->AddComponent<Meddler>();
        meddler.Target = root.Get();
        // No cloud can have -1 particles, so it marks that the meddler has not asked in this
        // frame.
        int countInTheFrame = -1;
        // As a clip writes a field.
        const FieldBinding rate = FieldBinding::Find(*emitter, "Rate");
        ASSERT_TRUE(rate);
        // Cycles through 40, 50, 60 and 70. Written every third frame, it gives 40 at frame 0, 70
        // at 3, 60 at 6 and 50 at 9, so the rate changes with each write.
        const auto rateOf = [](int frame) { return 40.f + static_cast<float>(frame % 4) * 10; };
        // The different periods let the actions fall alone and together: frame 16, for one, both
        // moves the emitter and then counts its particles.
        meddler.Act = [&](int frame) {
            if (frame % 5 == 1) root->SetPosition({frame * 0.02 - 1, 1.5, 0});
            if (frame % 7 == 2) countInTheFrame = emitter->ParticleCount();
            if (frame % 11 == 4) EXPECT_TRUE(emitter->IsPlaying());
            if (frame % 3 == 0) rate.SetNumbers(std::array{rateOf(frame)});
            if (frame == 20) emitter->Settings().StartColor = Color::Parse("#f80");
            if (frame == 33) emitter->Clear();
        };
        for (int frame = 0; frame < 60; ++frame) {
            root->SetPosition({frame * 0.05, std::sin(frame * 0.3), 0});
            Step();
            // What the meddler did to the emitter after its step.
            cloud.Update(FrameTime, meddler.Seen);
            // These follow the update because the meddler acts after the emitter's step, so a new
            // rate or colour first counts in the next frame.
            if (frame % 3 == 0) cloud.Settings.Rate = rateOf(frame);
            if (frame == 20) cloud.Settings.StartColor = Color::Parse("#f80");
            if (frame == 33) cloud.Clear();
            const Transform& place = root->WorldTransform();
            ASSERT_EQ(emitter->ParticleCount(), cloud.Count()) << frame;
            // The exchange puts the mark back, so that a count left from an earlier frame cannot
            // pass for a new one.
            if (frame % 7 == 2) EXPECT_EQ(std::exchange(countInTheFrame, -1), cloud.Count()) << frame;
            const Bounds bounds = cloud.WorldBounds(place);
            EXPECT_EQ(emitter->WorldBounds().min, bounds.min) << frame;
            EXPECT_EQ(emitter->WorldBounds().max, bounds.max) << frame;
            Batcher drawn;
            Batcher expected;
            drawn.Begin(bounds);
            expected.Begin(bounds);
            emitter->Draw(drawn);
            cloud.Draw(expected, place, emitter->SharedMaterial().Get());
            ASSERT_EQ(BitsOf(drawn), BitsOf(expected)) << worldSpace << " " << frame;
        }
        // Two empty clouds would agree on everything, so this makes sure that there was something
        // to compare.
        EXPECT_GT(cloud.Count(), 10);
        root->Destroy();
        // The meddler's function refers to locals of this pass, so its object is destroyed before
        // the next pass steps the scene.
        meddler.GetSceneObject().Destroy();
        for (const Ref<SceneObject>& other : crowd) other->Destroy();
    }
}

TEST_F(DrawnParticles, AreMirroredByScaleAndStayBehindInWorldSpace) {
    const auto root =
        Spawn(R"({"scale": [-1, 1], "ParticleEmitter": {"Sprites": ["Corners"], "Burst": 1, "Size": 1,
        "Lifetime": 5, "Speed": 2, "Direction": 0, "WorldSpace": true}})");
    Step();
    root->SetPosition({0, 3, 0});
    StepSeconds(1);
    // Direction 0 runs along +x, which the scale mirrors: at speed 2 the particle is near x = -2
    // after a second, still at y = 0 although the emitter went to 3. Its picture is mirrored too,
    // with red on the right and green on the left.
    EXPECT_THAT(Seen(-1.75f, 0.25f), Shows("#f00"));
    EXPECT_THAT(Seen(-2.25f, 0.25f), Shows("#0f0"));
}

TEST_F(DrawnParticles, AnEmitterThatWentQuietIsDrawnAgainInItsPlaceWhenPlayed) {
    const auto spawn = [&](const char* color, float lifetime) {
        return Spawn(fmt::format(
                         R"({{"ParticleEmitter": {{"Sprites": ["White"], "Burst": 1, "Size": 2, "Speed": 0,
            "Lifetime": {}, "Color": "{}"}}}})",
                         lifetime, color))
            ->GetComponent<ParticleEmitter>();
    };
    ParticleEmitter* red = spawn("#f00", 0.5f);
    ParticleEmitter* blue = spawn("#00f", 100);
    Step();
    EXPECT_THAT(Seen(0, 0), Shows("#00f"));
    StepSeconds(1);
    ASSERT_TRUE(red->IsStopped());
    EXPECT_THAT(Seen(0, 0), Shows("#00f"));
    // Made first, it is drawn first, under the other, as before it went quiet.
    red->Play();
    Step();
    // Had red joined the end of the drawing order on its return, it would cover blue here.
    // Clearing blue then shows that red was there underneath.
    EXPECT_THAT(Seen(0, 0), Shows("#00f"));
    blue->Clear();
    Step();
    EXPECT_THAT(Seen(0, 0), Shows("#f00"));
}

TEST_F(DrawnParticles, TakeAClockwiseStartRotation) {
    ParticleEmitter* emitter =
        Spawn(R"({"ParticleEmitter": {"Sprites": ["Corners"], "Burst": 1, "Size": 2}})")
            ->GetComponent<ParticleEmitter>();
    Step();
    emitter->Settings().SetStartRotation(Math::Pi / 2);
    // Play would add a second particle to the unturned one; the count of 1 below shows that a
    // restart clears it first.
    emitter->Restart();
    Step();
    EXPECT_EQ(emitter->ParticleCount(), 1);
    // Red starts in the upper left quarter, and a quarter turn clockwise brings it to the upper
    // right. Turned the other way, this point would be white.
    EXPECT_THAT(Seen(0.5f, 0.5f), Shows("#f00"));
}

} // namespace
} // namespace Saltwake::Engine
