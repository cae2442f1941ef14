/*
 * Pins the platform helpers to fixed answers: text encodings, identifiers, local time, the device
 * language, opening web addresses, and the service fallbacks. Whatever the answers depend on from
 * outside is replaced first by an object that lives in the test's scope, such as a virtual clock,
 * an environment variable or a recording browser. Those objects must therefore be declared before
 * the call that they influence.
 */
#include "Base/Clock.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Encoding.h"
#include "Engine/Platform/Guid.h"
#include "Engine/Platform/LocalTime.h"
#include "Engine/Platform/Services.h"
#include "tests/Engine/Support/EnvironmentVariable.h"
#include "tests/Support/Expect.h"

namespace Saltwake::Engine {
namespace {

using namespace std::chrono_literals;

TEST(EncodingTest, MatchesThePublishedVectors) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "+/8="}};
    // The last pair reaches the end of the alphabet: the bits of fb ff split into 62, 63 and 60,
    // which are '+', '/' and '8', and one '=' fills the group.
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Encoding::ToBase64(bytes), text);
        EXPECT_EQ(Encoding::FromBase64(text), bytes);
    }
    // In turn: a group cut short, padding before a digit, a character outside the alphabet,
    // padding alone, and blanks, which are not skipped.
    for (const char* bad : {"Zg=", "Z=g=", "Zm9!", "====", "    "})
        EXPECT_THROW(Encoding::FromBase64(bad), FormatError) << bad;

    EXPECT_EQ(Encoding::ToHex(Encoding::Sha256("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Escaping goes by UTF-8 byte, so the one Cyrillic letter becomes %D1%8F.
    EXPECT_EQ(Encoding::EscapeUrl("4/a b&я-_"), "4%2Fa%20b%26%D1%8F-_");
}

TEST(GuidTest, IsRandomAndKeepsItsFirstFieldsLittleEndian) {
    EXPECT_NE(Guid::NewRandom(), Guid::NewRandom());
    EXPECT_THAT(Guid::NewRandom().ToString(), testing::MatchesRegex(".{8}-.{4}-4.{3}-[89ab].{3}-.{12}"));

    const Guid guid{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};
    EXPECT_EQ(guid.ToString(), "00010203-0405-0607-0809-0a0b0c0d0e0f");
    // The text keeps the order of the array, but the bytes turn round the first field of four and
    // the next two of two: 00010203 becomes 03020100. The last eight stay in order.
    EXPECT_EQ(Encoding::ToHex(guid.ToBytes()), "030201000504070608090a0b0c0d0e0f");
}

TEST(LocalTimeTest, FollowsTheClockAndTheTimeZone) {
    const VirtualClock clock;
    // POSIX counts offsets westward, so -13:30 is ahead of UTC: 01:30 on the 6th is noon UTC on
    // the 5th. The differing day shows up a date taken from UTC.
    const EnvironmentVariable zone("TZ", "EAST-13:30");
    const LocalTime now = LocalTime::Now();
    EXPECT_EQ(now, LocalTime(2026, 1, 6, 1, 30));

    // Date() drops the 01:30, or the sum would end at 11:35:07. Day 6 plus 26 passes the end of
    // January.
    const LocalTime later = now.Date() + 26 * 24h + 10h + 5min + 7s;
    EXPECT_EQ(later.ToString(), "2026-02-01 10:05:07");
    EXPECT_THAT(
        (std::array{later.Year(), later.Month(), later.Day(), later.Hour(), later.Minute(), later.Second()}),
        testing::ElementsAre(2026, 2, 1, 10, 5, 7));
}

TEST(DeviceTest, ReadsTheLanguageFromTheMostSpecificVariable) {
    // Empty counts as unset, so these two cannot hide LANG in the last case, where LC_ALL is empty
    // as well and "de" is expected.
    const EnvironmentVariable list("LANGUAGE", "");
    const EnvironmentVariable messages("LC_MESSAGES", "");
    const EnvironmentVariable general("LANG", "de_DE.UTF-8");
    for (const auto& [all, expected] : {std::pair{"ru_RU.UTF-8", "ru"}, {"C.UTF-8", "en"}, {"", "de"}}) {
        const EnvironmentVariable overriding("LC_ALL", all);
        EXPECT_EQ(Device::Language(), expected);
    }
}

TEST(BrowserTest, OpensOnlyWebAddresses) {
    struct RecordingBrowser : Browser {
        bool Launch(const std::string& address) override {
            opened.push_back(address);
            return true;
        }
        std::vector<std::string> opened;
    } browser;
    {
        // The inner block ends the replacement, so that the last check can see that the recording
        // browser is no longer current.
        const Browser::Override replacement(browser);
        for (const char* address :
             {"file:///etc/passwd", "/bin/sh", "--help", "", "https://example.org/?a=1&b"})
            Browser::Current().Open(address);
    }
    EXPECT_THAT(browser.opened, testing::ElementsAre("https://example.org/?a=1&b"));
    EXPECT_NE(&Browser::Current(), &browser);
}

TEST(ServicesTest, TheDesktopFormsAnswerAndNeverClaimSuccess) {
    std::vector<std::string> answers;
    GameServices::Current().Authenticate([&](SignInStatus status) { answers.push_back(EnumName(status)); });
    CrashSink::Current().CheckDependencies(
        [&](DependencyStatus status) { answers.push_back(EnumName(status)); });
    // Checked straight after the calls: both callbacks must have run before their calls returned.
    EXPECT_THAT(answers, testing::ElementsAre("Unavailable", "Missing"));
    EXPECT_EQ(NotificationScheduler::Current().Schedule({}, "channel"), std::nullopt);
}

} // namespace
} // namespace Saltwake::Engine
