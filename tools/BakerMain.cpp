/*
 * Runs one of two commands: "bake" turns a folder of sources into an output folder, and "sheet"
 * draws chosen sprites into one PNG. `main` checks the command word and the least number of
 * arguments, then passes on the rest without the word, so both handlers count from 0. Whatever
 * they throw is printed as an error. The exit code is 0 for success, 1 for errors and 2 for a
 * wrong command line.
 */
#include "Baker/Bakery.h"
#include "Baker/Core/BakeError.h"
#include "Baker/Core/Words.h"
#include "Baker/Figures/Figure.h"
#include "Baker/Pictures/ContactSheet.h"
#include "Baker/Pictures/Sheet.h"

#include <algorithm>
#include <span>

using namespace Saltwake::Baker;

namespace {

using Arguments = std::span<const std::string>;

constexpr std::string_view Usage = R"(usage:
  saltwake-baker bake <sources> <output> <sound font> [<font>...]
  saltwake-baker sheet <sources> <atlas address> <png> [<name prefix>[,<name prefix>...] [<zoom>]]
)";

int RunBake(Arguments arguments) {
    // The sound font is made absolute because the programs that read it run in another folder.
    // `/proc/self/exe` is Linux's link to the running program, so the stamp is taken from the
    // baker itself.
    const BakeReport report = Bake({
        .SourceFolder = arguments[0],
        .OutputFolder = arguments[1],
        .CacheFolder = Cache::DefaultRoot(),
        .SoundFont = std::filesystem::absolute(arguments[2]),
        .Fonts = {arguments.begin() + 3, arguments.end()},
        .BakerStamp = Sources("/").Stamp("/proc/self/exe"),
    });
    // One error does not hide the others: all are printed, and a single one is enough for exit
    // code 1.
    for (const std::string& error : report.Errors) {
        fmt::print(stderr, "error: {}\n", error);
    }
    return report.Errors.empty() ? 0 : 1;
}

int RunSheet(Arguments arguments) {
    Sources sources(arguments[0]);
    const Path figure = arguments[1] + ".figure";
    // A figure goes before an atlas: for "ships/sloop", the file "ships/sloop.figure" is read if
    // it exists, and otherwise the folder "ships/sloop.atlas".
    std::vector<SpriteSource> sprites = std::filesystem::exists(arguments[0] / figure)
                                            ? ReadFigure(sources, figure)()
                                            : ReadAtlasFolder(sources, arguments[1] + ".atlas");

    // "hull,mast" keeps the sprites whose names start with either word. An empty list keeps them
    // all, which is why it is tested before the names are.
    const std::vector<std::string> prefixes = SplitWords(arguments.size() > 3 ? arguments[3] : "", ",");
    std::erase_if(sprites, [&](const SpriteSource& sprite) {
        const auto matches = [&](const std::string& prefix) { return sprite.Name.starts_with(prefix); };
        return !prefixes.empty() && std::ranges::none_of(prefixes, matches);
    });
    const float zoom = arguments.size() > 4 ? ParseNumbers(arguments[4], 1)[0] : 1;
    // The zoom is multiplied into each sprite's own density, so sprites that differ in density
    // keep their proportions.
    for (SpriteSource& sprite : sprites) {
        sprite.Density *= zoom;
    }
    DrawContactSheet(sprites, Cache(Cache::DefaultRoot())).Save(arguments[2]);
    return 0;
}

} // namespace

int main(int count, char** words) {
    const std::vector<std::string> line(words + 1, words + count);
    try {
        // The 4 counts the command word and the three arguments that both commands need. The
        // handlers read those three without a check of their own.
        if (line.size() >= 4 && line[0] == "bake") {
            return RunBake(Arguments(line).subspan(1));
        }
        if (line.size() >= 4 && line[0] == "sheet") {
            return RunSheet(Arguments(line).subspan(1));
        }
        fmt::print(stderr, "{}", Usage);
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
