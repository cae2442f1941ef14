#include "Engine/Render/Blit.h"
#include "Engine/Render/DrawingThread.h"
#include "Engine/Render/Gpu.h"
#include "Engine/Render/GpuName.h"
#include "Engine/Render/Material.h"
#include "tests/Engine/Render/RenderTest.h"

#include <latch>
#include <thread>

namespace Saltwake::Engine {
namespace {

TEST(DrawingThread, RunsWhatIsRecordedInOrderOnAThreadOfItsOwnAndAnswersWhatIsWaitedFor) {
    std::vector<int> done;
    std::thread::id ranOn;
    {
        DrawingThread thread;
        EXPECT_EQ(DrawingThread::Current(), &thread);
        for (int task = 0; task < 1000; ++task) {
            thread.Post([&done, task] { done.push_back(task); });
            // Handed over in lists, one in flight while the next is recorded.
            if (task % 300 == 0) thread.Submit();
        }
        const std::span<int> kept = thread.Keep(std::span<const int>(std::vector{7, 8, 9}));
        thread.Post([&done, kept] { done.insert(done.end(), kept.begin(), kept.end()); });
        EXPECT_EQ(thread.Run([&] {
            ranOn = std::this_thread::get_id();
            return DrawingThread::IsOnIt() ? done.size() : 0;
        }),
                  1003u);
        EXPECT_NE(ranOn, std::this_thread::get_id());
        EXPECT_FALSE(DrawingThread::IsOnIt());
        // Left pending at the end: run before the thread is joined.
        thread.Post([&done] { done.push_back(-1); });
    }
    EXPECT_EQ(DrawingThread::Current(), nullptr);
    ASSERT_EQ(done.size(), 1004u);
    for (int task = 0; task < 1000; ++task) EXPECT_EQ(done[task], task);
    EXPECT_THAT(std::vector(done.begin() + 1000, done.end()), testing::ElementsAre(7, 8, 9, -1));
}

TEST(DrawingThread, ThrowsWhatAWaitedTaskThrowsAndLogsWhatTheOthersThrow) {
    LogCapture log;
    DrawingThread thread;
    int after = 0;
    thread.Post([] { throw FormatError("The first went wrong"); });
    thread.Post([&after] { ++after; });
    thread.Submit();
    EXPECT_FAILS_WITH(thread.Run([]() -> int { throw ArgumentError("The second went wrong"); }),
                      "second went wrong");
    EXPECT_EQ(after, 1);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("first went wrong")));
    // Only the thread that made it records.
    std::thread([&] { EXPECT_THROW(thread.Post([] {}), InvalidOperationError); }).join();
    EXPECT_EQ(thread.Run([] { return 5; }), 5);
}

TEST(DrawingThread, KeepsItsTasksDataAliveUntilTheyRun) {
    DrawingThread thread;
    auto shared = std::make_shared<std::string>(std::string(1000, 'x'));
    std::weak_ptr<std::string> watch = shared;
    std::size_t seen = 0;
    thread.Post([held = std::move(shared), &seen] { seen = held->size(); });
    EXPECT_FALSE(watch.expired());
    thread.Complete();
    EXPECT_EQ(seen, 1000u);
    // Destroyed once it has run.
    EXPECT_TRUE(watch.expired());
}

TEST(DrawingThread, ListsRecordedFrameAfterFrameHoldNoMoreThanTheirBusiestFrameNeeded) {
    CommandList list;
    const std::vector<std::uint8_t> vertices(std::size_t{600} << 10);
    std::size_t first = 0;
    for (int frame = 0; frame < 50; ++frame) {
        // Vertices somewhat more each frame, larger than a chunk, between small tasks.
        list.Add([] {});
        list.Keep(std::span(vertices).first(vertices.size() / 2 + frame * 64));
        list.Add([] {});
        int ran = 0;
        list.RunAll([&](const std::exception_ptr&) { ++ran; });
        EXPECT_EQ(ran, 0);
        if (frame == 0) first = list.Capacity();
        EXPECT_EQ(list.Capacity(), first) << frame;
    }
}

using DrawingThreadRender = RenderTest;

/// A batcher with one unit square at the origin, drawn with `texture`.
void Square(Batcher& batcher, Texture* texture) {
    batcher.Begin({{-4, -4}, {4, 4}});
    batcher.SetState(texture);
    batcher.AddQuad({}, {{-0.5f, -0.5f}, {0.5f, 0.5f}}, {{0, 0}, {1, 1}}, Pixel::From(Color::White()));
}

TEST_F(DrawingThreadRender, DrawsWithATextureReleasedWhileTheDrawThatUsesItIsPending) {
    Gpu& gpu = Deref(Graphics::Instance().GetGpu());
    const DrawSetup setup{.ViewToWorld = _camera->ViewToWorld()};
    Batcher batcher;
    for (const char* colour : {"#f00", "#0f0"}) {
        auto texture = New<Texture>(Bitmap(2, 2, Pixel::From(Color::Parse(colour))));
        gpu.Clear(nullptr, Color::Black());
        Square(batcher, texture);
        gpu.Draw(batcher, setup);
        // Its name goes after the draw; the next texture may take the same number.
        const int alive = GpuName::Alive();
        texture = nullptr;
        Object::Collect();
        EXPECT_EQ(GpuName::Alive(), alive - 1);
        const Vector3 middle = _camera->WorldToScreen({0, 0, 0});
        EXPECT_THAT(gpu.ReadScreen().At(static_cast<int>(middle.x), static_cast<int>(middle.y)),
                    Shows(colour));
    }
}

TEST_F(DrawingThreadRender, LendsEachDrawsQuadsUntilTheyAreDrawnAndThenWritesTheNextIntoTheirStorage) {
    Gpu& gpu = Deref(Graphics::Instance().GetGpu());
    const std::size_t starting = gpu.LentBytes();
    const char* colours[] = {"#f00", "#0f0", "#00f", "#ff0"};
    std::vector<Ref<RenderTexture>> targets;
    for (int target = 0; target < 4; ++target) targets.push_back(New<RenderTexture>(2, 2));
    Batcher batcher;
    const auto draw = [&](int which) {
        batcher.Begin({{-1, -1}, {1, 1}});
        batcher.SetState(nullptr);
        // Enough quads that the drawing thread reads them where they were written.
        for (int quad = 0; quad < 200; ++quad) {
            batcher.AddQuad({}, {{-1, -1}, {1, 1}}, {{0, 0}, {1, 1}},
                            Pixel::From(Color::Parse(colours[which])));
        }
        gpu.Draw(batcher, {.Target = targets[which]});
        EXPECT_TRUE(batcher.Vertices().empty());
    };
    // The program is built, which waits for the drawing thread.
    draw(0);
    gpu.Finish();

    // The drawing thread is held before it reads the first draw's quads while the next ones are written.
    std::latch released(1);
    DrawingThread::Current()->Post([&] { released.wait(); });
    draw(0);
    gpu.Flush();
    for (int which = 1; which < 4; ++which) draw(which);
    released.count_down();
    gpu.Finish();
    for (int which = 0; which < 4; ++which)
        EXPECT_THAT(targets[which]->Read().At(1, 1), Shows(colours[which])) << which;

    // Frame after frame, two draws a frame, the storages that it starts with go round: none is added and none
    // grows, though the batcher's own first one may stand in for one of them.
    EXPECT_GT(starting, 0u);
    for (int frame = 0; frame < 8; ++frame) {
        draw(frame % 2);
        draw(2 + frame % 2);
        gpu.Flush();
        EXPECT_LE(gpu.LentBytes(), starting) << frame;
    }
}

TEST_F(DrawingThreadRender, DrawsTheRunsGivenToAnEarlierRunInThatRunsCall) {
    Gpu& gpu = Deref(Graphics::Instance().GetGpu());
    const auto red = New<Texture>(Bitmap(1, 1, Pixel::From(Color::Parse("#f00"))));
    const auto blue = New<Texture>(Bitmap(1, 1, Pixel::From(Color::Parse("#00f"))));
    const auto target = New<RenderTexture>(5, 1);
    Batcher batcher;
    batcher.Begin({{0, 0}, {5, 1}});
    // Side by side, so that the later squares of each look join the first.
    for (int square = 0; square < 5; ++square) {
        batcher.SetState(square % 2 ? blue.Get() : red.Get());
        const float x = static_cast<float>(square);
        batcher.AddQuad({}, {{x, 0}, {x + 1, 1}}, {{0, 0}, {1, 1}}, Pixel::From(Color::White()));
    }
    ASSERT_EQ(batcher.Batches().size(), 2u);
    gpu.Statistics = {};
    gpu.Draw(batcher, {.Target = target, .ViewToWorld = {{2.5f, 0}, {0, 0.5f}, {2.5f, 0.5f, 0}}});
    EXPECT_EQ(gpu.Statistics.DrawCalls, 2);
    EXPECT_EQ(gpu.Statistics.Quads, 5);
    const Bitmap drawn = target->Read();
    for (int x = 0; x < 5; ++x) EXPECT_THAT(drawn.At(x, 0), Shows(x % 2 ? "#00f" : "#f00")) << x;
}

TEST_F(DrawingThreadRender, UploadsTexelsAsTheyWereWhenTheUploadWasRecorded) {
    Gpu& gpu = Deref(Graphics::Instance().GetGpu());
    const auto texture = New<Texture>(Bitmap(1, 1, Pixel::From(Color::Parse("#f00"))));
    const auto target = New<RenderTexture>(1, 1);
    // Recorded, not yet drawn, when the texels change: first the whole picture, then the rows written.
    Blit(*texture, *target);
    texture->SetPixel(0, 0, Color::Parse("#0f0"));
    EXPECT_THAT(target->Read().At(0, 0), Shows("#f00"));
    Blit(*texture, *target);
    texture->SetPixel(0, 0, Color::Parse("#00f"));
    EXPECT_THAT(target->Read().At(0, 0), Shows("#0f0"));
    Blit(*texture, *target);
    gpu.Finish();
    EXPECT_THAT(target->Read().At(0, 0), Shows("#00f"));
}

TEST_F(DrawingThreadRender, GivesTheCompilersComplaintsToTheDrawThatBuildsTheProgram) {
    LogCapture log;
    Write("Shaders/Broken.glsl", "#pass alpha\nvec4 Shade() { return undeclaredThing; }");
    const auto material = Material::Create("Broken");
    const auto target = New<RenderTexture>(1, 1);
    Gpu& gpu = Deref(Graphics::Instance().GetGpu());
    gpu.Statistics = {};
    Blit(nullptr, *target, *material);
    // Known at once: the call is not counted, and the complaint is the compiler's.
    EXPECT_EQ(gpu.Statistics.DrawCalls, 0);
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(testing::AllOf(testing::HasSubstr("Shaders/Broken"),
                                                    testing::HasSubstr("undeclaredThing"))));
    Blit(nullptr, *target, *material);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(DrawingThreadRender, EndsWithWorkPendingAndLeavesNoObjectBehind) {
    const auto target = New<RenderTexture>(64, 64);
    const auto texture = Assets::Load<Texture>("Corners");
    for (int copy = 0; copy < 20; ++copy) Blit(*texture, *target);
    Spawn(R"({"SpriteRenderer": "White"})");
    Graphics::Instance().OnRender();
    ASSERT_TRUE(Graphics::Instance().GetGpu()->HoldsWork());
    Stop();
    EXPECT_FALSE(GpuName::HasContext());
    EXPECT_EQ(GpuName::Alive(), 0);
    EXPECT_EQ(DrawingThread::Current(), nullptr);
}

} // namespace
} // namespace Saltwake::Engine
