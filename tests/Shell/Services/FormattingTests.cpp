/*
 * Checks the helpers that turn durations, numbers and texts into what the player reads, and the
 * sum behind a hero's attack power. Most checks are tables of a call and its expected text. A
 * table is filled before the Russian locale is loaded, so its strings come from the locale in
 * force at the start, and the few Russian results are checked afterwards.
 */
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Utils/HeroesUtils.h"
#include "Shell/Game/Utils/RichTextUtil.h"
#include "Shell/Game/Utils/StringUtil.h"
#include "Shell/Game/Utils/TimeFormatsUtil.h"
#include "tests/Shell/Services/ServicesTest.h"

namespace Saltwake::Game {
namespace {

using testing::ElementsAre;
using Formatting = ServicesTest;

TEST_F(Formatting, Durations) {
    using namespace TimeFormatsUtil;
    // 90061 s is 86400 + 3600 + 60 + 1, one of each unit. Units that are zero are left out, so
    // 86401 has no hours or minutes, and zero or negative time gives an empty text; D is the
    // exception with "0d". HOrM and HM drop whole days: 90000 s is 25 hours and shows as "01.00".
    // M and S take milliseconds, and their flag rounds up: 60001 gives 2 min with it, 59999 gives
    // 0 without.
    const std::pair<std::string, std::string> cases[] = {{DHMS(90061), "1d 1h 1m 1s"},
                                                         {DHMS(86401), "1d 1s"},
                                                         {DHMS(3600, true), "1 hr"},
                                                         {DHMS(0), ""},
                                                         {DHMS(-90061), ""},
                                                         {DHM(90061), "1d 1h 1m"},
                                                         {DHM(59), ""},
                                                         {DH(90061), "1d 1h"},
                                                         {DH(3599), ""},
                                                         {D(100), "0d"},
                                                         {HOrM(86400 + 7260), "2h"},
                                                         {HOrM(3599), "59m"},
                                                         {HOrM(59), ""},
                                                         {HOrM(-7200), ""},
                                                         {HM(3660), "01:01"},
                                                         {HM(90000, "."), "01.00"},
                                                         {M(1, true), "1 min"},
                                                         {M(60001, true), "2 min"},
                                                         {M(59999), "0 min"},
                                                         {S(1001, true), "2 sec"},
                                                         {S(1999), "1 sec"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);

    Await(Locale::LoadLocale("ru"));
    EXPECT_EQ(DHM(90061, true), "1 дн. 1 ч 1 мин");
}

TEST_F(Formatting, TextsAndNumbers) {
    using namespace StringUtil;
    // Parameters are put in one after another, so a "{1}" brought in by the first is replaced by
    // the second. Placeholders without a parameter stay as they are. Rounding keeps one decimal
    // and drops it when it is zero, as 99.97 shows, and from 1234.5 only the whole number is left.
    // Colour channels are clamped to 0..1 first: 2 becomes FF, -1 becomes 00, and 0.5 becomes 80.
    const std::pair<std::string, std::string> cases[] = {
        {FormatString("{0}{1}", "{1}", "x"), "xx"},
        {FormatString("{0} of {1} {2} {", 3, 5), "3 of 5 {2} {"},
        {FormatString("{0}"), "{0}"},
        {GetRoundedString(12.34f), "12.3"},
        {GetRoundedString(5), "5"},
        {GetRoundedString(0.35f), "0.4"},
        {GetRoundedString(99.97f), "100"},
        {GetRoundedString(1234.5f), "1 235"},
        {FromArabicToRoman(0), ""},
        {FromArabicToRoman(444), "CDXLIV"},
        {FromArabicToRoman(3999), "MMMCMXCIX"},
        {RichTextUtil::GetRichText("a", {RichTextTag::Underline}), "<u>a</u>"},
        {RichTextUtil::GetColorizedText("a", {2, 0.5f, -1, 1}), "<color=#FF8000FF>a</color>"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
    Await(Locale::LoadLocale("ru"));
    EXPECT_EQ(GetRoundedString(12.34f), "12,3") << "Russian writes a decimal comma";
    EXPECT_EQ(GetRoundedString(1234.5f), "1 235");

    // "\r\n" is one break but "\r\r" and "\n\n" are two each, hence the empty entries. The break
    // at the very end adds no empty line.
    EXPECT_THAT(SplitToLines("a\r\nb\r\rc\n\nd\n"), ElementsAre("a", "b", "", "c", "", "d"));
    EXPECT_FAILS_WITH(FormatString("", 1, 2, 3, 4, 5, 6), "More than 5 parameters in format string");
    // Zero isn't in this list: despite the wording of the message it gives an empty text, as the
    // table above expects.
    for (const int number : {4000, -1}) {
        EXPECT_THAT([number] { (void)FromArabicToRoman(number); },
                    testing::ThrowsMessage<OutOfRangeError>("number: insert value between 1 and 3999"));
    }
}

TEST_F(Formatting, AHerosAttackIsItsOwnAndItsWeapons) {
    // Takes away the mage's default weapon, so that one hero has nothing to fight with.
    Player& player = LoadPlayer(R"({"heroes": {"mage": {"slots": {"weapon": {"default": ""}}}}})");
    for (const std::string key : {"captain", "archer"}) {
        Hero& hero = ModelAt<Hero>("heroes." + key);
        // Both sides of the comparison are read after the hero is enabled with the player's
        // inventory.
        hero.Enable(Inventory::Of(player));
        const float fromItems = HeroesUtils::GetAttackPowerFromEquipItems(hero);
        EXPECT_GT(fromItems, 0) << key;
        EXPECT_FLOAT_EQ(HeroesUtils::GetAttackPower(hero),
                        fromItems + static_cast<float>(hero.GetBaseAttack()))
            << key;
    }
    Hero& unarmed = ModelAt<Hero>("heroes.mage");
    unarmed.Enable(Inventory::Of(player));
    // The whole sum is expected to be 0 here, not only the part that comes from items.
    EXPECT_EQ(HeroesUtils::GetAttackPower(unarmed), 0);
}

} // namespace
} // namespace Saltwake::Game
