/*
 * Turns a figure description into finished sprite frames. `ReadFigure` loads the rig, then builds
 * a `Figure` that resolves the canvas, skeleton, skin and animations at once; the supplier it
 * returns does the drawing when it is called. Each animation is drawn by a `Performance` of its
 * own, in parallel, and the strips are joined in the order in which the figure lists them.
 */
#include "Baker/Figures/Figure.h"

#include "Baker/Core/BakeError.h"
#include "Baker/Core/Parallel.h"
#include "Baker/Core/Words.h"
#include "Baker/Figures/Performance.h"

#include <glm/common.hpp>

#include <algorithm>

namespace Saltwake::Baker {

namespace {

/// A folder with "Rig.json", and poses and animations in as many other files as is convenient.
struct Rig {
    JsonObject Settings;
    JsonObject Poses;
    JsonObject Animations;
    std::map<std::string, Path> Origins;

    // Reads the whole folder before anything is looked up, so an animation may use poses from any
    // file, whatever the order of the list.
    Rig(Sources& sources, const Path& folder) {
        for (const Path& file : sources.List(folder, ".json")) {
            Within(file.native(), [&] { Add(file, ParseObject(sources.Read(file))); });
        }
    }

    Animation Find(const std::string& name) const {
        const JsonValue& description = Member(Animations, name);
        // `Add` fills `Origins` from the same section as `Animations`, so each animation has an
        // entry here.
        return Within(fmt::format("{}: {}", Origins.at(name).string(), name),
                      [&] { return Animation(AsObject(description), Poses); });
    }

private:
    void Add(const Path& file, const JsonObject& document) {
        if (file.filename() == "Rig.json") {
            AllowKeys(document, {"canvas", "unit", "density", "filter", "bones"});
            Settings = document;
            return;
        }
        AllowKeys(document, {"poses", "animations"});
        for (const auto& [section, table] :
             {std::pair("poses", &Poses), std::pair("animations", &Animations)}) {
            for (const auto& [name, value] : ObjectOrEmpty(document, section)) {
                // The tables are shared by all files, so a name may occur once in the whole rig,
                // not once per file. A pose and an animation may still have the same name.
                if (!table->emplace(name, value).second) {
                    throw BakeError("\"{}\" is defined twice in the rig", std::string(name));
                }
            }
        }
        for (const auto& animation : ObjectOrEmpty(document, "animations")) {
            Origins[animation.key()] = file;
        }
    }
};

/// What all frames of a figure have in common.
SpriteSource BlankFrame(const JsonObject& figure, const Rig& rig) {
    const std::vector<float> canvas = AsNumbers(Member(rig.Settings, "canvas"));
    const float scale = NumberOr(figure, "scale", 1);
    // Scale acts on both numbers in opposite directions: with a scale of 2, a density of 1 and a
    // unit of 64, the frame gets a density of 2 and a world unit of 32. The figure's own density
    // comes before the rig's.
    SpriteSource blank{.Density = NumberOr(figure, "density", NumberOr(rig.Settings, "density", 1)) * scale,
                       .WorldUnit = NumberOr(rig.Settings, "unit", 64) / scale,
                       .Trim = true};
    // The count is tested first, since the other tests read the third and fourth number. Left and
    // top may be negative.
    if (canvas.size() != 4 || std::min({canvas[2], canvas[3], scale, blank.Density}) <= 0) {
        throw BakeError("the canvas is [left, top, width, height]; sizes, scale and density are above 0");
    }
    // Whole texels, or the frames would be drawn at a slightly different density than they state.
    const auto snapped = [&](float x, float y) {
        // At a density of 1.5, a width of 9.9 is 14.85 texels; it becomes 15 texels, and so a
        // width of 10.
        return glm::round(glm::vec2(x, y) * blank.Density) / blank.Density;
    };
    blank.Corner = snapped(canvas[0], canvas[1]);
    blank.Size = snapped(canvas[2], canvas[3]);
    return blank;
}

// Opens the body and the gear with the same colours, then fits them to the skeleton as one skin.
// The definitions for the finish are asked of the body's drawing alone, so gear has no say in
// them.
Skin ReadSkin(Sources& sources, const JsonObject& figure, const Skeleton& skeleton,
              const std::string& finish) {
    std::map<std::string, std::string> colours;
    for (const auto& [name, colour] : ObjectOrEmpty(figure, "colors")) {
        colours[name] = AsText(colour);
    }
    const Studio studio(sources);
    const std::string bodyFile = AsText(Member(figure, "skin"));
    const Drawing body = studio.Open(bodyFile, colours);
    std::vector<Drawing> gear;
    if (figure.contains("gear")) {
        for (const JsonValue& file : AsArray(figure.at("gear"))) {
            gear.push_back(studio.Open(AsText(file), colours));
        }
    }
    Skin skin = Within(bodyFile, [&] { return Skin(body, gear, skeleton); });
    skin.Definitions += body.DefinitionsFor(finish);
    return skin;
}

class Figure {
public:
    Figure(Sources& sources, const JsonObject& figure, const Rig& rig)
        : _blank(BlankFrame(figure, rig)),
          _finish(rig.Settings.contains("filter")
                      ? fmt::format("url(#{})", TextOr(rig.Settings, "filter", ""))
                      : "none"),
          _skeleton(ObjectOrEmpty(rig.Settings, "bones"), ObjectOrEmpty(figure, "bones")),
          _skin(ReadSkin(sources, figure, _skeleton, _finish)) {
        for (const JsonValue& entry : AsArray(Member(figure, "animations"))) {
            // "run" or "run=shamble": the name of the frames, and the rig's animation if it has another.
            const std::vector<std::string> names = SplitWords(AsText(entry), "=");
            // Frame names are built from the first word, so a repeated one would give two frames
            // called "run_0". The same rig animation may serve under several names.
            if (names.empty() || std::ranges::count(_names, names.front()) > 0) {
                throw BakeError("each animation needs a name of its own");
            }
            _names.push_back(names.front());
            _animations.push_back(rig.Find(names.back()));
        }
    }

    std::vector<SpriteSource> Frames() const {
        std::vector<std::vector<SpriteSource>> strips(_names.size());
        ParallelFor(strips.size(), [&](size_t index) {
            // Each task writes just its own slot in a vector that no longer grows, and otherwise
            // reads const members, so no lock is needed.
            strips[index] =
                Within(_names[index], [&] { return FramesOf(_names[index], _animations[index]); });
        });
        std::vector<SpriteSource> frames;
        for (std::vector<SpriteSource>& strip : strips) {
            std::ranges::move(strip, std::back_inserter(frames));
        }
        return frames;
    }

private:
    std::vector<SpriteSource> FramesOf(const std::string& name, const Animation& animation) const {
        // Made once per animation, because its constructor simulates the cloth over all frames and
        // `Draw` looks the results up.
        const Performance performance(_skeleton, _skin, animation);
        std::vector<SpriteSource> frames(animation.FrameCount(), _blank);
        for (int index = 0; index < animation.FrameCount(); ++index) {
            const Performance::Frame drawn = performance.Draw(index);
            frames[index].Name = fmt::format("{}_{}", name, index);
            frames[index].Points = drawn.Points;
            // Light comes before the body and outside its group, so it is painted beneath it and
            // the filter does not touch it. The definitions are repeated so that each frame's
            // markup stands by itself.
            frames[index].Markup = fmt::format(R"(<defs>{}</defs>{}<g filter="{}">{}</g>)", _skin.Definitions,
                                               drawn.Light, _finish, drawn.Body);
        }
        return frames;
    }

    // The order of these members matters: `_skin` is built from `_skeleton` and `_finish`, which
    // must be initialized before it.
    SpriteSource _blank;
    std::string _finish;
    Skeleton _skeleton;
    Skin _skin;
    std::vector<std::string> _names;
    std::vector<Animation> _animations;
};

} // namespace

SpriteSupplier ReadFigure(Sources& sources, const Path& file) {
    const JsonObject description = ParseObject(sources.Read(file));
    AllowKeys(description, {"rig", "skin", "gear", "colors", "bones", "scale", "density", "animations"});
    const Rig rig(sources, AsText(Member(description, "rig")));
    // The figure is built here and not in the call, so errors in its files surface while reading.
    // Copies of the supplier share one figure.
    return [figure = std::make_shared<Figure>(sources, description, rig)] { return figure->Frames(); };
}

} // namespace Saltwake::Baker
