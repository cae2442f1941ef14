/*
 * Turns the text of an ABC tune into Ogg bytes by running other programs in a scratch folder.
 * abc2midi writes a MIDI file, fluidsynth plays it with the sound font, and sox cuts or folds the
 * sound and encodes it. Each step reads a file that the one before it wrote there, so their order
 * is fixed. The whole chain is a callback given to the cache, and the result is read from the
 * folder that the cache returns.
 */
#include "Baker/Sounds/Tune.h"

#include "Baker/Core/BakeError.h"
#include "Baker/Core/Process.h"
#include "Baker/Core/Words.h"

#include <optional>

namespace Saltwake::Baker {

namespace {

// The first line that opens with the directive decides: "%%loop 12.5" gives 12.5. Without one the
// tune counts as a piece that plays once.
std::optional<float> LoopLength(std::string_view tune) {
    constexpr std::string_view directive = "%%loop ";
    for (const std::string& line : SplitWords(tune, "\r\n")) {
        if (line.starts_with(directive)) {
            return ParseNumbers(line.substr(directive.size()), 1)[0];
        }
    }
    return std::nullopt;
}

// `soundFont` is passed on as it is to a program that runs in the scratch folder, so a relative
// path would be looked up there. The bake command makes it absolute beforehand.
void Perform(std::string_view tune, const Path& soundFont, const Path& ogg) {
    const ScratchFolder scratch;
    const auto run = [&](const std::vector<std::string>& command) {
        return RunProgram(command, scratch.GetPath());
    };

    WriteFile(scratch.GetPath() / "tune.abc", tune);
    // abc2midi plays on through wrong notes and short bars, and only says so.
    const std::string remarks = run({"abc2midi", "tune.abc", "-o", "tune.mid"});
    if (remarks.find("Error") != std::string::npos || remarks.find("Warning") != std::string::npos) {
        throw BakeError("{}", remarks);
    }
    run({"fluidsynth", "-niq", "-r", "44100", "-O", "float", "-o", "synth.reverb.room-size=0.6", "-o",
         "synth.reverb.level=0.7", "-F", "played.wav", soundFont, "tune.mid"});

    // With a length of 12 and 15 seconds played, the body is seconds 0 to 12 and the tail starts
    // at 12, holding the 3 seconds that ring on. Mixing lays both from time 0. The padding comes
    // before the trim so that a tune that ends early still fills its 12 seconds. A tail longer
    // than one loop is cut off.
    if (const std::optional<float> length = LoopLength(tune)) {
        const std::string seconds = fmt::format("{}", *length);
        run({"sox", "played.wav", "body.wav", "pad", "0", seconds, "trim", "0", seconds});
        run({"sox", "played.wav", "tail.wav", "trim", seconds, seconds});
        run({"sox", "--combine", "mix", "body.wav", "tail.wav", "whole.wav"});
    } else {
        // The silence effect strips from the front, so the sound is turned round, stripped and
        // turned back to lose its quiet end. Levelling first gives the 0.1% threshold the same
        // meaning for loud and soft tunes.
        run({"sox", "played.wav", "whole.wav", "norm", "-3", "reverse", "silence", "1", "0.01", "0.1%",
             "reverse"});
    }
    // The target must be absolute, since sox runs in the scratch folder. -R seeds sox's random
    // numbers alike on each run, and the last norm sets the peak to -3 dB after the mixing.
    run({"sox", "-R", "whole.wav", "-C", "3", std::filesystem::absolute(ogg), "norm", "-3"});
}

} // namespace

Products BakeTune(Sources& sources, const Path& file, const Path& soundFont, const Cache& cache) {
    const std::string tune = sources.Read(file);
    // The key holds the path of the sound font and the full text of the tune, so any edit to the
    // tune asks for a new entry.
    const Path folder = cache.Fetch(fmt::format("tune {} {}", soundFont.string(), tune),
                                    [&](const Path& fresh) { Perform(tune, soundFont, fresh / "tune.ogg"); });
    return {{Path(file).replace_extension(".ogg"), ReadFile(folder / "tune.ogg")}};
}

} // namespace Saltwake::Baker
