/*
 * Checks quests and what hangs on them: triggers with their tasks and rewards, factions, quest
 * boards, game stages and the state of a new player. QuestCheck::Run goes through these in turn,
 * and no step uses a result of another. CheckTrigger and CheckChildren call each other, so that a
 * composite's children meet the same rules as a trigger at the top. A task's type is looked up in
 * TaskKinds, which tells where its subject is found, and the subject then limits the grade or
 * level the task may ask for.
 */
#include "Base/Lists.h"
#include "Base/Numbers.h"
#include "Base/Strings.h"
#include "Checker/DataCheck.h"
#include "Checker/Rules.h"
#include "Model/Game.Models/Characters/CharacterTypes.h"
#include "Model/Game.Models/Common/WeightedKey.h"
#include "Model/Game.Models/Factions/Faction.h"
#include "Model/Game.Models/Items/ItemTypes.h"

namespace Saltwake::Checker {
namespace {

/// A kind of task, and the collection into which one of its members points.
struct TaskKind {
    // The "type" of a task's "assoc"; a type without a row in TaskKinds is reported.
    std::string_view Type;
    // The task's member that holds the subject's path; empty when the task names no subject.
    std::string_view Member = {};
    std::string_view Collection = {};
    // An optional member may be left out, but once present it must lead to an entry of Collection.
    bool IsOptional = false;
};

constexpr TaskKind TaskKinds[] = {
    {"items", "path", "items", true},
    {"craft", "wPath", "workbenches", true},
    {"production", "sbPath", "ship-buildings", true},
    {"enchant", "path", "items", true},
    {"kill", "path", "enemies", true},
    {"build", "path", "ship-buildings"},
    {"bUpgrade", "path", "ship-buildings"},
    {"hBuilding", "path", "ship-buildings"},
    {"sUpgrade", "path", "ship-upgrades"},
    {"addReputation", "faction", "factions"},
    {"repLevel", "faction", "factions"},
    {"mapPoint", "path", "map-points"},
    {"warp", "path", "map-points"},
    {"cLevelUp"},
    {"cSkillUpgrade"},
    {"cUpgrade"},
};

/// Whether a reward or price, or any within it, is of that type.
bool HasKind(const RawNode& rule, std::string_view type) {
    // Ends the recursion at whatever is no dictionary. For the type "hero", a rule whose "rewards"
    // hold one part of type "hero" is found through that part, whatever its own type.
    if (!rule.IsDictionary()) return false;
    const auto hasKind = [type](const RawNode& part) { return HasKind(part, type); };
    return rule.GetString("type") == type || hasKind(rule.GetNode("reward")) ||
           std::ranges::any_of(rule.GetRawNodeArray("rewards"), hasKind) ||
           std::ranges::any_of(rule.GetRawNodeArray("prices"), hasKind);
}

// A composite gets its progress from the triggers inside it, so CheckTrigger looks at its children
// instead of a task.
bool IsComposite(const RawNode& trigger) {
    const std::string type = trigger.GetString("type");
    return type == "and" || type == "or" || type == "queue";
}

// Holds the two ways to report: _check for texts, and _data for entries and conditions.
class QuestCheck {
public:
    explicit QuestCheck(ContentCheck& check) : _check(check), _data(check) {}

    void Run() {
        for (const auto& trigger : _data.PlacedEntries("triggers")) CheckTrigger(trigger.Where, trigger);
        for (const auto& faction : _data.PlacedEntries("factions")) CheckFaction(faction.Where, faction);
        for (const auto& board : _data.PlacedEntries("quest-boards")) CheckBoard(board.Where, board);
        CheckStages();
        CheckStartState();
    }

private:
    // Calls itself through CheckChildren for a composite; `where` grows by "/" and the child's key
    // at each level, so a report names the exact child.
    void CheckTrigger(const std::string& where, const RawNode& trigger) {
        // "enabled" counts as true when it is missing, so only a trigger that is switched off in
        // the data is reported.
        for (const std::string& path : trigger.GetStringArray("touch")) {
            _data.Require(_data.RequirePath(where, path, "triggers").GetBool("enabled", true), where,
                          fmt::format("touches \"{}\", which is not enabled", path));
        }
        CheckShownReward(where, trigger.GetNode("successReward"));
        // Returns here for a composite, so its own "assoc", "auto" and "price" are not read.
        if (IsComposite(trigger)) return CheckChildren(where, trigger);

        const std::string type = trigger.GetNode("assoc").GetString("type");
        // A missing "auto" counts as true, so these triggers must set it to false outright;
        // leaving it out is reported too.
        if (type.empty() || type == "items")
            _data.Require(!trigger.GetBool("auto", true), where,
                          "cannot complete by itself: set \"auto\" to false");
        if (type == "items")
            _data.Require(HasKind(trigger.GetNode("price"), "item"), where, "needs an item in its price");
        if (!type.empty()) CheckTask(where, trigger.GetNode("assoc"));
    }

    // A nested composite is reported and still checked in full, so one run also shows the problems
    // inside it.
    void CheckChildren(const std::string& where, const RawNode& composite) {
        const RawNode children = composite.GetNode("triggers");
        _data.Require(children.NodesCount() > 0, where, "has no \"triggers\"");
        for (const std::string& key : children.GetSortedKeys()) {
            const std::string childWhere = where + "/" + key;
            const RawNode child = children.GetNode(key);
            _data.Require(!IsComposite(child), childWhere,
                          "the quest views cannot show a composite inside another");
            CheckTrigger(childWhere, child);
        }
        if (composite.GetString("type") != "queue") return;
        // The steps must be keyed "0" up to the count less one. With three children, the keys "1",
        // "2" and "3" give the report that step 0 is lacking; if no step is lacking, there is no
        // room for another key.
        for (int step = 0; step < children.NodesCount(); ++step)
            _data.Require(children.HasKey(std::to_string(step)), where, fmt::format("lacks step {}", step));
    }

    void CheckTask(const std::string& where, const RawNode& task) {
        const std::string type = task.GetString("type");
        // The lookup yields the end of the table for an unknown type, so the method must return
        // before `kind` is read.
        const auto* kind = std::ranges::find(TaskKinds, type, &TaskKind::Type);
        if (!_data.Require(kind != std::end(TaskKinds), where,
                           fmt::format("no task is of type \"{}\"", type)))
            return;

        _check.RequireText(where, task.GetString("textId"));
        _check.RequireText(where, task.GetString("sTextId"));
        RawNode subject;
        // The subject stays uninitialized when the kind has no member or an optional one is left
        // out, and the checks against it are then skipped.
        if (!kind->Member.empty() && (!kind->IsOptional || task.HasKey(kind->Member)))
            subject = _data.RequirePath(where, task.GetString(kind->Member), kind->Collection);
        if (subject.Initialized()) RequireReachable(where, task, subject);
        // The member "st" has two meanings: a slot type for "craft" and "enchant", where it must
        // be given, and a kind of enemy for "kill", where it may be empty.
        if (type == "craft" || type == "enchant") {
            _data.Require(
                TryParseEnum<Models::ItemSlotType>(task.GetString("st"), NameMatch::Exact).has_value(), where,
                "needs a slot type in \"st\", or \"None\"");
        }
        if (type == "craft" || type == "production" || type == "enchant") {
            // An empty rarity sets no demand; anything else must parse as a number.
            const std::string rarity = task.GetString("r");
            _data.Require(rarity.empty() || Numbers::TryParseInt(rarity).has_value(), where,
                          fmt::format("the rarity \"{}\" in \"r\" is no number", rarity));
        }
        if (type == "craft") RequireRecipe(where, task.GetString("rPath"), "workbenches");
        if (type == "production") RequireRecipe(where, task.GetString("rPath"), "ship-buildings");
        if (type == "kill") {
            const std::string subType = task.GetString("st");
            _data.Require(
                subType.empty() || TryParseEnum<Models::CharacterSubType>(subType).has_value(), where,
                fmt::format("\"st\" is \"{}\", which is no kind of enemy: Boss, Elite or None", subType));
        }
    }

    /// The task's subject is of the right kind, and has the grade or level that the task asks for.
    void RequireReachable(const std::string& where, const RawNode& task, const RawNode& subject) {
        // Types without a branch here pass: their subject only has to exist.
        const std::string type = task.GetString("type");
        if (type == "warp")
            _data.Require(subject.GetString("type") == "Warp", where,
                          fmt::format("\"{}\" is no warp gate", task.GetString("path")));
        // Compares the number that the task asks for under `key` with the highest one that the
        // subject offers. The message names the subject by "faction" for "repLevel" and by "path"
        // for the others.
        const auto require = [&](std::string_view key, int highest) {
            const int wanted = task.GetInt(key);
            _data.Require(wanted <= highest, where,
                          fmt::format("asks for {} {}, but \"{}\" goes up to {}", key, wanted,
                                      task.GetString(type == "repLevel" ? "faction" : "path"), highest));
        };
        // Levels count from zero, so a list of five goes up to 4, and a task that asks for 5 is
        // reported.
        if (type == "sUpgrade") require("grade", CountOf(subject.GetRawNodeArray("levels")) - 1);
        if (type == "repLevel") require("level", CountOf(subject.GetIntArray("levels")) - 1);
        if (type == "hBuilding") {
            // The grades are keyed by text, so the highest is found by number and not by place in
            // the sorted keys: "10" beats "9". A key that is no number counts as -1 and changes
            // nothing; without any grade, even a wish for grade 0 is reported.
            int highest = -1;
            for (const std::string& grade : subject.GetNode("grades").GetSortedKeys())
                highest = std::max(highest, Numbers::TryParseInt(grade).value_or(-1));
            require("grade", highest);
        }
    }

    /// An empty path stands for any recipe.
    void RequireRecipe(const std::string& where, const std::string& path, std::string_view collection) {
        if (path.empty()) return;
        // A recipe's path has four parts, as in "workbenches.anvil.recipes.sword": collection,
        // entry, "recipes" and key. The count is tested first, because the later tests read the
        // parts by index.
        const std::vector<std::string> keys = Strings::Split(path, '.');
        const bool found = keys.size() == 4 && keys[0] == collection && keys[2] == "recipes" &&
                           _data.Entry(keys[0] + "." + keys[1]).GetNode("recipes").HasKey(keys[3]);
        _data.Require(found, where, fmt::format("\"{}\" names no recipe of \"{}\"", path, collection));
    }

    // Looks through nested rewards as well, so a "random" or "hero" deep inside a list is found.
    // Serves both triggers and factions.
    void CheckShownReward(const std::string& where, const RawNode& reward) {
        _data.Require(!HasKind(reward, "random") && !HasKind(reward, "hero"), where,
                      "showing this reward would draw a random number or open a hero");
    }

    void CheckFaction(const std::string& where, const RawNode& faction) {
        // Each number is the total at which a level ends, not the level's own width.
        const std::vector<int> ends = faction.GetIntArray("levels");
        _data.Require(!ends.empty(), where, "has no \"levels\"");
        // The offsets of the rewards, grouped by their level; each is measured from the start of
        // that level.
        std::map<int, std::vector<int>> offsets;
        for (const RawNode& entry : faction.GetRawNodeArray("rewards")) {
            offsets[entry.GetInt("repLevel")].push_back(entry.GetInt("repOffset"));
            CheckShownReward(where, entry.GetNode("reward"));
        }
        for (int level = 0; level < CountOf(ends); ++level) {
            // With "levels" of 100 and 250, level 0 is 100 wide and level 1 is 150 wide, so the
            // last reward of level 1 must lie at offset 150, not 250.
            const int width = At(ends, level) - (level > 0 ? At(ends, level - 1) : 0);
            _data.Require(width > 0, where, "\"levels\" must ascend");
            // The count is tested before the maximum, which must not be taken of an empty list: a
            // level without rewards gets an empty one from the map.
            _data.Require(CountOf(offsets[level]) == Models::Faction::RewardsOnLevel &&
                              std::ranges::max(offsets[level]) == width,
                          where,
                          fmt::format("level {} needs ten rewards, the last at offset {}", level, width));
        }
    }

    void CheckBoard(const std::string& where, const RawNode& board) {
        // A board without "random" uses the entry "questBoard", which must then exist.
        _data.RequirePath(where, "random." + board.GetString("random", "questBoard"), "random");
        const RawNode faction =
            _data.RequirePath(where, "factions." + board.GetString("faction"), "factions");
        const auto lists = board.GetRawNodeArray("triggers");
        // The lists and the faction's levels are matched by position, so their counts must agree.
        _data.Require(lists.size() == faction.GetIntArray("levels").size(), where,
                      "needs one list of quests for each level of its faction");
        for (const RawNode& list : lists) {
            // A new set for each list: a quest may be offered on several levels, but only once on
            // each.
            std::set<std::string> keys;
            for (const Models::WeightedKey& quest : Models::WeightedKeysFactory::Create(list)) {
                _data.RequirePath(where, "triggers." + quest.Key, "triggers");
                _data.Require(keys.insert(quest.Key).second, where,
                              fmt::format("lists \"{}\" twice for one level", quest.Key));
            }
        }
    }

    void CheckStages() {
        constexpr std::string_view Where = "_Data/game-stages";
        const auto stages = _data.Root().GetRawNodeArray("game-stages");
        // The emptiness test must come first, since an empty list has no front. A "requireLoading"
        // on the first stage could leave a player without any stage.
        _data.Require(!stages.empty() && !stages.front().HasKey("requireLoading"), Where,
                      "the first stage must always be reached");
        for (const RawNode& stage : stages)
            _data.Require(Numbers::TryParseInt(stage.GetString("stage")).has_value(), Where,
                          "a \"stage\" is no number");
    }

    /// An activated trigger that is not listed is never built, and so counts nothing.
    void CheckStartState() {
        constexpr std::string_view Where = "_Data/mock/init-data";
        constexpr int ActivatedBit = 2;
        const RawNode start = DataCheck::StartState();
        const auto listed = start.GetNode("active-triggers").GetStringArray("triggers");
        _data.Require(!listed.empty(), Where, "a new player has no quest");
        for (const RawNode& trigger : _data.Entries("triggers")) {
            const int state = start.GetNode("triggers").GetNode(trigger.Key()).GetInt("state");
            // Compares two yes-or-no answers, so it reports both an activated trigger that is not
            // listed and a listed one that is not activated. A state of 3 holds the bit (3 & 2 is
            // 2), a state of 1 does not. The list holds full paths, hence the prefix before the
            // key.
            _data.Require(
                ((state & ActivatedBit) != 0) == Contains(listed, "triggers." + trigger.Key()), Where,
                fmt::format("\"active-triggers\" disagrees with the state of \"{}\"", trigger.Key()));
        }
    }

    // Only a reference, so the check must outlive this object.
    ContentCheck& _check;
    DataCheck _data;
};

} // namespace

void CheckQuests(ContentCheck& check) {
    QuestCheck(check).Run();
}

} // namespace Saltwake::Checker
