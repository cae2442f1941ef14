/*
 * Checks how textures, blits, shaders and their built variants behave, mostly by drawing into
 * small render targets and comparing the texels read back. Two of the suites, `Textures` and
 * `Shaders`, share one fixture under two names and draw with a graphics device, while
 * `RenderAssets` runs without a display and covers loading and decoding. Tests write their own
 * assets first, load them by address, and then draw, step frames or evict to move a texture
 * between file, main memory and card. Shader tests give each variant its own colour, so that the
 * colour seen tells which program drew. Frame counts and the order of `Blit`, `Step` and `Evict`
 * are therefore part of what is tested.
 */
#include "Engine/Render/Blit.h"
#include "Engine/Render/BlockTexels.h"
#include "Engine/Render/CoveredPictures.h"
#include "Engine/Render/DrawingThread.h"
#include "Engine/Render/Gpu.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/ShaderProgram.h"
#include "Engine/Render/Sprite.h"
#include "tests/Engine/Render/RenderTest.h"

namespace Saltwake::Engine {
namespace {

using Textures = RenderTest;
using Shaders = RenderTest;
using RenderAssets = EngineTest;

/// A file of blocks (`BlockTexels`), each of one premultiplied colour that `colour(column, row)` gives,
/// rows of blocks from the bottom.
std::string BlockFile(int width, int height, const std::function<Pixel(int, int)>& colour) {
    // The header is these four letters and two sides of four bytes, 12 bytes in all, with blocks
    // of 16 bytes after it. An 8 by 8 file is thus 12 + 4 * 16 = 76 bytes. Tests below cut and
    // patch the file by these offsets, so a change of layout here must be followed there.
    std::string file = "TXB3";
    // Each side goes out with its lowest byte first, whatever the byte order of the machine: 64
    // becomes 64, 0, 0, 0.
    for (const int side : {width, height})
        for (int byte = 0; byte < 4; ++byte) file.push_back(static_cast<char>(side >> (8 * byte)));
    // Whole blocks are written, so both sides should be multiples of four. The division drops a
    // remainder: a width of 6 would give one column of blocks under a header that says 6.
    for (int row = 0; row < height / 4; ++row) {
        for (int column = 0; column < width / 4; ++column) {
            const Pixel pixel = colour(column, row);
            // Five bits of red, six of green and five of blue: opaque red gives 31 << 11 = 0xF800.
            // The low bits are lost, so a test that compares exact colours needs ones that survive
            // this, such as 0 and 255.
            const int packed = (pixel.r >> 3) << 11 | (pixel.g >> 2) << 5 | pixel.b >> 3;
            // Both opacity ends hold the same value and so do both colour ends, so the codes
            // between, all zero, pick that value for the 16 texels. The last four bytes, the
            // colour codes, are zero because the initialiser leaves them out.
            const char block[16] = {static_cast<char>(pixel.a),
                                    static_cast<char>(pixel.a),
                                    0,
                                    0,
                                    0,
                                    0,
                                    0,
                                    0,
                                    static_cast<char>(packed),
                                    static_cast<char>(packed >> 8),
                                    static_cast<char>(packed),
                                    static_cast<char>(packed >> 8)};
            // The length is given because a block is full of zero bytes, at the first of which an
            // append of a plain C string would stop.
            file.append(block, sizeof block);
        }
    }
    return file;
}

TEST(Bitmaps, SurvivePngUnchanged) {
    // The colour under an opacity of 0 must come back too: a `Bitmap` is not premultiplied on its
    // way through PNG, unlike the texels of a loaded texture.
    Bitmap bitmap(3, 2, {10, 20, 30, 0});
    bitmap.At(2, 1) = {200, 100, 50, 25};
    EXPECT_THAT(Bitmap::DecodePng(bitmap.EncodePng()).Pixels(), testing::ElementsAreArray(bitmap.Pixels()));
}

TEST_F(RenderAssets, BadFilesAreErrorsThatNameTheFileAndTheFault) {
    const std::string png = Bitmap(8, 8).EncodePng();
    Write("Page.png", png);
    // Each row is a file, its bytes and a part of the message expected. The signature and header
    // chunk of a PNG end at byte 33, so a cut at 45 leaves a readable size without whole picture
    // data. Byte 17 is the second of the width, highest byte first, so 0x7f there makes a width of
    // 0x007f0008, or 8323080. Byte 4 of a block file is the lowest of its width, hence 6 by 4. The
    // sprite's rect runs from 4 to 12 on a page 8 wide.
    const std::string cases[][3] = {
        {"Text.png", "no picture", "Not a PNG"},
        {"Cut.png", png.substr(0, 45), "Unusable picture"},
        {"Huge.png", png.substr(0, 17) + '\x7f' + png.substr(18), "too large"},
        {"Narrow.tex", BlockFile(4, 4, [](int, int) { return Pixel{}; }).replace(4, 1, "\x06"),
         "cannot be 6 by 4"},
        {"Short.tex", BlockFile(8, 8, [](int, int) { return Pixel{}; }).substr(0, 40), "not as large"},
        {"Wide.atlas",
         R"({"pages": ["Page.png"], "sprites": {"Boat": {"page": 0, "rect": [4, 0, 8, 8], "pivot": [0, 0], "pixelsPerUnit": 1}}})",
         "Boat"},
        {"Passless.glsl", "vec4 Shade();", "#pass"},
        {"Lonely.glsl", "#include Nowhere\n#pass alpha", "Nowhere"},
        {"Typo.material.json", R"({"Shader": "Sprite/Lit", "_Colour": "#fff"})", "_Colour"},
        {"Odd.tile.json", R"({"Rules": [{"When": "##", "Sprites": ["Page"]}]})", "pattern"}};
    for (const auto& [file, bytes, fault] : cases) {
        Write(file, bytes);
        // Addresses leave out the whole ending, so the cut is at the first dot:
        // `Typo.material.json` is loaded as `Typo`. The message must still give the full file
        // name.
        const std::string address = file.substr(0, file.find('.'));
        EXPECT_FAILS_WITH(Assets::Load(address), file);
        EXPECT_FAILS_WITH(Assets::Load(address), fault);
    }
}

TEST_F(RenderAssets, APictureDamagedWithinIsAnErrorThatNamesItWhenItsTexelsAreNeeded) {
    Bitmap bitmap(16, 16, {10, 20, 30, 255});
    std::string png = bitmap.EncodePng();
    // Four letters past the start of the chunk's type its data begins. Inverting eight bytes there
    // spoils the compressed stream but leaves the header, so loading still succeeds and gives the
    // width.
    const std::size_t data = png.find("IDAT") + 4;
    for (std::size_t index = data; index < data + 8; ++index) png[index] = static_cast<char>(~png[index]);
    Write("Damaged.png", png);
    const auto texture = Assets::Load<Texture>("Damaged");
    EXPECT_EQ(texture->Width(), 16);
    // Asked twice, because a failed decode must not leave behind something that the second read
    // would take for the picture.
    EXPECT_FAILS_WITH(texture->Read(), "Damaged.png");
    EXPECT_FAILS_WITH(texture->Read(), "Damaged.png");
}

TEST_F(RenderAssets, AFileOfAnotherSizeWhenItIsReadAgainIsAnErrorAndLeavesNoTexels) {
    // Grey before, clear after: a look at the clear texels would go past the end of the smaller picture.
    const auto blocks = [](int side, Pixel pixel) {
        return BlockFile(side, side, [=](int, int) { return pixel; });
    };
    const auto png = [](int side, Pixel pixel) { return Bitmap(side, side, pixel).EncodePng(); };
    const Pixel grey{9, 9, 9, 255};
    // Each row holds a file's name, its bytes at 8 by 8 and its bytes at 4 by 4, once as blocks
    // and once as PNG, since the two kinds are decoded differently.
    const std::string cases[][3] = {{"Blocks.tex", blocks(8, grey), blocks(4, {})},
                                    {"Plain.png", png(8, grey), png(4, {})}};
    for (const auto& [file, before, after] : cases) {
        SCOPED_TRACE(file);
        Write(file, before);
        const auto texture = Assets::Load<Texture>(file.substr(0, file.find('.')));
        EXPECT_THAT(texture->Read().At(7, 7), Shows("#090909"));
        // Without this the texels read above could still be held, and the next read would not have
        // to go back to the changed file.
        texture->Evict();
        Write(file, after);
        EXPECT_FAILS_WITH(texture->Read(), file);
        EXPECT_FAILS_WITH(texture->Read(), "not as large");
        // Nothing of the other size is kept to be read past its end.
        EXPECT_FALSE(texture->IsClear({0, 0}, {8, 8}));
    }
}

TEST_F(RenderAssets, APictureDecodesOffTheMainThreadToTheTexelsOfItsFile) {
    Bitmap bitmap(3, 2, {10, 20, 30, 0});
    bitmap.At(2, 1) = {200, 100, 50, 128};
    bitmap.At(0, 0) = {255, 255, 255, 255};
    Write("Small.png", bitmap.EncodePng());
    const Bitmap read = Assets::Load<Texture>("Small")->Read();
    EXPECT_EQ(read.At(0, 0), (Pixel{255, 255, 255, 255}));
    // The file says {10, 20, 30, 0}, but premultiplying by an opacity of 0 leaves no colour to
    // divide back out, so the texel reads as all zeros.
    EXPECT_EQ(read.At(1, 0), (Pixel{}));
    // Premultiplied on the way in and back again: within a step of the original.
    EXPECT_NEAR(read.At(2, 1).r, 200, 1);
    EXPECT_NEAR(read.At(2, 1).b, 50, 1);
    EXPECT_EQ(read.At(2, 1).a, 128);
}

TEST_F(RenderAssets, LoadAndTickWithoutADisplay) {
    // A camera, a light and a sprite with a material load here with no graphics device, so that
    // drawing code is exercised on its path without one.
    const auto root = Spawn(
        R"({"Camera": {}, "Light": {}, "SpriteRenderer": {"Sprite": "VFX/Shapes#Square", "Material": "Materials/Character"}})");
    const auto target = New<RenderTexture>(4, 4);
    root->GetComponent<Camera>()->SetTarget(target);
    root->GetComponent<Camera>()->Render();
    Blit(nullptr, *target, *Material::Create("Custom/BlitCopy"));
    Step(2);
    // Rendering and blitting do nothing here instead of failing, and the target reads as clear. A
    // screenshot has no such harmless answer, so it is an error.
    EXPECT_THAT(target->Read().At(0, 0), Shows("#0000"));
    EXPECT_FAILS_WITH(Graphics::Instance().Screenshot(), "no display");
}

TEST_F(Textures, TakeWritesMadeAfterTheirFirstUse) {
    const auto texture = New<Texture>(3, 3);
    const auto glyphs = New<Texture>(3, 3, TextureFormat::Coverage);
    const auto target = New<RenderTexture>(3, 3);
    // This first blit puts the texture to use before it is written to. Otherwise the write below
    // could be part of the first upload, and a later change that never reached the card would go
    // unnoticed.
    Blit(*texture, *target);
    texture->SetPixel(2, 1, {1, 0, 0, 0.5f});
    Blit(*texture, *target);
    EXPECT_THAT(target->Read().At(2, 1), Shows("#ff000080"));

    // A column one texel wide and two high at (0, 1), its rows from the bottom: 255 goes to (0, 1)
    // and 128 to (0, 2). A coverage of 128 is 0x80, drawn as white of that opacity.
    glyphs->Write(0, 1, 1, 2, std::array<std::uint8_t, 2>{255, 128});
    Blit(*glyphs, *target);
    EXPECT_THAT(target->Read().At(0, 2), Shows("#ffffff80"));
    // Red from the earlier blit was here, so a clear texel shows that a blit replaces what the
    // target held.
    EXPECT_THAT(target->Read().At(2, 1), Shows("#0000"));
}

TEST_F(Textures, HandOnWhatAFrameNotDrawnPaintsByItsEnd) {
    // Only the screen's frames hand the driver's work on; one that is not drawn must do so itself, or what
    // the update paints into a texture piles up in the driver frame after frame.
    const auto target = New<RenderTexture>(3, 3);
    Gpu& gpu = Deref(Graphics::Instance().GetGpu());
    // From here on the step draws no frame, so nothing but the step itself can hand the blit's
    // work on.
    Application::Current().SetDrawing(false);
    Blit(*Assets::Load<Texture>("White"), *target);
    // Makes sure that there is work waiting; without it the check after the step would pass even
    // if the blit had left nothing behind.
    EXPECT_TRUE(gpu.HoldsWork());
    Step();
    EXPECT_FALSE(gpu.HoldsWork());
    EXPECT_THAT(target->Read().At(1, 1), Shows("#fff"));
}

TEST_F(Textures, CopyBlocksFromTheLowerLeftAndRefuseThoseThatDoNotFit) {
    const auto source = Assets::Load<Texture>("Corners");
    const auto target = New<Texture>(8, 8);
    // Takes x and y from 30 to 33, across the middle of the 64 by 64 picture, so that its four
    // corners differ in colour. Texel (30, 30) lands at (4, 0) and (33, 33) at (7, 3), which would
    // show a copy that is flipped or off by one.
    CopyTexture(*source, 30, 30, 4, 4, *target, 4, 0);
    EXPECT_THAT(target->Read().At(4, 0), Shows("#00f"));
    EXPECT_THAT(target->Read().At(7, 3), Shows("#0f0"));
    EXPECT_THAT(target->Read().At(3, 0), Shows("#0000"));
    // The block fits in height, but 5 + 4 = 9 goes past the target's width of 8.
    EXPECT_THROW(CopyTexture(*source, 0, 0, 4, 4, *target, 5, 0), OutOfRangeError);
}

TEST_F(Textures, OutliveTheirContext) {
    const auto loaded = Assets::Load<Texture>("Corners");
    const auto made = New<Texture>(Corners());
    // The first run reads under the context the textures were made in, and the second after
    // `Start` has replaced it. One texture can be read again from its file; the other has only the
    // texels it was made from.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(loaded->Read().At(0, 63), Shows("#f00"));
        EXPECT_THAT(made->Read().At(0, 63), Shows("#f00"));
        Start(Settings());
    }
}

TEST_F(Textures, LetGoOfTheirPicturesWhenEvictedAndDrawThemAgainAfterwards) {
    const auto loaded = Assets::Load<Texture>("Corners");
    const auto made = New<Texture>(Corners());
    const auto black = New<Texture>(Bitmap(64, 64, Pixel{0, 0, 0, 255}));
    const auto target = New<RenderTexture>(64, 64);
    // Runs once with the main thread left to fetch the picture again and once with `Prefetch`
    // called first. The picture must come out the same either way.
    for (const bool prefetched : {false, true}) {
        SCOPED_TRACE(prefetched);
        Blit(*loaded, *target);
        EXPECT_TRUE(loaded->IsResident());
        loaded->Evict();
        EXPECT_FALSE(loaded->IsResident());
        if (prefetched) {
            loaded->Prefetch();
            EXPECT_TRUE(loaded->IsResident());
        }
        // Drawn again from its file, whether or not a worker had it ready.
        Blit(*black, *target);
        EXPECT_THAT(target->Read().At(0, 63), Shows("#000"));
        Blit(*loaded, *target);
        EXPECT_THAT(target->Read().At(0, 63), Shows("#f00"));
        EXPECT_TRUE(loaded->IsResident());
    }
    // One made in memory has nothing to read again, and keeps its texels.
    made->Evict();
    EXPECT_TRUE(made->IsResident());
    EXPECT_THAT(made->Read().At(0, 63), Shows("#f00"));
}

TEST_F(Textures, LetGoOfPicturesThatNoFrameDrawsAndKeepThoseThatMustBeReadyWithoutTheirClearTexels) {
    // The left half clear, the right half red.
    Bitmap half(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 32; x < 64; ++x) half.At(x, y) = {255, 0, 0, 255};
    }
    Write("Idle.png", half.EncodePng());
    Write("Ready.png", half.EncodePng());
    Write("Unseen.png", half.EncodePng());
    const auto idle = Assets::Load<Texture>("Idle");
    const auto ready = Assets::Load<Texture>("Ready");
    const auto unseen = Assets::Load<Texture>("Unseen");
    // Set before the first draw and the frames that follow, so that the idle count cannot let this
    // texture go in between.
    ready->SetKeepsReady(true);
    const auto target = New<RenderTexture>(64, 64);
    Blit(*idle, *target);
    Blit(*ready, *target);
    // The steps are split around a second draw of `idle`. After the next group it has gone undrawn
    // for half of `IdleFrames` plus one, while `ready`, drawn once, has passed the full count. The
    // third group takes `idle` past it as well.
    Step(Texture::IdleFrames / 2);
    Blit(*idle, *target);
    Step(Texture::IdleFrames / 2 + 1);
    EXPECT_TRUE(idle->IsResident()) << "drawn within the last frames";
    EXPECT_FALSE(unseen->IsResident()) << "never drawn";
    Step(Texture::IdleFrames / 2);
    EXPECT_FALSE(idle->IsResident());
    EXPECT_TRUE(ready->IsResident());

    // Only the one kept ready is drawn again without the main thread decoding its file.
    for (const auto& [texture, decodes] : {std::pair{idle, 1}, std::pair{ready, 0}, std::pair{unseen, 1}}) {
        const std::int64_t before = Texture::MainThreadDecodes();
        // The count is taken as a difference because it is shared by all textures and the earlier
        // draws have raised it.
        Blit(*texture, *target);
        EXPECT_EQ(Texture::MainThreadDecodes() - before, decodes);
        EXPECT_THAT(target->Read().At(40, 10), Shows("#f00"));
        // On the clear side, to show that clear texels which are not kept are still drawn as
        // clear.
        EXPECT_THAT(target->Read().At(10, 10), Shows("#0000"));
    }
}

TEST_F(Textures, UnderACoverKeepReadyThoseTheLastFrameDrewAndAreLetGoAnIdleWhileAfterItGoes) {
    for (const char* name : {"Shown.png", "Earlier.png", "Ready.png"}) Write(name, Corners().EncodePng());
    const auto shown = Assets::Load<Texture>("Shown");
    const auto earlier = Assets::Load<Texture>("Earlier");
    const auto ready = Assets::Load<Texture>("Ready");
    ready->SetKeepsReady(true);
    const auto target = New<RenderTexture>(64, 64);
    // Followed by two steps, so that this draw falls in an earlier frame than the one `Cover`
    // looks back on. The two blits after them are in that last frame.
    Blit(*earlier, *target);
    Step(2);
    Blit(*shown, *target);
    Blit(*ready, *target);
    Step();
    auto cover = std::make_unique<CoveredPictures>();
    // Marks what the last frame drew as kept ready, which outlasts more than `IdleFrames` frames
    // in which nothing draws it.
    cover->Cover();
    EXPECT_TRUE(shown->KeepsReady());
    EXPECT_FALSE(earlier->KeepsReady()) << "not drawn in the last frame";
    Step(Texture::IdleFrames + 1);
    EXPECT_TRUE(shown->IsResident());
    EXPECT_FALSE(earlier->IsResident());

    cover->Uncover();
    EXPECT_FALSE(shown->KeepsReady());
    EXPECT_TRUE(ready->KeepsReady()) << "it kept ready before the cover, for its own reasons";
    Step();
    EXPECT_TRUE(shown->IsResident()) << "the frames after the cover have the while to draw it";
    // Counted across the blit to show that the picture was still held when it was drawn, and not
    // quietly decoded anew.
    const std::int64_t decodes = Texture::MainThreadDecodes();
    Blit(*shown, *target);
    EXPECT_EQ(Texture::MainThreadDecodes(), decodes);
    EXPECT_THAT(target->Read().At(0, 63), Shows("#f00"));
    // The mark is gone, so the texture now counts as idle like another, from its last draw on.
    Step(Texture::IdleFrames + 1);
    EXPECT_FALSE(shown->IsResident());

    // A cover that goes while it covers gives its pictures back.
    ready->SetKeepsReady(false);
    Blit(*ready, *target);
    Step();
    cover->Cover();
    EXPECT_TRUE(ready->KeepsReady());
    cover.reset();
    EXPECT_FALSE(ready->KeepsReady());
}

TEST_F(Textures, OfBlocksDrawAndReadBackAsTheirBlocksSayInAQuarterOfTheMemory) {
    // The lower half red, the upper half clear.
    Write("Blocks.tex",
          BlockFile(64, 64, [](int, int row) { return row < 8 ? Pixel{255, 0, 0, 255} : Pixel{}; }));
    const auto texture = Assets::Load<Texture>("Blocks");
    EXPECT_EQ(texture->Width(), 64);
    // The arguments are a corner and a size: this is the whole upper half. The next area spans
    // rows 30 to 33 and so touches two red rows; it also reaches past the right edge, to column
    // 67.
    EXPECT_TRUE(texture->IsClear({0, 32}, {64, 32}));
    EXPECT_FALSE(texture->IsClear({60, 30}, {8, 4}));
    const auto target = New<RenderTexture>(64, 64);
    // The second round draws and reads after an eviction, so the blocks must come from the file
    // again with the same result.
    for (const bool evicted : {false, true}) {
        SCOPED_TRACE(evicted);
        Blit(*texture, *target);
        EXPECT_THAT(target->Read().At(10, 10), Shows("#f00"));
        EXPECT_THAT(target->Read().At(10, 50), Shows("#0000"));
        EXPECT_THAT(texture->Read().At(63, 31), Shows("#f00"));
        EXPECT_THAT(texture->Read().At(0, 32), Shows("#0000"));
        texture->Evict();
    }
    Blit(*texture, *target);
    for (const TextureHolding& held : Texture::Holdings()) {
        if (!held.File.ends_with("Blocks.tex")) continue;
        // A block has 16 bytes for 16 texels, one byte a texel, where the card takes blocks. Where
        // it does not, the texels are decoded to four bytes each.
        EXPECT_EQ(held.CardBytes, BlockTexels::CardTakesBlocks() ? 64u * 64 : 64u * 64 * 4);
        // Once drawn, the texture is held by the card alone, with no second copy in main memory.
        EXPECT_EQ(held.MainBytes, 0u);
    }
}

TEST(BlockTexels, DecodeEachBlocksColoursAndOpacitiesAsTheCardDoes) {
    // Ends white and black, opacities 255 and 0 with six steps between: the codes run through them all.
    const std::uint8_t block[16] = {255,  0,    0b10001000, 0b11000110, 0b11111010, 0, 0, 0,
                                    0xff, 0xff, 0,          0,          0b11100100, 0, 0, 0};
    std::uint8_t texels[64];
    BlockTexels::DecodeBlock(block, texels);
    // The colour codes of the first row are 0 to 3, two bits each from the lowest: the two ends,
    // then two thirds and one third of 255.
    const int colours[] = {255, 0, 170, 85};
    // The three bytes of opacity codes, read from the lowest bit three at a time, give 0 to 7 over
    // the first two rows. Codes 2 to 7 step by sevenths and are cut, not rounded: 6 * 255 / 7 =
    // 218.57 gives 218.
    const int opacities[] = {255, 0, 218, 182, 145, 109, 72, 36};
    for (int texel = 0; texel < 4; ++texel) EXPECT_EQ(texels[texel * 4], colours[texel]) << texel;
    for (int texel = 0; texel < 8; ++texel) EXPECT_EQ(texels[texel * 4 + 3], opacities[texel]) << texel;
}

TEST_F(Textures, KeepThoseThatMustBeReadyInHalfTheMemoryWhileIdle) {
    Bitmap half(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 32; x < 64; ++x) half.At(x, y) = {0, 0, 255, 255};
    }
    Write("Ready.png", half.EncodePng());
    const auto ready = Assets::Load<Texture>("Ready");
    ready->SetKeepsReady(true);
    const auto target = New<RenderTexture>(64, 64);
    Blit(*ready, *target);
    // Looks the texture up afresh at each call, as its holdings change from frame to frame. If it
    // is not listed the result is empty, which the first check on `CardBytes` would catch.
    const auto holding = [] {
        for (const TextureHolding& held : Texture::Holdings()) {
            if (held.File.ends_with("Ready.png")) return held;
        }
        return TextureHolding{};
    };
    EXPECT_EQ(holding().CardBytes, 64u * 64 * 4);
    EXPECT_EQ(holding().MainBytes, 0u);
    // Read again from its file by a worker, without its clear half.
    Step(Texture::IdleFrames + 1);
    // A worker's time is not counted in frames, so this steps until the whole picture is no longer
    // in main memory. The limit of 500 makes a worker that never finishes a failed check instead
    // of an endless loop.
    for (int frame = 0; frame < 500 && holding().MainBytes >= 64u * 64 * 4; ++frame) Step();
    EXPECT_EQ(holding().CardBytes, 0u);
    // The whole picture is 16384 bytes and its opaque half 8192. The bound of 9830 leaves room for
    // what is kept beside the texels.
    EXPECT_LT(holding().MainBytes, 64u * 64 * 4 * 6 / 10);
    Blit(*ready, *target);
    EXPECT_THAT(target->Read().At(40, 10), Shows("#00f"));
    EXPECT_THAT(target->Read().At(10, 10), Shows("#0000"));
    // The draw moves the texels to the card, and the copy in main memory is let go.
    EXPECT_EQ(holding().MainBytes, 0u);
}

TEST_F(Shaders, BlitThroughOnePassOrAll) {
    Write("Shaders/Two.glsl", "#property _Level float 0.5\n#property _Other texture black\n"
                              "#pass replace\nvec4 Shade() { return vec4(_Level, 0, 0, 1); }\n"
                              "#pass alpha\nvec4 Shade() { return vec4(texture(_Other, vUv).rgb, 0); }\n");
    const auto material = Material::Create("Two");
    const auto target = New<RenderTexture>(2, 2);
    material->SetTexture("_Other", Assets::Load<Texture>("Corners"));
    // Pass 0 alone: a `_Level` of 0.5 gives 0x80 of red, and no blue because the second pass did
    // not run.
    Blit(nullptr, *target, *material, 0);
    EXPECT_THAT(target->Read().At(0, 0), Shows("#800000"));
    // Without a pass number both passes run in order. The second returns blue with an opacity of
    // 0; as colours are premultiplied, that adds blue and leaves the red beneath it, hence
    // #8000ff.
    Blit(nullptr, *target, *material);
    EXPECT_THAT(target->Read().At(0, 0), Shows("#8000ff"));
    // A released target can still be read and starts over as clear.
    target->Release();
    EXPECT_THAT(target->Read().At(0, 0), Shows("#0000"));
}

TEST_F(Shaders, ThatDoNotCompileAreLoggedOnceAndSpareTheRest) {
    LogCapture log;
    Write("Shaders/Broken.glsl", "#pass alpha\nvec4 Shade() { return nonsense; }");
    Spawn(R"({"SpriteRenderer": {"Sprite": "White", "Material": {"Shader": "Broken"}}})");
    // Drawn beside the broken one, to show that a shader without a program costs the frame only
    // its own sprite.
    Spawn(R"({"position": [2, 0], "SpriteRenderer": "White"})");
    // Two frames, so that a shader which fails in each of them would be logged twice if the
    // failure were not remembered.
    Step(2);
    EXPECT_THAT(Seen(2, 0), Shows("#fff"));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Shaders/Broken")));
}

TEST_F(Shaders, TheDialIsCutAwayFromItsEnd) {
    Material& dial =
        Spawn(
            R"({"scale": 4, "SpriteRenderer": {"Sprite": "White", "Material": {"Shader": "Sprite/RadialFill"}}})")
            ->GetComponent<Renderer>()
            ->OwnMaterial();
    // The probes lie just left and just right of the top, where the sweep begins and ends. Uncut,
    // the dial is whole; at 270 the lower right is gone and the upper right still stands; at 360
    // the cut has reached the sliver right of the top.
    EXPECT_THAT(Seen(-0.1f, 1.9f), Shows("#fff"));
    dial.SetFloat("_Arc1", 270);
    EXPECT_THAT(Seen(1, 1), Shows("#fff"));
    EXPECT_THAT(Seen(1, -1), Shows("#000"));
    dial.SetFloat("_Arc1", 360);
    EXPECT_THAT(Seen(0.1f, 1.9f), Shows("#000"));
}

TEST_F(Shaders, TheOutlineSpreadsAsFarAsItsBlur) {
    const auto figure = New<Texture>(32, 32);
    // The figure covers texels 12 to 19 with clear texels around it, which gives the outline room
    // to spread.
    CopyTexture(*Assets::Load<Texture>("Corners"), 0, 0, 8, 8, *figure, 12, 12);
    const auto outline =
        Material::Parse(Json::Parse(R"({"Shader": "Sprite/Outline", "_Color": "#f00", "_Blur": 4})"));
    const auto target = New<RenderTexture>(32, 32);
    Blit(figure, *target, *outline);
    EXPECT_THAT(target->Read().At(16, 16), Shows("#f00"));
    // Texel 21 is two past the figure's edge and within the blur of 4. Texel 25 is six past it and
    // must stay wholly clear.
    EXPECT_GT(target->Read().At(21, 16).a, 30);
    EXPECT_EQ(target->Read().At(25, 16).a, 0);
}

/// The start of a shader whose gain and map rest, up to the body of its `Shade`.
const std::string RestingGainAndMap = R"(#property _Gain float 1
#property _Map texture black
#property _Color color 1 1 1 1
#tint _Color
#rest _Gain _Map
#pass alpha
vec4 Shade() {
)";

TEST_F(Shaders, BuildAheadTheVariantsAtRestAndOnePropertyAwayFromIt) {
    // Not what a shader may do, since resting must not change the picture: it shows which program drew.
    Write("Shaders/Ahead.glsl", RestingGainAndMap + R"(#if defined(AT_REST_Gain) && defined(AT_REST_Map)
    return vec4(0, 1, 0, 1) * vColor;
#elif defined(AT_REST_Map)
    return vec4(0, 0, 1, 1) * vColor;
#else
    return vec4(1, 0, 0, 1) * vColor;
#endif
})");
    Material& material = Spawn(R"({"SpriteRenderer": {"Sprite": "White", "Material": {"Shader": "Ahead"}}})")
                             ->GetComponent<Renderer>()
                             ->OwnMaterial();
    // Puts the material one property away from rest before programs are built ahead, so what the
    // first frame needs is the variant with `_Map` alone at rest, the blue one.
    material.SetFloat("_Gain", 0.5f);
    Graphics::Instance().BuildLikelyPrograms();
    // Waits until the drawing thread has done what it was given. Otherwise the next checks would
    // depend on how fast it builds.
    DrawingThread::Current()->Complete();
    // The driver keeps about a megabyte for each program: the one for every material is not built
    // ahead where the materials draw with their own.
    EXPECT_FALSE(material.GetShader().Program(0, false).IsBuilt());
    EXPECT_THAT(Seen(0, 0), Shows("#00f")) << "one away from rest, in the first frame";
    material.SetFloat("_Gain", 1);
    EXPECT_THAT(Seen(0, 0), Shows("#0f0")) << "all at rest";
    material.SetFloat("_Gain", 0.5f);
    material.SetTexture("_Map", Assets::Load<Texture>("White"));
    EXPECT_THAT(Seen(0, 0), Shows("#f00")) << "two away: built as it is first drawn";
    EXPECT_FALSE(material.GetShader().Program(0, false).IsBuilt());
}

TEST_F(Shaders, AFrameDrawsWithTheProgramForEveryMaterialOnceItsBuildHasEnded) {
    // Not what a shader may do, since resting must not change the picture: it shows which program drew.
    Write("Shaders/OneRest.glsl", R"(#property _Gain float 1
#rest _Gain
#pass alpha
vec4 Shade() {
#if defined(AT_REST_Gain)
    return vec4(0, 1, 0, 1) * vColor;
#else
    return vec4(1, 0, 0, 1) * vColor;
#endif
})");
    Material& material =
        Spawn(R"({"SpriteRenderer": {"Sprite": "White", "Material": {"Shader": "OneRest"}}})")
            ->GetComponent<Renderer>()
            ->OwnMaterial();
    Shader& shader = material.GetShader();
    // Built ahead, the program for every material first: its build has ended, and the material's own waits
    // for the next hand-over. The frame need not wait for that.
    ShaderProgram& everyMaterial = shader.Program(0, false);
    // Asking starts the build and answers false, as the program is not there yet. After `Complete`
    // it is built.
    EXPECT_FALSE(everyMaterial.UseOnceBuilt(shader.Properties()));
    DrawingThread::Current()->Complete();
    EXPECT_TRUE(everyMaterial.IsBuilt());
    // Asks for the material's own variant, which is then still under way when the frame begins.
    EXPECT_FALSE(shader.Program(0, false, shader.VariantOf(material)).UseOnceBuilt(shader.Properties()));
    // The first frame draws red with the program that is ready, and the second green with the
    // variant. Each call to `Seen` moves a frame on, so the order of these two lines matters.
    EXPECT_THAT(Seen(0, 0), Shows("#f00"));
    EXPECT_THAT(Seen(0, 0), Shows("#0f0"));
}

TEST_F(Shaders, CarryUpToFourNumbersInTheirVertices) {
    // Parses a shader from the given lines and returns the names it carries with their lanes. The
    // names are copied into strings because the shader ends with the call.
    const auto carried = [](std::string_view properties, std::string_view carry) {
        const std::string source =
            fmt::format("{}\n{}\n#pass alpha\nvec4 Shade() {{ return Texel(); }}\n", properties, carry);
        std::vector<std::pair<std::string, int>> lanes;
        const Shader shader(source);
        for (const CarriedProperty& one : shader.Carried())
            lanes.emplace_back(shader.Properties()[one.Index].Name, one.Lane);
        return lanes;
    };
    using Lanes = std::vector<std::pair<std::string, int>>;
    constexpr std::string_view numbers = "#property _A float 0\n#property _B float 1\n#property _C float 2";
    EXPECT_EQ(carried(numbers, "#carry _A _B _C"), (Lanes{{"_A", 0}, {"_B", 1}, {"_C", 2}}));
    // Lanes follow the order of carrying, not of declaration, and run on over several lines: `_C`
    // takes lane 0 though it is declared last.
    EXPECT_EQ(carried(numbers, "#carry _C\n#carry _A"), (Lanes{{"_C", 0}, {"_A", 1}}));
    // A colour fills the four lanes by itself, which is why the cases below refuse it beside a
    // number in either order.
    EXPECT_EQ(carried("#property _Color color 1 1 1 1", "#carry _Color"), (Lanes{{"_Color", 0}}));

    // In turn: nothing named, an unknown name, a name twice, a colour with a number in both
    // orders, and a texture, which is no number.
    const char* wrong[] = {"#carry",           "#carry _D",        "#carry _A _A",
                           "#carry _Color _A", "#carry _A _Color", "#carry _Picture"};
    for (const char* carry : wrong) {
        const std::string properties =
            fmt::format("{}\n#property _Color color 1 1 1 1\n#property _Picture texture white", numbers);
        EXPECT_THROW(carried(properties, carry), FormatError) << carry;
    }
}

TEST_F(Shaders, LeaveOutWhatRestsOnceTheDrawingThreadHasBuiltItAndDrawEveryMaterialMeanwhile) {
    // Not what a shader may do, since resting must not change the picture: it shows which program drew.
    const std::string source = RestingGainAndMap + R"(#if defined(AT_REST_Gain) && defined(AT_REST_Map)
    return vec4(0, 1, 0, 1) * vColor * Premultiplied(_Color);
#else
    return vec4(_Gain, 0, texture(_Map, vUv).b, 1) * vColor * Premultiplied(_Color);
#endif
})";
    // The first material of a shader: its first frame waits for the program that it asks for, which draws at
    // once.
    Write("Shaders/RestingFirst.glsl", source);
    Spawn(
        R"({"position": [2, 0], "SpriteRenderer": {"Sprite": "White", "Material": {"Shader": "RestingFirst"}}})");
    EXPECT_THAT(Seen(2, 0), Shows("#0f0"));

    Write("Shaders/Resting.glsl", source);
    Renderer& square = *Spawn(R"({"SpriteRenderer": {"Sprite": "White", "Material": {"Shader": "Resting"}}})")
                            ->GetComponent<Renderer>();
    Material& material = square.OwnMaterial();
    Shader& shader = material.GetShader();
    // Bit 0 is the tint, and the `#rest` properties follow from bit 1 in their order: `_Gain` is
    // bit 1 and `_Map` bit 2. Moving `_Gain` off its default therefore turns 0b111 into 0b101.
    EXPECT_EQ(shader.VariantOf(material), 0b111u);
    material.SetFloat("_Gain", 0.5f);
    EXPECT_EQ(shader.VariantOf(material), 0b101u);
    EXPECT_THAT(Seen(0, 0), Shows("#800000"))
        << "the first frame waits for the material's own program, as nothing else could draw it";
    EXPECT_FALSE(shader.Program(0, false).IsBuilt()) << "nor is a second program built beside it";
    // Once the program for every material is there, it draws while a variant is built.
    material.SetFloat("_Gain", 0.25f);
    material.SetTexture("_Map", Assets::Load<Texture>("White"));
    // A red of 2 lies beyond white, so the tint bit is cleared along with the other two. Red is
    // 0.25 * 2 = 0.5, or 0x80, and the tint's blue of 0 takes away the white map's blue.
    material.SetColor("_Color", {2, 1, 0, 1});
    EXPECT_EQ(shader.VariantOf(material), 0u);
    EXPECT_THAT(Seen(0, 0), Shows("#800000")) << "a material that leaves nothing out";
    material.SetFloat("_Gain", 1);
    // No texture means the property's default, so `_Map` rests again and its bit returns.
    material.SetTexture("_Map", nullptr);
    material.SetColor("_Color", Color::White());
    EXPECT_THAT(Seen(0, 0), Shows("#f00")) << "the first frame, while the variant is built";
    EXPECT_THAT(Seen(0, 0), Shows("#0f0"));
    // The tint may differ from white and still leave the variant the same: it is folded into the
    // vertex colour, so green 1 becomes 0x80 through `vColor`.
    material.SetColor("_Color", Color::Parse("#808080"));
    EXPECT_THAT(Seen(0, 0), Shows("#008000")) << "a folded tint, white in the program";
    material.SetFloat("_Gain", 0.5f);
    EXPECT_EQ(shader.VariantOf(material), 0b101u);
    // Spends the frame that may still draw with the program for every material, so that the next
    // one shows the variant: 0.5 of gain times 0.5 of tint is 0x40.
    Seen(0, 0);
    EXPECT_THAT(Seen(0, 0), Shows("#400000"));
    material.SetFloat("_Gain", 1);
    material.SetTexture("_Map", Assets::Load<Texture>("White"));
    // The two values of 2 keep the tint out of the vertex colour, and `_Gain` alone rests. Red and
    // blue come to 2 and are held at 1 in the target; green is 0 before the tint.
    material.SetColor("_Color", {2, 0.5f, 2, 1});
    EXPECT_EQ(shader.VariantOf(material), 0b010u) << "a tint beyond white is not folded";
    Seen(0, 0);
    EXPECT_THAT(Seen(0, 0), Shows("#ff00ff"));

    // A variant that cannot be built is told of once, and the program of every material draws on.
    LogCapture log;
    Write("Shaders/RestingBroken.glsl", R"(#property _Gain float 1
#rest _Gain
#pass alpha
vec4 Shade() {
#ifdef AT_REST_Gain
    return undeclaredThing;
#else
    return vec4(0, 0, _Gain, 1) * vColor;
#endif
})");
    // A higher order draws it over the square already at the same place. Only the branch for
    // `_Gain` at rest is broken, so the other program can take over.
    Spawn(R"({"SpriteRenderer": {"Sprite": "White", "Material": {"Shader": "RestingBroken"}, "Order": 1}})");
    for (int frame = 0; frame < 3; ++frame) EXPECT_THAT(Seen(0, 0), Shows("#00f")) << frame;
    using testing::HasSubstr;
    // Three frames leave one error. It names variant 2, which is 0b10: `_Gain` at rest, and no
    // tint bit since this shader has no `#tint`.
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(testing::AllOf(HasSubstr("RestingBroken"), HasSubstr("variant 2"),
                                                    HasSubstr("undeclaredThing"))));

    const auto resting = [](std::string_view rest) {
        const Shader parsed(fmt::format("#property _A float 0\n#property _Color color 1 1 1 1\n#tint _Color\n"
                                        "#property _B vector 1 2 3 4\n#carry _B\n{}\n"
                                        "#pass alpha\nvec4 Shade() {{ return Texel(); }}\n",
                                        rest));
        return parsed.Resting();
    };
    // The result holds indices into the properties, and `_A` is the first. The tint does not
    // appear among them although it has a bit of its own in the variant.
    EXPECT_EQ(resting("#rest _A"), std::vector<int>{0});
    // Refused are an empty list, an unknown name, the property that is already the tint and the
    // one that is already carried.
    for (const char* wrong : {"#rest", "#rest _D", "#rest _Color", "#rest _B"})
        EXPECT_THROW(resting(wrong), FormatError) << wrong;

    // A variant's program is kept by its bits beside the light map's, which leaves room for 30.
    const auto many = [](int count) {
        std::string source;
        for (int n = 0; n < count; ++n) source += fmt::format("#property _P{} float 0\n#rest _P{}\n", n, n);
        return Shader(source + "#pass alpha\nvec4 Shade() { return Texel(); }\n").Resting().size();
    };
    // Thirty resting properties, the tint's bit and the light map's make 32 bits, so the
    // thirty-first must be refused when the shader is parsed.
    EXPECT_EQ(many(30), 30u);
    EXPECT_THROW(many(31), FormatError);
}

TEST_F(Shaders, AllThatShipCompile) {
    int count = 0;
    for (const std::string& address : Assets::List("Shaders")) {
        Shader* shader = As<Shader>(Assets::Load(address));
        // What is listed need not be a shader, and the cast gives null for what is not.
        if (!shader) continue;
        // Every program, and the one that leaves out all that may be left out.
        const auto everything = (std::uint32_t{2} << shader->Resting().size()) - 1;
        for (int pass = 0; pass < shader->PassCount(); ++pass, ++count) {
            // `Use` must succeed at once, unlike `UseOnceBuilt`, which may answer false merely
            // because a build is under way.
            EXPECT_TRUE(shader->Program(pass, shader->IsLit()).Use(shader->Properties())) << address;
            EXPECT_TRUE(shader->Program(pass, shader->IsLit(), everything).Use(shader->Properties()))
                << address;
        }
    }
    // Guards against an empty list, with which the loop would check nothing and the test would
    // pass.
    EXPECT_GT(count, 0);
}

} // namespace
} // namespace Saltwake::Engine
