#include "Baker/Jobs.h"

#include "Baker/Core/BakeError.h"
#include "Baker/Core/JsonText.h"
#include "Baker/Figures/Figure.h"
#include "Baker/Locales.h"
#include "Baker/Pictures/Atlas.h"
#include "Baker/Pictures/Sheet.h"
#include "Baker/Sounds/Effects.h"
#include "Baker/Sounds/Tune.h"

#include <algorithm>
#include <set>

namespace Saltwake::Baker {

namespace {

constexpr std::string_view LocaleFolder = "Locale";

/// What other sources draw on, and what is only there to be read by people.
bool IsBakedOnItsOwn(const std::string& file) {
    return !file.starts_with("Art/") && !file.ends_with(".md");
}

/// The folder that is baked as a whole with `file` in it, or else the file itself.
std::string SourceOf(const std::string& file) {
    constexpr std::string_view atlasFolder = ".atlas/";
    if (const size_t found = file.find(atlasFolder); found != std::string::npos) {
        return file.substr(0, found + atlasFolder.size() - 1);
    }
    return file.starts_with(std::string(LocaleFolder) + '/') ? std::string(LocaleFolder) : file;
}

constexpr std::string_view PagesKind = ".pages";

/// The sources, by their names in the content folder, that a ".pages" file has share its pages: each is
/// baked by that file's job rather than by one of its own. A file that does not read leaves them alone;
/// its own job tells what is wrong with it.
std::vector<std::string> SharersOf(const BakeSettings& settings, const Path& file) {
    std::vector<std::string> sharers;
    try {
        const JsonObject pages = ParseObject(ReadFile(settings.SourceFolder / file));
        for (const JsonValue& member : AsArray(Member(pages, "atlases"))) {
            sharers.push_back((file.parent_path() / AsText(member)).generic_string());
        }
    } catch (const std::exception&) {
        return {};
    }
    return sharers;
}

/// "X.pages" names figures and atlas folders beside it, all drawn together, whose sprites go onto the
/// pages "X-<n>.tex".
Products BakePages(Sources& sources, const Path& source, const Cache& cache) {
    const JsonObject pages = ParseObject(sources.Read(source));
    AllowKeys(pages, {"atlases"});
    std::vector<SharedAtlas> atlases;
    for (const JsonValue& member : AsArray(Member(pages, "atlases"))) {
        const Path name = AsText(member);
        const Path file = source.parent_path() / name;
        if (name.has_parent_path() || (name.extension() != ".figure" && name.extension() != ".atlas")) {
            throw BakeError("{} should be a figure or an atlas beside the pages", name.string());
        }
        if (name.extension() == ".figure") {
            atlases.push_back({name.stem(), ReadFigure(sources, file)});
        } else {
            atlases.push_back({name.stem(), [sprites = ReadAtlasFolder(sources, file)] { return sprites; }});
        }
    }
    return BakeSharedPages(Path(source).replace_extension(), atlases, sources, cache);
}

Products BakeSource(Sources& sources, const Path& source, const BakeSettings& settings, const Cache& cache) {
    const Path kind = source.extension();
    const Path address = Path(source).replace_extension();
    if (source == LocaleFolder) {
        return BakeLocales(sources, source);
    }
    if (kind == ".atlas") {
        const std::vector<SpriteSource> sprites = ReadAtlasFolder(sources, source);
        return BakeAtlas(address, [&] { return sprites; }, sources, cache);
    }
    if (kind == PagesKind) {
        return BakePages(sources, source, cache);
    }
    if (kind == ".figure") {
        return BakeAtlas(address, ReadFigure(sources, source), sources, cache, PageFormat::Blocks);
    }
    if (kind == ".svg") {
        return BakeTexture(sources, source, cache);
    }
    if (kind == ".sfx") {
        return BakeSoundEffects(sources, source, cache);
    }
    if (kind == ".abc") {
        return BakeTune(sources, source, settings.SoundFont, cache);
    }
    return {{source, sources.Read(source)}};
}

} // namespace

std::vector<Job> PlanJobs(const BakeSettings& settings, const Cache& cache) {
    const std::vector<Path> files = ListFiles(settings.SourceFolder);
    std::set<std::string> shared;
    for (const Path& file : files) {
        if (file.extension() == PagesKind && IsBakedOnItsOwn(file))
            std::ranges::copy(SharersOf(settings, file), std::inserter(shared, shared.end()));
    }
    std::vector<Job> jobs;
    for (const Path& file : files) {
        // The listing is sorted, so the files of one folder follow each other.
        const std::string source = SourceOf(file);
        if (shared.contains(source)) continue;
        if (IsBakedOnItsOwn(file) && (jobs.empty() || jobs.back().Source != source)) {
            jobs.push_back({source, [source, &settings, &cache](Sources& sources) {
                                return BakeSource(sources, source, settings, cache);
                            }});
        }
    }
    for (const Path& font : settings.Fonts) {
        jobs.push_back({font, [&font](Sources& sources) {
                            return Products{
                                {"Fonts" / font.filename(), sources.Read(std::filesystem::absolute(font))}};
                        }});
    }
    return jobs;
}

} // namespace Saltwake::Baker
