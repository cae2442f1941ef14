/*
 * Pins down how a read-only view of JSON looks up members, converts values and reports errors.
 * Missing data gives defaults or empty nodes, whereas data that is present but unsuitable throws.
 * Conversions are tried on whole arrays, so one line covers many kinds of input, and one test
 * changes the global locale to show that number formats do not depend on it.
 */
#include "Runtime/JsonRawNode/RawNode.h"

#include "Base/ScopeExit.h"
#include "tests/Support/Expect.h"

#include <locale>

namespace Saltwake::JsonRawNode {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum class Tide { Low, High };
// Supplies the names by which an enum value is found in the text.
SALTWAKE_ENUM_NAMES(Tide, Low, High)

RawNode Node(std::string_view text) {
    return RawNode(Json::Parse(text));
}

TEST(RawNode, AMissingKeyReadsTheDefaultButANullMemberIsPresent) {
    const RawNode node = Node(R"({"a": 3, "null": null, "tide": "HIGH"})");
    EXPECT_EQ(node.GetInt("a", 7), 3);
    // Keys are case-sensitive, unlike the enum names below, where "HIGH" matches High.
    EXPECT_EQ(node.GetInt("A", 7), 7);
    // A null member counts as present, so the default is not used: numbers read 0 and flags false,
    // while strings and arrays throw.
    EXPECT_EQ(node.GetInt("null", 7), 0);
    EXPECT_FALSE(node.GetBool("null", true));
    EXPECT_THROW(node.GetString("null"), NullReferenceError);
    EXPECT_THROW(node.GetIntArray("null"), NullReferenceError);
    EXPECT_THAT(node.GetIntArray("missing", {1, 2}), ElementsAre(1, 2));
    EXPECT_EQ(node.GetOptionalString("missing"), std::nullopt);
    EXPECT_EQ(node.GetEnum("tide", Tide::Low), Tide::High);
    EXPECT_EQ(node.GetEnum("missing", Tide::High), Tide::High);
}

TEST(RawNode, ANodeWithoutDataKeepsItsKeyAndIsEmpty) {
    // Looking up an absent key gives a node that has a key but no data. Lookups can be chained
    // through it, and the default given at the end is returned.
    const RawNode missing = Node("{}").GetNode("missing");
    EXPECT_EQ(missing.Key(), "missing");
    EXPECT_FALSE(missing.Initialized());
    EXPECT_EQ(missing.NodesCount(), 0);
    EXPECT_EQ(missing.ToString("default"), "default");
    EXPECT_EQ(missing.GetNode("x").GetFloat("y", 1.5f), 1.5f);
    EXPECT_THAT(missing.ToList(), IsEmpty());
    EXPECT_TRUE(missing.GetSortedKeys().empty());
}

TEST(RawNode, ValuesConvertBetweenKinds) {
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Text may
    // have a sign and surrounding spaces.
    EXPECT_THAT(Node(R"([1, 2.5, 3.5, -2.5, " +3 ", true, null])").ToIntArray(),
                ElementsAre(1, 2, 4, -2, 3, 1, 0));
    // In text a comma separates thousands, so "1,000.5" is 1000.5.
    EXPECT_THAT(Node(R"([2, "1.5", "1,000.5", "1e2", true, null])").ToFloatArray(),
                ElementsAre(2, 1.5f, 1000.5f, 100, 1, 0));
    // Text is trimmed and matched without regard to case; a number is true unless it is zero.
    EXPECT_THAT(Node(R"([" TRUE ", "false", 0.0, -1])").ToBoolArray(), ElementsAre(true, false, false, true));
    EXPECT_THAT(Node(R"([-1, 1.5, "a", false])").ToStringArray(), ElementsAre("-1", "1.5", "a", "False"));
    EXPECT_EQ(Node("3000000000").ToLong(), 3'000'000'000);
}

/// How numbers are written where a comma starts the fraction.
struct CommaDecimals final : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits, given as a character code and not as the digit 3.
    std::string do_grouping() const override { return "\3"; }
};

TEST(RawNode, NumbersIgnoreTheLocale) {
    // The locale takes ownership of the facet and deletes it, so it is not freed here.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // The global locale belongs to the whole process; left in place, it would affect the tests
    // that follow.
    const ScopeExit restore([&] { std::locale::global(previous); });
    const RawNode node = Node(R"({"text": "1.5", "grouped": "1,000.25", "number": 2.5})");
    EXPECT_EQ(node.GetFloat("text"), 1.5f);
    EXPECT_EQ(node.GetDouble("grouped"), 1000.25);
    EXPECT_EQ(node.GetString("number"), "2.5");
    EXPECT_EQ(Json(0.75f).ToText(), "0.75");
}

TEST(RawNode, AValueThatDoesNotFitIsAnError) {
    EXPECT_THROW(Node("3000000000").ToInt(), OverflowError);
    // Rounding comes before the range check: 255.5 becomes 256, one more than a byte holds.
    EXPECT_THROW(Node("255.5").ToByte(), OverflowError);
    EXPECT_THROW(Node("1e30").ToLong(), OverflowError);
    // A number with a fraction is rounded, but text has to be a whole number to be read as an int.
    EXPECT_THROW(Node(R"("1.5")").ToInt(), FormatError);
    EXPECT_THROW(Node(R"("yes")").ToBool(), FormatError);
    EXPECT_THROW(Node("{}").ToFloat(), InvalidCastError);
    EXPECT_THROW(Node("{}").ToArray(), InvalidCastError);
    EXPECT_THROW(Node("[]").HasKey("a"), InvalidCastError);
    EXPECT_THROW(Node("[]").GetSortedKeys(), InvalidCastError);
}

TEST(RawNode, ArraysGiveKeylessNodes) {
    const RawNode node = Node(R"({"a": [1, {"x": 2}, null]})");
    const std::vector<RawNode> elements = node.GetRawNodeArray("a");
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[1].Key(), "");
    // A null element gives a node without data, just as an absent one does.
    EXPECT_FALSE(elements[2].Initialized());
    EXPECT_EQ(node.GetNode("a").GetNode(1).GetInt("x"), 2);
    // An index past the end of an array throws, but asking an object by index gives an empty node,
    // and an object read as an array is empty.
    EXPECT_THROW(node.GetNode("a").GetNode(3), OutOfRangeError);
    EXPECT_FALSE(node.GetNode(0).Initialized());
    EXPECT_TRUE(node.ToRawNodeArray().empty());
}

TEST(RawNode, MembersAreSortedOnceAndOutliveATemporaryNode) {
    std::string walked;
    // The node is a temporary that may be gone before the first pass of the loop, so the
    // collection must not depend on it.
    for (const RawNode& member : Node(R"({"b": 1, "a": 2, "B": 3, "2": 4, "10": 5})").GetSortedCollection()) {
        walked += member.Key() + "=" + member.ToString() + " ";
    }
    // Keys sort as text, so "10" precedes "2". Case only decides between equal letters: b comes
    // before B, and both after a.
    EXPECT_EQ(walked, "10=5 2=4 a=2 b=1 B=3 ");

    const RawNode node = Node(R"({"a": 1})");
    // Equal addresses show that the second call returns the stored result instead of sorting
    // again.
    EXPECT_EQ(&node.GetSortedKeys()[0], &node.GetSortedKeys()[0]);
    EXPECT_EQ(&node.GetSortedCollection()[0], &node.GetSortedCollection()[0]);
}

} // namespace
} // namespace Saltwake::JsonRawNode
