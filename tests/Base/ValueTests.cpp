/*
 * Checks the small value types and helpers one by one, mostly at their edges: broken text, numbers
 * out of range, repeated keys, and time that is moved by hand. Each test stands alone and shares
 * no state with the others except the enum `Tide`.
 */
#include "Base/Clock.h"
#include "Base/Color.h"
#include "Base/Enum.h"
#include "Base/Math.h"
#include "Base/Numbers.h"
#include "Base/OrderedMap.h"
#include "Base/Strings.h"
#include "tests/Support/Expect.h"
#include "tests/Support/LogCapture.h"

namespace Saltwake {
namespace {

using testing::ElementsAre;

// The gap makes a value differ from its position, so "5" has to be looked up as a value.
enum class Tide { Low, High = 5 };
SALTWAKE_ENUM_NAMES(Tide, Low, High)

TEST(Strings, KeysHaveOneOrder) {
    // Digits are compared as characters, which puts "10" before "2". Small letters come before
    // capitals only where the letters are otherwise the same.
    const std::vector<std::string> sorted = {"",  "-1", "_a", "0:-1", "0:1", "10", "2",
                                             "a", "A",  "ab", "aB",   "Ab",  "b",  "я"};
    std::vector<std::string> keys(sorted.rbegin(), sorted.rend());
    Strings::SortKeys(keys);
    EXPECT_EQ(keys, sorted);
}

TEST(Strings, CountsCharactersAndKnowsCyrillicCase) {
    EXPECT_EQ(Strings::ToLower("ЁЖ Hog"), "ёж hog");
    EXPECT_EQ(Strings::ToUpper("ёж hog"), "ЁЖ HOG");
    EXPECT_EQ(Strings::FirstCharacters("ёжик", 2), "ёж");
    EXPECT_EQ(Strings::Decode("a\xD1"), U"a\uFFFD");
}

TEST(Strings, FillsPatternsFromData) {
    EXPECT_EQ(Strings::Fill("{1} of {0} {{x}}", 3, "two"), "two of 3 {x}");
    // There is only one argument, so "{1}" is out of range; the others are malformed.
    for (const char* pattern : {"{1}", "{", "}", "{x}", "{-1}"}) {
        EXPECT_THROW(Strings::Fill(pattern, 0), FormatError) << pattern;
    }
}

TEST(Numbers, ConversionsToIntegersAreChecked) {
    EXPECT_EQ(Numbers::Truncate(-2.9), -2);
    EXPECT_EQ(Numbers::Truncate(NAN), 0);
    // Values out of range stop at the nearest limit, and NaN becomes 0.
    EXPECT_EQ(Numbers::Truncate(1e30), INT32_MAX);
    EXPECT_EQ(Numbers::TruncateToLong(-INFINITY), INT64_MIN);
    EXPECT_EQ(Numbers::RoundToEven(2.5), 2);
    EXPECT_EQ(Numbers::RoundAwayFromZero(-2.5), -3);
}

TEST(Numbers, ReadsAndWritesText) {
    EXPECT_EQ(Numbers::ToText(0.1f), "0.1");
    // The nearest double to 1.005 lies slightly below it, so rounding its exact value would give
    // 1.00. The result has to follow the digits as they are written.
    EXPECT_EQ(Numbers::ToFixed(1.005, 2), "1.01");
    // Rounding leaves a negative zero here, which must lose its sign as well as its decimals. In
    // the next line the zeros stand before the point and have to stay.
    EXPECT_EQ(Numbers::ToTrimmed(-0.01, 1), "0");
    EXPECT_EQ(Numbers::ToTrimmed(100, 2), "100");
    EXPECT_EQ(Numbers::GroupThousands("-123456.5"), "-123 456.5");
    EXPECT_EQ(Numbers::ParseFloat(" +1.5 "), 1.5f);
    // The last text is a proper number but larger than a 32-bit integer can be.
    for (const char* text : {"", "1.5", "1x", "+-1", "3000000000"})
        EXPECT_FALSE(Numbers::TryParseInt(text)) << text;
}

TEST(Enum, ParsesNamesAndNumbers) {
    EXPECT_EQ(ParseEnum<Tide>("high"), Tide::High);
    EXPECT_EQ(EnumName(ParseEnum<Tide>("5")), "High");
    EXPECT_FAILS_WITH(ParseEnum<Tide>("high", NameMatch::Exact), "\"high\" is not a value of Tide");
}

TEST(OrderedMap, KeepsInsertionOrderAcrossGrowthAndRemoval) {
    OrderedMap<int, int> map;
    for (int key = 99; key >= 0; --key) map.Add(key, key * 2);
    // Each lookup follows the removals before it, so keys must still be found while the map is
    // being thinned out. Only 99, 2, 1 and 0 remain.
    for (int key = 3; key < 99; ++key) {
        ASSERT_EQ(map.At(key), key * 2);
        map.Remove(key);
    }
    // Setting a key that is there already keeps its place at the front.
    map.Set(99, 0);
    EXPECT_THAT(map.Keys(), ElementsAre(99, 2, 1, 0));
    EXPECT_THROW(map.At(50), KeyNotFoundError);
    EXPECT_THROW(map.Add(2, 0), ArgumentError);
}

TEST(Color, ReadsEveryHexForm) {
    // The short form doubles each digit, and a missing alpha means opaque.
    EXPECT_EQ(Color::Parse("#f80").ToHexRgba(), "FF8800FF");
    EXPECT_EQ(Color::Parse("#14202e80").ToHexRgba(), "14202E80");
    for (const char* text : {"f80", "#12345", "#gg0000"}) EXPECT_FALSE(Color::TryParse(text)) << text;
}

TEST(Math, SmoothDampArrivesWithoutOvershootingOrSpeeding) {
    float position = 0;
    float velocity = 0;
    for (int frame = 0; frame < 300; ++frame) {
        // The speed limit of 5 allows 5 / 60 = 0.083 a frame. The 300 frames are 5 s, enough for a
        // way of 10 that takes at least 2 s.
        const float next = Math::SmoothDamp(position, 10, velocity, 0.2f, 5, 1 / 60.0f);
        ASSERT_LE(next - position, 5 / 60.0f + 0.001f);
        // This check also moves the position on; without the assignment each frame would start
        // from 0.
        ASSERT_LE(position = next, 10);
    }
    EXPECT_NEAR(position, 10, 0.001);
}

TEST(Clock, VirtualTimeDrivesTheStopwatchAndIgnoresTheWallClock) {
    VirtualClock clock(1000);
    // Has to be made after the virtual clock, so that it starts on virtual time.
    const Stopwatch stopwatch;
    // A hundred steps of 0.01 s must add up to a full 1000 ms, although 0.01 has no exact binary
    // form.
    for (int i = 0; i < 100; ++i) clock.Advance(0.01);
    EXPECT_EQ(Clock::UtcNowMs(), 2000);
    // Setting the wall clock back must not change the time that has passed.
    clock.SetUtcNowMs(0);
    EXPECT_EQ(stopwatch.ElapsedMs(), 1000);
}

TEST(Log, GuardedLogsAFailureAndGoesOn) {
    LogCapture log;
    EXPECT_FALSE(Log::Guarded([] { throw Error("Ship::Sail/No wind"); }));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Ship::Sail/No wind"));
}

} // namespace
} // namespace Saltwake
