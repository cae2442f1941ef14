/*
 * Bakes small source trees that each test writes for itself and checks what comes out: which jobs
 * ran, which files are left in the output folder, and which errors were reported. Each test shares
 * the folders in `Settings` between its bakes, so the order of writing, baking and removing is
 * what is tested. A bake sees what the one before it left behind.
 */
#include "tests/Baker/BakerTest.h"

#include "Baker/Core/Process.h"

namespace Saltwake::Baker {
namespace {

using namespace testing;
using BakeryTest = BakerTest;

// The square and the colour are both looked up outside this text. A sprite made of it therefore
// depends on the palette as well as on its own file.
constexpr std::string_view RedSquare = R"(<svg viewBox="0 0 8 8"><use href="#square" fill="$red"/></svg>)";

TEST_F(BakeryTest, RunsOnlyTheJobsWhoseInputsOrOutputsChanged) {
    Write("Data/Items.json", "{}");
    Write("Icons.atlas/One.svg", RedSquare);
    EXPECT_THAT(BakeWell(), ElementsAre("Data/Items.json", "Icons.atlas"));
    EXPECT_THAT(BakeWell(), IsEmpty());

    // Only the palette changes here, yet the atlas has to be baked again, because its sprite names
    // `$red`. The item list does not use the palette and stays as it is.
    Write("Art/Palette.json", R"({"red": "#00ff00"})");
    EXPECT_THAT(BakeWell(), ElementsAre("Icons.atlas"));
    EXPECT_EQ(Texel("Icons", "One", 0, 0), Green);

    // A file at any depth belongs to the atlas folder above it, and its sprite is called by the
    // bare file name: `Two`, not `Deep/Down/Two`.
    Write("Icons.atlas/Deep/Down/Two.svg", RedSquare);
    EXPECT_THAT(BakeWell(), ElementsAre("Icons.atlas"));
    EXPECT_EQ(Texel("Icons", "Two", 0, 0), Green);

    // A lost output makes its job run again even though no input has changed.
    std::filesystem::remove(Settings.OutputFolder / "Data/Items.json");
    EXPECT_THAT(BakeWell(), ElementsAre("Data/Items.json"));

    // Another stamp makes every earlier result stale, so both jobs run: the item list and the
    // atlas.
    Settings.BakerStamp = "newer";
    EXPECT_THAT(BakeWell(), SizeIs(2));
}

TEST_F(BakeryTest, RemovedSourcesLoseTheirOutputs) {
    Write("Old/Icons.atlas/One.svg", RedSquare);
    Write("Masks/Round.svg", RedSquare);
    Write("Masks/Notes.md", "Not for the game.");
    BakeWell();
    // The notes give no output, while the atlas gives two files: its description and its first
    // page.
    EXPECT_THAT(BakedFiles(), ElementsAre("Masks/Round.png", "Old/Icons-0.png", "Old/Icons.atlas"));

    Remove("Old");
    BakeWell();
    EXPECT_THAT(BakedFiles(), ElementsAre("Masks/Round.png"));
    // The folder has to go as well, not only the files in it.
    EXPECT_FALSE(std::filesystem::exists(Settings.OutputFolder / "Old"));
}

TEST_F(BakeryTest, LeavesAFolderThatItDidNotBakeAlone) {
    // A bake deletes outputs that have no source, so it must refuse a folder with foreign files
    // before it touches anything.
    WriteFile(Settings.OutputFolder / "Letter.txt", "Precious");
    EXPECT_THROW(Bake(Settings), std::runtime_error);
    EXPECT_EQ(Baked("Letter.txt"), "Precious");
}

TEST_F(BakeryTest, AnotherCheckoutTakesItsAtlasFromTheCache) {
    Write("Icons.atlas/One.svg", RedSquare);
    BakeWell();
    // Swaps each cached atlas for a marker text. If the next bake made the atlas anew, the marker
    // would not turn up in its output.
    for (const Path& file : ListFiles(Settings.CacheFolder)) {
        if (file.filename() == "Icons.atlas") {
            WriteFile(Settings.CacheFolder / file, "from the cache");
        }
    }
    // An empty output folder forces the bake to get the atlas from somewhere, while the cache
    // stays the same.
    Settings.OutputFolder = Folder.GetPath() / "other";
    BakeWell();
    EXPECT_EQ(Baked("Icons.atlas"), "from the cache");
}

TEST_F(BakeryTest, MergesLocalesFromFilesThatHoldBothLanguages) {
    Write("Locale/Shop.json", R"({"Buy": ["Buy \"it\": now", "Купить"]})");
    Write("Locale/Ship/Deck.json", R"({"Sail": ["Sail", "Парус"]})");
    BakeWell();
    // Comparing parsed objects leaves the spacing of the written file out of the test.
    EXPECT_EQ(ParseObject(Baked("Locale/en.json")),
              ParseObject(R"({"Buy": "Buy \"it\": now", "Sail": "Sail"})"));
    EXPECT_EQ(ParseObject(Baked("Locale/ru.json")), ParseObject(R"({"Buy": "Купить", "Sail": "Парус"})"));
}

TEST_F(BakeryTest, MixesTheLayersOfASoundAndCutsALoopingTuneToLength) {
    // The second layer of `knock` is 0.1 s of sound after 0.15 s of silence. The mix is as long as
    // its longest layer: 0.25 s, or 11025 samples at 44100 a second.
    Write("SFX/Any.sfx",
          "# A comment\n[knock]\nsynth 0.1 sine 200\nsynth 0.1 sine 300 pad 0.15\n[hiss]\nsynth 0.05 noise");
    // Four quarter notes at 120 a minute last 2 s, which makes 88200 samples at 44100 a second.
    Write("Music/Scale.abc", "X:1\n%%loop 2\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCDEF|\n");
    BakeWell();
    const auto about = [&](const char* file, const char* what) {
        return RunProgram({"sox", "--info", what, file}, Settings.OutputFolder);
    };
    EXPECT_EQ(about("SFX/knock.wav", "-s"), "11025\n");
    EXPECT_EQ(about("SFX/hiss.wav", "-c"), "1\n");
    EXPECT_EQ(about("Music/Scale.ogg", "-s"), "88200\n");
}

TEST_F(BakeryTest, AnErrorNamesItsFileAndLastsUntilItIsMended) {
    // These sources are good, and several cases below clash with them: a second "Yes", a second
    // sprite `One`, and a second source of `Mask.png`.
    Write("Locale/A.json", R"({"Yes": ["Yes", "Да"]})");
    Write("Icons.atlas/One.svg", RedSquare);
    Write("Mask.svg", RedSquare);
    const struct {
        const char* File;
        const char* Text;
        const char* Message;
    } cases[] = {
        {"Locale/B.json", R"({"Yes": ["Aye", "Да"]})", R"("Yes" is already defined in Locale/A.json)"},
        {"Locale/B.json", R"({"No": ["a", "б"], "No": ["c", "д"]})",
         R"("No" is already defined in Locale/B.json)"},
        {"Locale/B.json", R"({"No": ["No"]})", "No: needs one text for each of en, ru"},
        {"Locale/B.json", "{\n\"No\" []}", "line 2"},
        {"Icons.atlas/B.svg", "<svg>\n<g></svg>", "line 2"},
        {"Icons.atlas/B.svg", R"(<svg viewBox="0 0 8 8" fill="$rde"/>)", "unknown colour $rde"},
        {"Icons.atlas/B.svg", R"(<svg viewBox="0 0 8 8"><use href="#gone"/></svg>)", R"(the id "gone")"},
        {"Icons.atlas/B.svg", R"(<svg viewBox="0 0 8 8" data-pivto="0 0"/>)", "unknown setting data-pivto"},
        {"Icons.atlas/B.svg", R"(<svg viewBox="0 0 8 8" data-border="5"/>)", "fit the sprite"},
        {"Icons.atlas/B.svg", R"(<svg><symbol id="Bare"/></svg>)", "Bare: a sprite needs"},
        {"Icons.atlas/Z.svg", R"(<svg><symbol id="One" viewBox="0 0 8 8"/></svg>)",
         "already in Icons.atlas/One.svg"},
        {"Icons.atlas/Photo.png", "", "only .svg files"},
        {"Mask.png", "", "is also made by"},
        {"Bad.sfx", "[endless]\nsynth sine 200", "endless"},
        {"Bad.sfx", "[odd]\nsynth 0.1 sine 200 wobble", "odd: sox failed"},
        {"Bad.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|CDEF|\n", "Bar"},
    };
    for (const auto& [file, text, message] : cases) {
        SCOPED_TRACE(text);
        Write(file, text);
        EXPECT_THAT(Bake(Settings).Errors, ElementsAre(AllOf(HasSubstr(file), HasSubstr(message))));
        // Nothing has changed since the last bake, but the error must come again: a failed job may
        // not count as done.
        EXPECT_THAT(Bake(Settings).Errors, SizeIs(1));
        // With the broken file gone the tree has to bake again, or the next case would find more
        // than its own error.
        Remove(file);
        BakeWell();
    }
}

} // namespace
} // namespace Saltwake::Baker
