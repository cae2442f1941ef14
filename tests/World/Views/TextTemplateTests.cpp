/*
 * Checks how templates and requirements become the text a player reads. Numbers are formatted by
 * the code in a placeholder, square brackets are filled from game data paths, braces in equipment
 * texts become damage, and a requirement becomes a sentence. The fixture adds a few entries of its
 * own to the game data, and the tests use them beside the regular items, factions and buildings.
 * Where both languages are checked, English comes first, since a loaded locale holds for the calls
 * after it.
 */
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Essentials/Kind.h"
#include "Model/Game.Models/Factions/Faction.h"
#include "Model/Game.Models/Factions/FactionRules.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Ship/ShipUpgrade.h"
#include "Model/Game.Models/Ship/ShipUpgradeRequirement.h"
#include "Runtime/JsonRawNode/RawNode.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Utils/TimeFormatsUtil.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Texts/BaseParser.h"
#include "World/Game.World/Texts/ItemsDataParser.h"
#include "World/Game.World/Texts/PathParser.h"
#include "World/Game.World/Texts/RequirementParser.h"
#include "World/Game.World/ViewDescriptions/FactionViewDescription.h"
#include "World/Game.World/ViewDescriptions/ShipBuildingViewDescription.h"
#include "World/Game.World/ViewDescriptions/ShipUpgradeViewDescription.h"
#include "tests/Support/LogCapture.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::World {
namespace {

class TextTemplates : public WorldTest {
protected:
    void SetUp() override {
        // zHeavyHit differs from zHit only in its multiplier, so its damage should be double.
        // zPoison has the same multiplier as zHit and should print the same number, while zAim is
        // there as an effect that deals no damage.
        StartPlayer(R"({"zNumbers": {"a": {"b": 2.5, "n": 7, "ms": 90500}},
            "effects": {
              "zHit": {"type": "Damage", "calc": "Damage", "damageType": "Melee", "mult": 1},
              "zHeavyHit": {"type": "Damage", "calc": "Damage", "damageType": "Melee", "mult": 2},
              "zPoison": {"type": "DOTMarker", "calc": "DOTMarker", "status": "Poison", "mult": 1},
              "zAim": {"type": "CriticalChance", "calc": "CriticalChance", "amount": 3}}})");
    }

    Ref<IRequirement> Requirement(std::string_view json) const {
        return RequirementFactory::Create(RawNode(Json::Parse(json)), GetPlayer());
    }
};

TEST_F(TextTemplates, ANumberIsWrittenByTheCodeInItsPlaceholder) {
    // Russian writes a decimal comma, and groups thousands as English does here; a row without a Russian
    // text is read in English only.
    struct Case {
        // The path is not looked up here: the a.b rows give different numbers, each taken from the
        // next field.
        const char* Placeholder;
        // Written with a decimal point in either language.
        const char* Number;
        // A string rather than a literal, because the T rows get their text from TimeFormatsUtil
        // when the table is built, while English is loaded.
        std::string Text;
        const char* Russian = nullptr;
    };
    // Halves round up: 2.5 with F0 gives 3, and 12345.25 with N1 ends in .3. T and R read
    // milliseconds, so 90500 is shown as 90 seconds and 1500 as 1.5. M adds one, turning 2 into 3.
    // Without brackets the text passes through untouched, which keeps the point in "St. Elmo, 1.5"
    // in Russian too, while empty brackets keep the digits and change only the separator.
    const Case cases[] = {
        Case{"a.n", "7", "7", "7"},
        Case{"a.n()", "7.50", "7.50", "7,50"},
        Case{"a.s", "St. Elmo, 1.5", "St. Elmo, 1.5", "St. Elmo, 1.5"},
        Case{"a.b(F1)", "2.5", "2.5", "2,5"},
        Case{"a.b(F0)", "2.5", "3"},
        Case{"a.b(N0)", "12345", "12 345"},
        Case{"a.b(N1)", "12345.25", "12 345.3", "12 345,3"},
        Case{"a.b(0.##)", "2.5", "2.5", "2,5"},
        Case{"a.b(#,##0.0#)", "12345.5", "12 345.5", "12 345,5"},
        Case{"a.b(P0)", "0.25", "25%"},
        Case{"a.ms(T)", "90500", TimeFormatsUtil::DHMS(90, true)},
        Case{"a.ms(T:1)", "90500", TimeFormatsUtil::DHMS(90, true)},
        Case{"a.ms(R1)", "1500", "1.5", "1,5"},
        Case{"a.ms(RR1)", "1500", "1.5"},
        Case{"a.ms(%0:100)", "25", "25%"},
        Case{"a.ms(%1::100)", "25", "25.0%", "25,0%"},
        Case{"a.ms(%0)", "25", "%25"},
        Case{"a.n(M)", "2", "3"},
        Case{"a.n(M)", "2.5", "3.5", "3,5"},
    };
    // Must run before the Russian locale is loaded below.
    for (const Case& row : cases)
        EXPECT_EQ(BaseParser::ApplyFormatString(row.Placeholder, row.Number), row.Text) << row.Placeholder;
    for (const auto& [code, number] : {std::pair{"(T)", "1.5"}, {"(%0:x)", "25"}, {"(F1)", "many"}})
        EXPECT_THROW(BaseParser::ApplyFormatString(code, number), Error) << code;

    Await(Locale::LoadLocale("ru"));
    for (const Case& row : cases) {
        if (row.Russian)
            EXPECT_EQ(BaseParser::ApplyFormatString(row.Placeholder, row.Number), row.Russian)
                << row.Placeholder;
    }
}

TEST_F(TextTemplates, PathsAreFilledFromTheGameDataAndAFailureShowsOnlyInItsOwnPlace) {
    // Catches the logged errors, since a failed path is not reported by an exception.
    LogCapture log;
    EXPECT_EQ(PathParser::Parse("No brackets (F1) here"), "No brackets (F1) here");
    EXPECT_EQ(PathParser::Parse("[zNumbers.a.b(F1)] and [zNumbers.a.n]"), "2.5 and 7");
    EXPECT_EQ(PathParser::Parse("a [note] stays"), "a note stays");
    EXPECT_TRUE(log.TakeErrors().empty());

    EXPECT_EQ(PathParser::Parse("[zNumbers.a.n] and [zNumbers.a.missing]"), "7 and ???");
    EXPECT_EQ(PathParser::Parse("[zNumbers.a.b(T)] s"), "??? s") << "no whole number of milliseconds";
    // The value at n is a number, so there is nothing deeper to step into.
    EXPECT_EQ(PathParser::Parse("[zNumbers.a.n.deeper]"), "???");
    // One error for each of the three failed placeholders; the one that worked beside them logs
    // nothing.
    EXPECT_EQ(log.TakeErrors().size(), 3u);
}

TEST_F(TextTemplates, EquipmentTextsShowTheDamageOfTheirEffectsWithThatItem) {
    const auto& cutlass = *PathUtil::GetDescription<EquipItemDescription>(GetPlayer(), "items.cutlass1");
    const std::string hit = ItemsDataParser::Parse("{effects.zHit(F0)}", cutlass, nullptr);
    // A zero would let the doubled damage check below pass without proving anything, so the test
    // stops here.
    ASSERT_GT(std::stoi(hit), 0);
    EXPECT_EQ(ItemsDataParser::Parse("Poison for {effects.zPoison(F0)}", cutlass, nullptr),
              "Poison for " + hit)
        << "a marker reads its own multiplier";
    // The base was rounded before doubling, hence the tolerance of 1: a damage of 10.5 reads 11,
    // twice that is 22, but the heavy hit is 21.
    EXPECT_NEAR(std::stoi(ItemsDataParser::Parse("{effects.zHeavyHit}", cutlass, nullptr)),
                2 * std::stoi(hit), 1);
    // Square brackets are plain text to this parser. An effect without damage and an unknown root
    // both leave an empty place, whereas a name missing under effects throws, as the next check
    // shows.
    EXPECT_EQ(ItemsDataParser::Parse("[{effects.zAim}{other.x}] plain", cutlass, nullptr), "[] plain")
        << "only damage has a value";
    EXPECT_THROW(ItemsDataParser::Parse("{effects.zNothing}", cutlass, nullptr), Error);

    auto& owned =
        CastTo<EquipItem>(PathUtil::GetModel<ItemInstanceCollection>(GetPlayer(), "items.cutlass1")["1"]);
    EXPECT_EQ(ItemsDataParser::Parse("{effects.zHit(F0)}", cutlass, &owned), hit) << "a plain new one";
}

TEST_F(TextTemplates, ALockSaysWhatItWaitsFor) {
    const Ref<IRequirement> upgrade =
        Requirement(R"({"type": "shipUpgradeLevel", "path": "ship-upgrades.deck", "level": 2})");
    const Ref<IRequirement> reputation =
        Requirement(R"({"type": "reputationLevel", "path": "factions.Quamir", "level": 3})");
    // Names are read from the view descriptions in the current language, so the expected texts
    // follow the content when it is renamed.
    const std::string upgradeName =
        ViewBag::Get<ShipUpgradeViewDescription>(
            CastTo<ShipUpgradeRequirement>(*upgrade).GetShipUpgrade().Description())
            .Name();
    const std::string factionName =
        ViewBag::Get<FactionViewDescription>(
            CastTo<FactionReputationLevelRequirement>(*reputation).GetFaction().Description())
            .Name();
    // The garden's lock waits for the cabin: the text names the building waited for.
    const std::string cabinName = ViewBag::Get<ShipBuildingViewDescription>(
                                      Deref(PathUtil::FindDescription(GetPlayer(), "ship-buildings.Cabin")))
                                      .Name();
    struct Case {
        // May be null: the first row checks that a lock without a requirement still gets a text.
        Ref<IRequirement> Requirement;
        std::string Text;
    };
    // Hero levels and building grades count from zero in the data and from one in the text: level
    // 14 reads 15 and grade 0 reads 1. Ship upgrade and reputation levels are shown as they are,
    // and a hero grade is not given as a number.
    for (const Case& row : {
             Case{nullptr, "Not available yet"},
             Case{Requirement(R"({"type": "false"})"), "Not available yet"},
             Case{upgrade, "Needs " + upgradeName + ", level 2"},
             Case{Requirement(R"({"type": "grade", "heroPath": "heroes.captain", "grade": 3})"),
                  "Needs a higher grade"},
             // Levels above the rarities' count, as the hero skill windows ask for them.
             Case{Requirement(R"({"type": "level", "heroPath": "heroes.captain", "level": 14})"),
                  "Needs level 15"},
             Case{Requirement(R"({"type": "buildingGrade", "path": "ship-buildings.Cabin", "grade": 0})"),
                  "Needs " + cabinName + ", level 1"},
             Case{reputation, "Needs reputation 3 with " + factionName},
         }) {
        EXPECT_EQ(RequirementParser::ParseRequirement(row.Requirement.Get()), row.Text);
    }

    Await(Locale::LoadLocale("ru"));
    // The temporary requirement lives until the whole expression ends, so the plain pointer taken
    // from it stays valid during the call. Level 5 reads 6 here too.
    EXPECT_EQ(RequirementParser::ParseRequirement(
                  Requirement(R"({"type": "level", "heroPath": "heroes.captain", "level": 5})").Get()),
              "Требуется уровень 6");
}

} // namespace
} // namespace Saltwake::World
