/*
 * Bakes a text file of sound recipes into WAV files by running sox. ParseRecipes splits the text
 * into named recipes, BakeRecipe checks one and asks the cache for its sound, and Synthesise runs
 * only when the cache calls for it: once with sox for each layer, then once more to mix them. The
 * checks come before the cache, so Synthesise can count on at least one layer.
 */
#include "Baker/Sounds/Effects.h"

#include "Baker/Core/BakeError.h"
#include "Baker/Core/Process.h"
#include "Baker/Core/Words.h"

namespace Saltwake::Baker {

namespace {

using Words = std::vector<std::string>;

/// Layers are summed this much quieter, so that the sum has room before it is normalised.
constexpr std::string_view LayerVolume = "0.2";

struct Recipe {
    std::string Name;
    std::vector<Words> Layers;
    Words Mix = {"norm", "-3"};
};

std::vector<Recipe> ParseRecipes(std::string_view text) {
    std::vector<Recipe> recipes;
    for (const std::string& line : SplitWords(text, "\r\n")) {
        const Words words = SplitWords(line);
        if (words.empty() || words[0].starts_with('#')) {
            continue;
        }
        // The name must be a single word, as only the line's first word is examined; words after
        // it are ignored.
        if (words[0].starts_with('[') && words[0].ends_with(']')) {
            recipes.emplace_back().Name = words[0].substr(1, words[0].size() - 2);
        } else if (recipes.empty()) {
            throw BakeError("\"{}\" comes before the first [name]", line);
        } else if (words[0] == "mix") {
            // This replaces the default effects as a whole, so a mix line without "norm" also
            // gives up the normalising.
            recipes.back().Mix.assign(words.begin() + 1, words.end());
        } else {
            recipes.back().Layers.push_back(words);
        }
    }
    return recipes;
}

void RunSox(const Words& files, const Words& effects, const Path& folder) {
    // -R seeds the noise the same way each time, and -D leaves out dither.
    Words command = {"sox", "-R", "-D"};
    command.insert(command.end(), files.begin(), files.end());
    command.insert(command.end(), effects.begin(), effects.end());
    RunProgram(command, folder);
}

void Synthesise(const Recipe& recipe, const Path& wave) {
    const ScratchFolder scratch;
    Words files = recipe.Layers.size() > 1 ? Words{"--combine", "mix"} : Words{};
    for (const Words& layer : recipe.Layers) {
        // The list grows by three entries a layer, which keeps the names apart: two layers become
        // 2.wav and 5.wav, a single one 0.wav.
        const std::string layerFile = fmt::format("{}.wav", files.size());
        RunSox({"-r", "44100", "-c", "1", "-n", layerFile}, layer, scratch.GetPath());
        files.insert(files.end(), {"-v", std::string(LayerVolume), layerFile});
    }
    // The path is made absolute because sox runs inside the scratch folder, where a relative one
    // would point elsewhere.
    files.insert(files.end(), {"-b", "16", "-r", "44100", std::filesystem::absolute(wave)});
    RunSox(files, recipe.Mix, scratch.GetPath());
}

// The text is the cache's key, such as "sound norm -3" followed by a line for each layer. The
// recipe's name is left out, so renaming a sound does not synthesise it again.
std::string BakeRecipe(const Recipe& recipe, const Cache& cache) {
    std::string text = fmt::format("sound {}", fmt::join(recipe.Mix, " "));
    for (const Words& layer : recipe.Layers) {
        // Without a synth of some length, sox would write silence until the disk is full.
        if (layer.size() < 2 || layer[0] != "synth" || ParseNumbers(layer[1], 1)[0] <= 0) {
            throw BakeError("a layer starts with \"synth\" and its length in seconds");
        }
        text += fmt::format("\n{}", fmt::join(layer, " "));
    }
    if (recipe.Layers.empty()) {
        throw BakeError("has no layer");
    }
    return ReadFile(cache.Fetch(text, [&](const Path& fresh) { Synthesise(recipe, fresh / "sound.wav"); }) /
                    "sound.wav");
}

} // namespace

Products BakeSoundEffects(Sources& sources, const Path& file, const Cache& cache) {
    Products products;
    for (const Recipe& recipe : ParseRecipes(sources.Read(file))) {
        std::string wave = Within(recipe.Name, [&] { return BakeRecipe(recipe, cache); });
        // The WAV files land beside the recipe file, so two recipes of one name would claim the
        // same path.
        if (!products.emplace(file.parent_path() / (recipe.Name + ".wav"), std::move(wave)).second) {
            throw BakeError("[{}] is defined twice", recipe.Name);
        }
    }
    return products;
}

} // namespace Saltwake::Baker
