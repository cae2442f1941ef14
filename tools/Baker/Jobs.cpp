#include "Baker/Jobs.h"

#include "Baker/Figures/Figure.h"
#include "Baker/Locales.h"
#include "Baker/Pictures/Atlas.h"
#include "Baker/Pictures/Sheet.h"
#include "Baker/Sounds/Effects.h"
#include "Baker/Sounds/Tune.h"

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
    std::vector<Job> jobs;
    for (const Path& file : ListFiles(settings.SourceFolder)) {
        // The listing is sorted, so the files of one folder follow each other.
        const std::string source = SourceOf(file);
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
