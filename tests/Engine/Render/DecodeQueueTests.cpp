#include "Base/Errors.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/ClearRuns.h"
#include "Engine/Render/DecodeQueue.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace Saltwake::Engine {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t PictureBytes = 64 * 64 * 4;

/// Waits a while for `done`, and tells whether it came.
bool Within(const std::function<bool()>& done) {
    for (int step = 0; step < 400 && !done(); ++step) std::this_thread::sleep_for(5ms);
    return done();
}

class DecodeQueueBound : public testing::Test {
protected:
    DecodeQueueBound() { DecodeQueue::ResetHeld(2 * PictureBytes); }
    ~DecodeQueueBound() override { DecodeQueue::ResetHeld(); }

    static std::vector<std::uint8_t> Whole(std::vector<std::uint8_t> squeezed) {
        return ClearRuns::Expand(squeezed, PictureBytes);
    }

    const std::string _png = Bitmap(64, 64, {10, 20, 30, 255}).EncodePng();
};

TEST_F(DecodeQueueBound, HoldsNoMoreThanItsBoundUntilTexelsAreTaken) {
    std::vector<PendingTexels> pending;
    for (int index = 0; index < 8; ++index) pending.push_back(DecodeQueue::DecodeSqueezedPng(_png));
    ASSERT_TRUE(Within([] { return DecodeQueue::Held() == 2 * PictureBytes; }));
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(DecodeQueue::Held(), 2 * PictureBytes) << "the rest wait until texels are taken";

    // What is waited for is made at once, also where the bound holds it back.
    EXPECT_EQ(Whole(pending.back().Take()), Whole(pending.front().Take()));
    // Asked for, another is made beside those held.
    EXPECT_TRUE(Within([&] { return pending[5].IsReady(); }));
    for (std::size_t index = 1; index < 7; ++index) {
        const std::vector<std::uint8_t> whole = Whole(pending[index].Take());
        EXPECT_EQ(whole[0], 10);
        EXPECT_EQ(whole[3], 255);
    }
    EXPECT_EQ(DecodeQueue::Held(), 0u);
    EXPECT_LE(DecodeQueue::MostHeld(), 3 * PictureBytes);
    EXPECT_THROW(pending[1].Take(), InvalidOperationError);
}

TEST_F(DecodeQueueBound, LetsGoOfWhatIsDroppedAndMakesTheErrorsOfDamagedPicturesKnown) {
    {
        std::vector<PendingTexels> dropped;
        for (int index = 0; index < 6; ++index) dropped.push_back(DecodeQueue::DecodeSqueezedPng(_png));
        ASSERT_TRUE(Within([] { return DecodeQueue::Held() > 0; }));
    }
    EXPECT_TRUE(Within([] { return DecodeQueue::Held() == 0; }))
        << "made after they were dropped, and let go";

    PendingTexels damaged = DecodeQueue::DecodeSqueezedPng(_png.substr(0, _png.size() / 2));
    EXPECT_THROW(damaged.Take(), FormatError);
    EXPECT_TRUE(Within([] { return DecodeQueue::Held() == 0; }));
}

/// Pictures added, asked after, taken and dropped from several threads at once, with a bound that
/// holds most of them back: each taken picture is its own, an error comes to the thread that took it,
/// and once all are gone nothing is held. Run under the ThreadSanitizer build, this finds races in the
/// steps of a job.
TEST(DecodeQueueThreads, AddAskTakeAndDropFromSeveralThreadsWithinTheBound) {
    DecodeQueue::ResetHeld(3 * PictureBytes);
    const auto picture = [](int seed) {
        std::vector<std::uint8_t> texels(PictureBytes);
        // Clear runs between opaque texels, so that squeezing has work to do.
        for (std::size_t at = 0; at < texels.size(); ++at)
            texels[at] = at / 4 % 7 < 3 ? 0 : static_cast<std::uint8_t>(seed + at / 4);
        return texels;
    };
    std::atomic<int> wrong = 0;
    std::atomic<int> errors = 0;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 6; ++thread) {
        threads.emplace_back([&, thread] {
            for (int round = 0; round < 30; ++round) {
                const int seed = thread * 31 + round;
                PendingTexels asked = DecodeQueue::Squeeze(picture(seed));
                PendingTexels dropped = DecodeQueue::Squeeze(picture(seed + 1));
                PendingTexels taken = DecodeQueue::Squeeze(picture(seed + 2));
                PendingTexels damaged = DecodeQueue::SqueezeBlocks("TXB3 short");
                PendingTexels later = DecodeQueue::Squeeze(picture(seed + 3));
                dropped = DecodeQueue::Squeeze(picture(seed + 4));
                asked.IsReady();
                if (ClearRuns::Expand(taken.Take(), PictureBytes) != picture(seed + 2)) ++wrong;
                try {
                    damaged.Take();
                } catch (const FormatError&) {
                    ++errors;
                }
                if (round % 2 == 0 && ClearRuns::Expand(asked.Take(), PictureBytes) != picture(seed)) ++wrong;
                // Whatever step `later` is at, it goes as it is dropped here.
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(errors, 6 * 30);
    EXPECT_TRUE(Within([] { return DecodeQueue::Held() == 0; }));
    DecodeQueue::ResetHeld();
}

/// Pictures of one kind decoded on every worker at once, over and over: the decoder's objects that describe
/// a kind of picture are shared between the threads. Run under the ThreadSanitizer build, this finds what is
/// shared unguarded among them.
TEST(DecodeQueueThreads, DecodePicturesOfOneKindOnEveryWorkerAtOnce) {
    const std::string png = Bitmap(32, 32, {200, 100, 50, 128}).EncodePng();
    const std::vector<std::uint8_t> first = ClearRuns::Expand(Bitmap::DecodeSqueezedPng(png), 32 * 32 * 4);
    for (int round = 0; round < 20; ++round) {
        std::vector<PendingTexels> pending;
        for (int index = 0; index < 12; ++index) pending.push_back(DecodeQueue::DecodeSqueezedPng(png));
        for (PendingTexels& texels : pending) EXPECT_EQ(ClearRuns::Expand(texels.Take(), 32 * 32 * 4), first);
    }
}

} // namespace
} // namespace Saltwake::Engine
