/*
 * Gives each test scratch folders to bake in and ways to read the result back. A test writes
 * sources with `Write`, runs `BakeWell`, and then looks at entries through `Entry` or at single
 * texels through `Texel`, which finds the page through the atlas index. Pages are read either as
 * blocks or as plain images, and both give the same color format.
 */
#pragma once

#include "Baker/Bakery.h"
#include "Baker/Core/JsonText.h"
#include "Baker/Pictures/Image.h"
#include "Engine/Render/BlockTexels.h"

#include <gmock/gmock.h>

namespace Saltwake::Baker {

/// A source folder with a small palette, and an output folder and a cache of its own.
class BakerTest : public testing::Test {
protected:
    // Supplies the `$red` and `#square` that the tests' drawings refer to.
    BakerTest() {
        Write("Art/Palette.json", R"({"red": "#ff0000", "green": "#00ff00"})");
        Write("Art/Defs.svg", R"(<svg><defs><rect id="square" width="8" height="8"/></defs></svg>)");
    }

    void Write(const Path& name, std::string_view text) const {
        WriteFile(Settings.SourceFolder / name, text);
    }
    void Remove(const Path& name) const { std::filesystem::remove_all(Settings.SourceFolder / name); }

    /// Bakes, expects no error, and returns the jobs that ran.
    std::vector<std::string> BakeWell() const {
        // A failed expectation does not stop the test, so the jobs are returned even when there
        // were errors.
        const BakeReport report = Bake(Settings);
        EXPECT_THAT(report.Errors, testing::IsEmpty());
        return report.Baked;
    }

    std::string Baked(const Path& name) const { return ReadFile(Settings.OutputFolder / name); }
    std::vector<Path> BakedFiles() const { return ListFiles(Settings.OutputFolder); }

    JsonObject Entry(const std::string& atlas, std::string_view sprite) const {
        return AsObject(ParseObject(Baked(atlas + ".atlas")).at("sprites").at(sprite));
    }

    /// A texel of a sprite as 0xAARRGGBB, counted from its pivot.
    uint32_t Texel(const std::string& atlas, std::string_view sprite, int x, int y) const {
        const JsonObject entry = Entry(atlas, sprite);
        const std::vector<float> rect = AsNumbers(entry.at("rect"));
        const std::vector<float> pivot = AsNumbers(entry.at("pivot"));
        const JsonObject index = ParseObject(Baked(atlas + ".atlas"));
        const std::string page = AsText(index.at("pages").at(entry.at("page").as_int64()));
        // Page names are relative to the folder that holds the atlas file, also when the atlas
        // lies in a subfolder.
        const Path file = (Settings.OutputFolder / atlas).parent_path() / page;
        // The pivot is relative to the rect and may lie outside it: with the rect at 2, a pivot of
        // 0 and x = -2, this is column 0, in the gutter.
        const int column = static_cast<int>(rect[0] + pivot[0]) + x;
        const int row = static_cast<int>(rect[1] + pivot[1]) + y;
        return file.extension() == ".tex" ? BlockTexel(ReadFile(file), column, row)
                                          : Image::Load(file).At(column, row);
    }

    /// A texel of a page of blocks as the game decodes it, from the top left as 0xAARRGGBB.
    static uint32_t BlockTexel(const std::string& file, int x, int y) {
        const auto [width, height] = Engine::BlockTexels::Size(file);
        std::vector<std::uint8_t> texels(static_cast<size_t>(width) * height * 4);
        Engine::BlockTexels::Decode(Engine::BlockTexels::Blocks(file), width, texels);
        // The decoded rows run from the bottom up, so y is turned over: in a page 8 high, y = 0
        // reads row 7.
        const std::uint8_t* texel = &texels[(static_cast<size_t>(height - 1 - y) * width + x) * 4];
        // The bytes are in the order red, green, blue, alpha; alpha moves to the top to match
        // `Red` and `Green`.
        return uint32_t{texel[3]} << 24 | uint32_t{texel[0]} << 16 | uint32_t{texel[1]} << 8 | texel[2];
    }

    static constexpr uint32_t Red = 0xffff0000;
    static constexpr uint32_t Green = 0xff00ff00;

    // Must stay declared before `Settings`, whose initializers read its path, since members are
    // initialized in order of declaration.
    ScratchFolder Folder;
    BakeSettings Settings{.SourceFolder = Folder.GetPath() / "sources",
                          .OutputFolder = Folder.GetPath() / "baked",
                          .CacheFolder = Folder.GetPath() / "cache",
                          .SoundFont = SALTWAKE_SOUND_FONT};
};

} // namespace Saltwake::Baker
