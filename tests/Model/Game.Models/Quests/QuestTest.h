/*
 * Common ground for the quest tests: it starts a player with triggers written as JSON and gives
 * short access to quests, guild, gold and the active paths. The accessors look their model up at
 * each call, so they can be used again after a new start or a reload.
 */
#pragma once

#include "Model/Game.Models/Factions/Faction.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/Triggers/ActiveTriggers.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "tests/Model/Game.Models/Support/PlayerTest.h"

namespace Saltwake::Models {

class QuestTest : public PlayerTest {
protected:
    using Texts = std::vector<std::string>;

    /// Without gold or an active quest, and with these triggers beside the game's own.
    void StartWithQuests(const std::string& triggers) {
        // With gold at 0, Gold() reads as the balance of what the quests granted and took.
        Start(R"({"triggers": )" + triggers + "}",
              R"({"triggers": null, "active-triggers": null, "simple-resources": {"gold": {"amount": 0}}})");
    }

    /// As a reward.
    static std::string GoldOf(int amount) {
        // Makes a JSON value to be pasted after a key such as "successReward".
        return R"({"type": "simpleResource", "path": "simple-resources.gold",
                   "amount": {"type": "simple", "amount": )" +
               std::to_string(amount) + "}}";
    }

    Trigger& Quest(const std::string& path) const { return ModelAt<Trigger>("triggers." + path); }
    Faction& Guild() const { return ModelAt<Faction>("factions.Quamir"); }
    int Gold() const { return ModelAt<SimpleResource>("simple-resources.gold").GetAmount(); }
    void Kill(std::string_view kind) const { Spawn(kind).Kill(false); }

    Texts ActivePaths() const {
        Texts paths;
        // The full path tells a child from its parent, as in "triggers.q.triggers.0", and the
        // list's own order is kept.
        for (const auto& trigger : Child<ActiveTriggers>(BlEntityId::ActiveTriggers).Triggers())
            paths.push_back(trigger->GetPath(true));
        return paths;
    }
};

} // namespace Saltwake::Models
