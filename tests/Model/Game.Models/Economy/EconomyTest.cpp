/*
 * Starts a player with fixed amounts of money and judges operations from outside, by the save text
 * and by the seed of a random stream. The helpers take the operation as a callback, so that they
 * can record the state just before it runs and compare it afterwards. A player must have been
 * started first, since they all read from its context.
 */
#include "tests/Model/Game.Models/Economy/EconomyTest.h"

#include "Model/Game.Models/Items/InventoryItem.h"

#include <regex>

namespace Saltwake::Models {

void EconomyTest::StartRich(std::string_view dataPatch, std::string_view statePatch) {
    static const std::pair<std::regex, const char*> Shorthands[] = {
        {std::regex(R"(GOLD\((\d+)\))"),
         R"({"type": "simpleResource", "path": "simple-resources.gold", "amount": $1})"},
        {std::regex(R"(ITEM\((\w+), (\d+)\))"), R"({"type": "item", "path": "items.$1", "amount": $2})"},
        {std::regex(R"(GLASS\((\d+)\))"), R"({"type": "simpleResource", "path": "simple-resources.arkanite",
                                              "amount": {"type": "simple", "amount": $1}})"},
    };
    std::string patch(dataPatch);
    // The rules run in turn, each over the text the previous one left, so `GOLD(5)` has become a
    // price object with amount 5 before Start sees the patch.
    for (const auto& [shorthand, rule] : Shorthands) patch = std::regex_replace(patch, shorthand, rule);
    Start(patch, statePatch);
    Resource("gold").Set(1000);
    Resource("arkanite").Set(0);
}

InventoryItemDescription& EconomyTest::ItemKind(const std::string& key) const {
    return *PathUtil::GetDescription<InventoryItemDescription>(Context(), "items." + key);
}

int EconomyTest::CountDraws(const std::string& stream, FunctionRef<void()> operation) const {
    constexpr int TooMany = 1000;
    IRandom& random = Stream(stream);
    const int seedBefore = random.GetSeed();
    operation();
    const int seedAfter = random.GetSeed();

    // Rewinds the stream and steps it with NextDouble until it reaches the seed the operation
    // left. The stream therefore ends where the operation put it, unless the cap of 1000 stops the
    // replay first.
    random.SetSeed(seedBefore);
    int draws = 0;
    for (; random.GetSeed() != seedAfter && draws < TooMany; ++draws) random.NextDouble();
    return draws;
}

void EconomyTest::ExpectRefused(FunctionRef<void()> operation, const std::string& reason) const {
    const std::string before = SavedText();
    EXPECT_FAILS_WITH(operation(), reason);
    EXPECT_EQ(SavedText(), before) << reason;
}

void EconomyTest::ExpectSurvivesRestart() {
    const Json before = Json::Parse(SavedText());
    SaveAndReload();
    const Json after = Json::Parse(SavedText());
    for (const auto& [key, state] : before.AsObject()) EXPECT_EQ(after[key].ToText(), state.ToText()) << key;
}

} // namespace Saltwake::Models
