/*
 * Holds ship parts, buildings, jobs and shops in the game data to the rules of the economy.
 * CheckEconomy reads the data once and wraps nodes in Entry, which ties a node to its path so that
 * a broken rule is reported where it stands. The checks then descend through Entry::Members, and
 * look up entries elsewhere in the data through GameData. A broken rule does not end a check, so
 * one run can report several faults for the same entry.
 */
#include "Base/Lists.h"
#include "Checker/GameData.h"
#include "Checker/Rules.h"
#include "Model/Game.Models/Jobs/ActiveJobs.h"
#include "Model/Game.Models/Ship/ShipGradeInfo.h"
#include "Model/Game.Models/Shops/IAShopGachaOffer.h"

namespace Saltwake::Checker {
namespace {

using Models::IAShopGachaOffer;

/// One entry of the game data, and the rules that it must keep.
struct Entry {
    // Held by reference, so an Entry must not outlive the ContentCheck that it was made with.
    ContentCheck& Check;
    std::string Path;
    RawNode Node;

    // Reports and returns, so the caller goes on with data that broke the rule. Code that indexes
    // after a Require needs a bound of its own.
    void Require(bool holds, std::string_view rule) const {
        if (!holds) Check.Report("_Data: " + Path, rule);
    }

    /// The members of the object under `key`, each merged over the sibling that it inherits from.
    std::vector<Entry> Members(std::string_view key) const {
        std::vector<Entry> members;
        for (const RawNode& member : GameData::EntriesOf(Node.GetNode(key))) {
            // The root has an empty path, so its members become "jobs.tutorial" without a leading
            // dot, while a recipe further down becomes "ship-buildings.Cabin.recipes.KEY".
            members.push_back(
                {Check, fmt::format("{}{}{}.{}", Path, Path.empty() ? "" : ".", key, member.Key()), member});
        }
        return members;
    }
};

// Looking up as many numbers as there are members also rules out other keys: "0" and "2" make two
// members, and the lookup of "1" fails. An empty node passes, so callers must test for that
// themselves.
bool IsNumberedFromZero(const RawNode& node) {
    for (int number = 0; number < node.NodesCount(); ++number) {
        if (!node.HasKey(std::to_string(number))) return false;
    }
    return true;
}

void CheckInputsStack(const GameData& data, const Entry& recipe) {
    // The first value of a price line is the path of the item that is paid.
    for (const RawNode& line : recipe.Node.GetRawNodeArray("price")) {
        recipe.Require(data.Entry(line.GetNode(0).ToString()).GetBool("stack"),
                       "inputs must be stacked items");
    }
}

void CheckParts(const GameData& data, const Entry& root) {
    using namespace Models::ShipGradeInfo;
    // The parts are looked up from a fixed list instead of through Members, so that one absent
    // from the data is noticed too.
    for (const std::string_view key : {DeckKey, WheelKey, KuhlmanKey, BoilerKey, StockKey, SailKey, HeadKey,
                                       FlashlightKey, HullKey, LightingRodKey}) {
        const std::string path = fmt::format("ship-upgrades.{}", key);
        const Entry part{root.Check, path, data.Entry(path)};
        const std::vector<RawNode> levels = part.Node.GetRawNodeArray("levels");
        part.Require(!levels.empty(), "the ship needs this part, with its levels");
        for (const RawNode& level : levels) {
            if (key == StockKey || key == BoilerKey)
                part.Require(level.GetInt("capacity") > 0, "every level needs a \"capacity\"");
            if (key == SailKey || key == WheelKey)
                part.Require(level.HasKey("addSpeed"), "every level needs an \"addSpeed\"");
        }
        if (key == BoilerKey)
            part.Require(part.Node.GetNode("recipes").NodesCount() > 0, "the boiler needs a fuel");
        for (const Entry& fuel : part.Members("recipes")) {
            const std::vector<RawNode> price = fuel.Node.GetRawNodeArray("price");
            // The test for an empty price must come before price[0] is read. The second value of
            // that line is the amount, which has to be exactly 1.
            fuel.Require(fuel.Node.GetInt("time") > 0 && !price.empty() && price[0].GetNode(1).ToInt() == 1,
                         "a fuel turns one item into a \"time\" above 0");
            CheckInputsStack(data, fuel);
        }
    }
}

void CheckBuilding(const GameData& data, const Entry& building) {
    constexpr int NarrowestDeck = 10;
    constexpr int MostGrades = 10;
    const int width = building.Node.GetInt("w");
    const int height = building.Node.GetInt("h");
    building.Require(width <= NarrowestDeck && height <= Models::ShipGradeInfo::Height,
                     "it must fit on the first deck");
    // The map is one flat list, so a building with "w" 3 and "h" 2 needs 6 values.
    building.Require(building.Node.GetNode("map").NodesCount() == width * height,
                     "\"map\" must hold \"w\" by \"h\" values");
    const RawNode grades = building.Node.GetNode("grades");
    // The key "0" is asked for separately because IsNumberedFromZero accepts an empty node.
    // Together the three tests leave the keys "0" up to at most "9".
    building.Require(grades.HasKey("0") && IsNumberedFromZero(grades) && grades.NodesCount() <= MostGrades,
                     "it needs one to ten grades, numbered from 0");

    for (const Entry& recipe : building.Members("recipes")) {
        recipe.Require(recipe.Node.GetInt("time") > 0, "\"time\" must be above 0");
        const RawNode reward = recipe.Node.GetNode("reward");
        // A reward without a "rewards" list is passed as its own fallback, so a single output and
        // a list of outputs go through the same loop.
        for (const RawNode& output : reward.GetRawNodeArray("rewards", {reward})) {
            recipe.Require(output.GetString("type") == "production",
                           "rewards must be of type \"production\"");
        }
        CheckInputsStack(data, recipe);
    }
}

void CheckJobLists(const GameData& data, const Entry& offer) {
    const RawNode cabin = data.Entry(fmt::format("ship-buildings.{}", Models::ActiveJobs::Cabin));
    offer.Require(cabin.Initialized(), "jobs need the building \"Cabin\"");
    offer.Require(data.Entry("jobs.tutorial").Initialized(), "the job \"tutorial\" is missing");
    const std::vector<RawNode> lists = offer.Node.GetRawNodeArray("jobs");
    // The position of a list is the cabin grade that it serves, which the loop below relies on.
    offer.Require(CountOf(lists) == cabin.GetNode("grades").NodesCount(),
                  "there must be one list for each cabin grade");

    for (int grade = 0; grade < CountOf(lists); ++grade) {
        std::set<std::string> keys;
        int spareJobs = 0;
        for (const auto& [key, weight] : Models::WeightedKeysFactory::Create(At(lists, grade))) {
            const RawNode job = data.Entry("jobs." + key);
            // The key is inserted only once the job is known to exist, and a failed insertion
            // reveals a repeated key.
            offer.Require(job.Initialized() && keys.insert(key).second,
                          fmt::format("\"{}\" is no job, or is listed twice", key));
            // A job counts as spare only if it can be drawn whatever the player has done, so a
            // weight of 0 or a "requirement" excludes it.
            if (weight > 0 && !job.HasKey("requirement")) ++spareJobs;
        }
        for (const RawNode& slot : cabin.GetNode("slots").GetSortedCollection()) {
            // Each slot open at this grade uses up two spare jobs. At grade 1, slots that require
            // grades 0, 1 and 2 leave two open, so four spare jobs end at 0 and pass, while three
            // end at -1 and are reported.
            if (slot.GetNode("requirement").GetInt("grade") <= grade) spareJobs -= 2;
        }
        offer.Require(spareJobs >= 0,
                      fmt::format("grade {} needs two unconditional jobs for each open slot", grade));
    }
}

void CheckGacha(const Entry& gacha) {
    const std::vector<RawNode> rows = gacha.Node.GetRawNodeArray("map");
    const std::vector<RawNode> odds = gacha.Node.GetRawNodeArray("probability");
    gacha.Require(rows.size() >= 2 && odds.size() == rows.size(),
                  "it needs a common row and a chance row, each with its \"probability\"");
    std::set<std::string> usedPools;
    // The smaller count keeps both lists in range, since a mismatch between them was only reported
    // above.
    for (size_t row = 0; row < std::min(rows.size(), odds.size()); ++row) {
        const std::vector<std::string> cells = rows[row].ToStringArray();
        const std::string pool = cells.empty() ? "" : cells[0];
        // The row is compared with RowLength copies of its first cell, so a mixed row and one of
        // the wrong length both fail. An empty row gets an empty pool name and fails as well.
        gacha.Require(cells == std::vector(IAShopGachaOffer::RowLength, pool) &&
                          odds[row].NodesCount() == CountOf(cells),
                      "a row is three cells of one pool, with three probabilities");
        const int entries = gacha.Node.GetNode("pools").GetNode(pool).GetNode("rewards").NodesCount();
        // The test above 0 is needed because an empty pool would also divide without a remainder.
        gacha.Require(entries > 0 && entries % IAShopGachaOffer::RowLength == 0,
                      "a pool holds a multiple of three rewards");
        // The last row is the chance row. It may share a pool with a common row, and its cells may
        // weigh less than 1.
        if (row + 1 == rows.size()) continue;
        gacha.Require(usedPools.insert(pool).second, "each common row needs a pool of its own");
        for (const double weight : odds[row].ToDoubleArray())
            gacha.Require(weight >= 1, "a common cell weighs at least 1");
    }

    const RawNode bonusPools = gacha.Node.GetNode("bonusPools");
    // The right count and unbroken numbering together allow no key beyond the expected ones.
    gacha.Require(bonusPools.NodesCount() == IAShopGachaOffer::BonusRewardsCount &&
                      IsNumberedFromZero(bonusPools),
                  "the bonus pools are \"0\" to \"4\"");
    gacha.Require(gacha.Node.GetInt("maxKeys") % IAShopGachaOffer::BonusRewardsCount == 0,
                  "\"maxKeys\" must be a multiple of 5");
    for (const char* family : {"pools", "bonusPools"}) {
        for (const Entry& pool : gacha.Members(family)) {
            for (const Entry& reward : pool.Members("rewards"))
                reward.Require(reward.Node.GetInt("weight") > 0, "\"weight\" must be above 0");
        }
    }
}

void CheckShop(const Entry& shop) {
    for (const Entry& offer : shop.Members("offers")) {
        const std::string type = offer.Node.GetString("type");
        if (type == "gacha") CheckGacha(offer);
        else
            offer.Require(type == "simple" || type == "limited",
                          "only simple, limited and gacha offers can be bought");
    }
}

void CheckCurrentShop(const GameData& data, ContentCheck& check) {
    const std::string path = "game-shops." + data.Root().GetNode("game-shops-current").GetString("current");
    const RawNode keys = data.Entry(path).GetNode("offers").GetNode("hidden");
    const auto isResource = [&](const char* rule) {
        return keys.GetNode(rule).GetString("type") == "simpleResource";
    };
    // Require uses only the check and the path, so the node can stay empty here.
    Entry{check, path, {}}.Require(
        keys.GetString("type") == "simple" && isResource("price") && isResource("reward"),
        "the current shop needs the simple offer \"hidden\", of one resource for another");
}

} // namespace

void CheckEconomy(ContentCheck& check) {
    const GameData data(check);
    const Entry root{check, "", data.Root()};
    CheckParts(data, root);
    for (const Entry& building : root.Members("ship-buildings")) CheckBuilding(data, building);
    for (const Entry& job : root.Members("jobs")) {
        job.Require(job.Node.GetInt("successLevel") > 0, "\"successLevel\" must be above 0");
        job.Require(job.Node.GetInt("slots") == 1 || job.Node.GetInt("slots") == 2,
                    "a job takes one or two heroes");
    }
    CheckJobLists(data, {check, "active-jobs", data.Root().GetNode("active-jobs")});
    for (const Entry& shop : root.Members("game-shops")) CheckShop(shop);
    CheckCurrentShop(data, check);
}

} // namespace Saltwake::Checker
