/*
 * Checks text on its way from markup to pixels: tags are parsed away, the characters left are
 * shaped and broken into lines, and a text block fits them to a box and turns them into textured
 * quads. The parser tests run without a fixture, while the others load real fonts through
 * `Assets`. `ShapedText::ShapeCount` is a running total, so tests compare it before and after a
 * step.
 */
#include "Base/Strings.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Text/TextBlock.h"
#include "tests/Engine/Support/EngineTest.h"

namespace Saltwake::Engine {
namespace {

using testing::ElementsAre;

TEST(RichText, KnownTagsGoAndEverythingElseStays) {
    // In "<<u>a<" the first bracket starts no known tag and the last is never closed, so both stay
    // while the <u> between them goes.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#ff0000>a</color><br><u>б</u>", "a\nб"},
        {"<Answer1 Is Not Linked!>", "<Answer1 Is Not Linked!>"},
        {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
        {"<color=nonsense>a</color>", "<color=nonsense>a</color>"},
        {"<<u>a<", "<a<"},
        {"bad \xFF byte", "bad \uFFFD byte"},
    };
    for (const auto& [markup, shown] : cases)
        EXPECT_EQ(Strings::Encode(RichText::Parse(markup).Characters), shown);
}

TEST(RichText, TagsNestAndMayCloseInAnyOrder) {
    const RichText text = RichText::Parse("<color=#ff0000>a<u><color=#00ff0080>b</color>c</color>d</u>e");
    const Color red{1, 0, 0, 1};
    // These belong to the letters a to e in turn. The first </color> ends just the inner colour,
    // so c is red again; the second leaves d underlined without a colour, although <u> was opened
    // inside the red.
    EXPECT_THAT(text.Emphases,
                ElementsAre(Emphasis{red}, Emphasis{Color::FromBytes(0, 255, 0, 128), false, true},
                            Emphasis{red, false, true}, Emphasis{std::nullopt, false, true}, Emphasis{}));
}

class Typesetting : public EngineTest {
protected:
    static TextBlock Set(std::string_view text, Vector2 box, TextFormat format = {.Align = {0, 0}}) {
        format.Regular = Assets::Load<Font>("Fonts/OpenSans-Regular");
        TextBlock block;
        block.SetFormat(format);
        block.SetText(text);
        block.SetBox(box);
        return block;
    }

    // The width is in ems, so no font size is involved. Each line is cut from the parsed
    // characters by its own range, which is why the space or newline that ends it shows up in the
    // results.
    static std::vector<std::string> Lines(std::string_view text, float widthInEms) {
        const Ref<Font> font = Assets::Load<Font>("Fonts/OpenSans-Regular");
        const ShapedText shaped(RichText::Parse(text), *font, *font);
        std::vector<std::string> lines;
        for (const ShapedText::Line& line : shaped.BreakLines(widthInEms)) {
            lines.push_back(
                Strings::Encode(shaped.Source().Characters.substr(line.Begin, line.End - line.Begin)));
        }
        return lines;
    }
};

TEST_F(Typesetting, LinesBreakWhereAReaderExpects) {
    EXPECT_THAT(Lines("Поднять все паруса", 6.5f), ElementsAre("Поднять все ", "паруса"));
    EXPECT_THAT(Lines("one\n\ntwo", 99), ElementsAre("one\n", "\n", "two"));
    EXPECT_THAT(Lines("tide-caller", 3), ElementsAre("tide-", "caller"));
    // A hyphenated name that fits a line of its own is not cut in two; a longer one is, at its hyphens.
    EXPECT_THAT(Lines("Плыть в Порт-Квамир", 8), ElementsAre("Плыть в ", "Порт-Квамир"));
    EXPECT_THAT(Lines("in Port-Quamir-by-the-Sea", 4.5f),
                ElementsAre("in Port-", "Quamir-", "by-the-", "Sea"));
    EXPECT_THAT(Lines("pay 12 500", 4), ElementsAre("pay ", "12 500"));
    // A line takes at least one character even where none fits, so breaking still comes to an end
    // at width 0.
    EXPECT_THAT(Lines("WWW", 0), ElementsAre("W", "W", "W"));
    EXPECT_THAT(Lines("", 5), ElementsAre());
}

TEST_F(Typesetting, ATextFitsTheSizeThatItPrefers) {
    TextBlock block = Set("Корабельные запасы", {});
    // The box has no slack at all, so the slightest difference between measuring and breaking
    // would push the second word to a new line.
    block.SetBox({block.PreferredWidth(), block.PreferredHeight(block.PreferredWidth())});
    EXPECT_EQ(block.LineCount(), 1);
    EXPECT_FALSE(block.Overflows());
}

TEST_F(Typesetting, ATextThatComesAgainIsShapedOnceForEachFontAndWayOfReadingTags) {
    EXPECT_EQ(Set("<b>Шторм 12</b>", {}).CharacterCount(), 8);
    const int shapings = ShapedText::ShapeCount();
    TextBlock again = Set("<b>Шторм 12</b>", {});
    EXPECT_EQ(again.CharacterCount(), 8);
    EXPECT_EQ(ShapedText::ShapeCount(), shapings);

    TextBlock plain = Set("<b>Шторм 12</b>", {}, {.ReadsTags = false});
    // With tags read as plain text, the 3 characters of "<b>" and the 4 of "</b>" join the 8
    // visible ones.
    EXPECT_EQ(plain.CharacterCount(), 15);
    TextBlock bold = Set("<b>Шторм 12</b>", {}, {.Bold = Assets::Load<Font>("Fonts/OpenSans-ExtraBold")});
    EXPECT_GT(bold.PreferredWidth(), again.PreferredWidth());
    // One shaping is for the unread tags and one for the other bold font; `again` added none.
    EXPECT_EQ(ShapedText::ShapeCount(), shapings + 2);
}

TEST_F(Typesetting, ItShrinksRatherThanSplitAWordAndAdmitsWhenThatIsNotEnough) {
    TextBlock block = Set("Упорядочить", {110, 100}, {.Size = 24, .MinSize = 12});
    // Strictly between the limits: the text had to shrink, yet did not run into `MinSize`.
    EXPECT_THAT(block.FittedSize(), testing::AllOf(testing::Lt(24), testing::Gt(12)));
    EXPECT_EQ(block.LineCount(), 1);
    EXPECT_FALSE(block.Overflows());

    const int shapings = ShapedText::ShapeCount();
    block.SetBox({30, 20});
    EXPECT_EQ(block.FittedSize(), 12);
    EXPECT_TRUE(block.Overflows());
    // Fitting to another box scales the shaping that is already there.
    EXPECT_EQ(ShapedText::ShapeCount(), shapings);
}

TEST_F(Typesetting, LinksAndCaretsAreFoundUnderAPoint) {
    TextBlock block = Set(R"(Read <link="https://example.org/terms">the terms</link> first)", {400, 30});
    // The tags do not count, so gap 7 lies inside "the" and gap 2 inside "Read". Heights run
    // downwards from 0, which puts -60 below the box of 30.
    EXPECT_EQ(block.CharacterCount(), 20);
    EXPECT_EQ(block.LinkAt({block.CaretX(7), -13}), "https://example.org/terms");
    EXPECT_EQ(block.LinkAt({block.CaretX(2), -13}), std::nullopt);
    EXPECT_EQ(block.LinkAt({block.CaretX(7), -60}), std::nullopt);
    for (const int gap : {0, 7, 20}) EXPECT_EQ(block.CaretAt(block.CaretX(gap) + 1), gap);
}

TEST_F(Typesetting, GlyphsCoverWholePixelsWithOneTexelEachAtAnyScale) {
    TextBlock block = Set("Шторм", {101, 33}, {.Align = {}, .Outline = 2});
    for (const float scale : {0.8f, 1.0f, 1.5f}) {
        // Five letters give two quads each because an outline is set.
        ASSERT_EQ(block.Quads(scale).size(), 10u);
        for (const TextQuad& quad : block.Quads(scale)) {
            EXPECT_LT(glm::distance(quad.Area.min * scale, glm::round(quad.Area.min * scale)), 1e-3f);
            EXPECT_LT(glm::distance(quad.Area.Size() * scale, quad.Uv.Size() * 1024.0f), 1e-3f);
        }
    }
}

TEST_F(Typesetting, AnOvergrownAtlasStartsAfreshAndTextsRecover) {
    TextBlock label = Set("Kept", {100, 30});
    // Gives the label quads from the old pages, so that there is something to recover from after
    // the atlas is emptied.
    label.Quads(1);
    TextBlock poster = Set("ABCDEFGHIJKLMNOPQRSTUVWXYZ", {4000, 100});
    // Each new scale asks for the alphabet at another size, which fills page after page until
    // there are more than two.
    for (float scale = 10; GlyphAtlas::Instance().PageCount() <= 2; ++scale) poster.Quads(scale);
    Step();
    EXPECT_EQ(GlyphAtlas::Instance().PageCount(), 0);
    EXPECT_EQ(label.Quads(1).size(), 4u);
    EXPECT_EQ(GlyphAtlas::Instance().PageCount(), 1);
}

TEST_F(Typesetting, ABrokenFontIsRefusedByName) {
    Write("Fonts/Broken.ttf", "no font");
    EXPECT_THAT([] { Assets::Load("Fonts/Broken"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("Broken.ttf")));
}

} // namespace
} // namespace Saltwake::Engine
