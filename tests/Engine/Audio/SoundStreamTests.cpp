#include "Engine/Audio/SoundStream.h"
#include "tests/Engine/Support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <atomic>
#include <random>
#include <thread>

namespace Saltwake::Engine {
namespace {

constexpr int PieceFrames = SoundStream::FramesPerPiece;

/// A file whose samples differ from frame to frame and channel to channel, so that a piece out of its
/// place, repeated or left out shows.
std::filesystem::path WriteSound(const TemporaryFolder& folder, std::string_view name, int frames,
                                 int channels) {
    const std::filesystem::path file = folder.Path() / name;
    SF_INFO info{.samplerate = 44100, .channels = channels, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    SNDFILE* output = sf_open(file.c_str(), SFM_WRITE, &info);
    std::vector<short> samples;
    for (int frame = 0; frame < frames; ++frame)
        for (int channel = 0; channel < channels; ++channel)
            samples.push_back(static_cast<short>((frame * 37 + channel * 5003) % 30011 - 15000));
    sf_write_short(output, samples.data(), std::ssize(samples));
    sf_close(output);
    return file;
}

std::vector<int16_t> WholeFile(const std::filesystem::path& file) {
    SoundFile sound(file);
    return sound.Read(sound.FrameCount());
}

/// The pieces up to the end, which is left in front. Without `wait`, asks until each is there.
std::vector<int16_t> ReadToEnd(SoundStream& stream, bool wait) {
    std::vector<int16_t> samples;
    while (true) {
        std::optional<SoundStream::Piece> piece = stream.Front(wait);
        if (!piece) {
            std::this_thread::yield();
            continue;
        }
        if (piece->IsEnd()) return samples;
        EXPECT_LE(piece->Samples.size(), static_cast<size_t>(PieceFrames * stream.Format().Channels));
        samples.insert(samples.end(), piece->Samples.begin(), piece->Samples.end());
        stream.Pop();
    }
}

/// Files that end inside a piece and with one, read by waiting and by asking, through several loops:
/// each pass is the whole file, and at the end with looping off the end stays in front.
TEST(SoundStreamThreads, HandsOverTheFilePieceByPieceAndLoopsWhileAsked) {
    const TemporaryFolder folder;
    struct Case {
        int Frames, Channels;
        bool Wait;
    };
    for (const Case test : {Case{2 * PieceFrames + 1808, 1, true},
                            {3 * PieceFrames, 2, false},
                            {PieceFrames - 1, 2, true},
                            {7 * PieceFrames + 5, 2, false}}) {
        const std::filesystem::path file = WriteSound(
            folder, fmt::format("{}-{}.wav", test.Frames, test.Channels), test.Frames, test.Channels);
        const std::vector<int16_t> whole = WholeFile(file);
        ASSERT_EQ(whole.size(), static_cast<size_t>(test.Frames * test.Channels));
        SoundStream stream(file, /*looping=*/true);
        EXPECT_EQ(stream.Format().Channels, test.Channels);
        for (int pass = 0; pass < 3; ++pass) {
            EXPECT_EQ(ReadToEnd(stream, test.Wait), whole) << test.Frames << " frames, pass " << pass;
            stream.Pop();
        }
        stream.SetLooping(false);
        // Where the worker went on past the end before it was told, the file comes once more.
        const std::vector<int16_t> rest = ReadToEnd(stream, test.Wait);
        EXPECT_TRUE(rest.empty() || rest == whole) << test.Frames;
        stream.Pop();
        for (int ask = 0; ask < 3; ++ask) {
            const std::optional<SoundStream::Piece> end = stream.Front(true);
            ASSERT_TRUE(end && end->IsEnd()) << test.Frames;
            stream.Pop();
        }
    }
}

/// A stream that stopped at the end goes on from the start once looping is wanted, also while the reader
/// waits for it.
TEST(SoundStreamThreads, AStreamStoppedAtItsEndStartsAgainWhenLoopingIsWanted) {
    const TemporaryFolder folder;
    const std::filesystem::path file = WriteSound(folder, "Once.wav", PieceFrames + 100, 2);
    const std::vector<int16_t> whole = WholeFile(file);
    SoundStream stream(file);
    EXPECT_EQ(ReadToEnd(stream, true), whole);
    stream.Pop();
    EXPECT_TRUE(stream.Front(true)->IsEnd());
    stream.SetLooping(true);
    EXPECT_EQ(ReadToEnd(stream, true), whole);
}

/// Streams made, read, waited for and dropped from several threads at once, many while the worker
/// decodes for them: what is read is the file, and a stream dropped at any step takes nothing with it
/// that another reads. Run under the ThreadSanitizer build, this finds races in the hand-over.
TEST(SoundStreamThreads, StreamsOnSeveralThreadsAreDroppedAtAnyStep) {
    const TemporaryFolder folder;
    const std::filesystem::path file = WriteSound(folder, "Long.wav", 9 * PieceFrames + 77, 2);
    const std::vector<int16_t> whole = WholeFile(file);
    std::atomic<int> wrong = 0;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([&, thread] {
            std::minstd_rand random(static_cast<unsigned>(thread + 1));
            for (int round = 0; round < 25; ++round) {
                // Dropped before the worker got to it, or while it decodes.
                SoundStream dropped(file, round % 2 == 0);
                if (round % 3 == 0) dropped.Front(true);
                SoundStream read(file, true);
                SoundStream cut(file, true);
                const bool wait = round % 2 == 1;
                if (ReadToEnd(read, wait) != whole) ++wrong;
                read.Pop();
                const int pieces = static_cast<int>(random() % 12);
                for (int piece = 0; piece < pieces; ++piece) {
                    if (cut.Front(wait)) cut.Pop();
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(wrong, 0);
}

} // namespace
} // namespace Saltwake::Engine
