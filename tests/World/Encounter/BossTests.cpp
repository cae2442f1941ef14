/*
 * Runs the boss's attack selector in a bare machine whose attack states merely wait, so that the
 * choosing alone is under test. Watch steps the world and folds the machine's current state into a
 * list of turns, and the test holds that list against the rules of the choice: a rest after an
 * attack, no attack of weight 0, and the barrage only below half health. If no barrage comes up at
 * first, the boss is hurt and watched again.
 */
#include "Engine/Scene/ComponentRegistry.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Runtime/FSM.Runtime/Fsm.h"
#include "Shell/Game/StateMachines/FsmComponent.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.WorldEncounter/Boss/BossActions.h"
#include "World/Game.WorldEncounter/Registration.h"
#include "tests/World/Support/WorldTest.h"

#include <set>

namespace Saltwake::WorldEncounter {
namespace {

/// The lighthouse's boss on a plain body, whose machine only chooses its attacks, one frame a state.
class BossChoice : public WorldTest {
protected:
    void SetUp() override {
        if (!FindComponentType("GateComponent")) RegisterEncounterComponents();
        // The attack states finish in "Choose", not in "Rest", so a rest after an attack is the
        // selector's own decision and not wired into the graph.
        Write("Chooser.json",
              R"({"type": "fsm-runtime", "inputs": {"start": {"title": "Start", "to": "Choose"}},
            "states": {
              "Choose": {"finish": "Rest", "actions": [{"type": "_bossattackselector_", "to": {
                "DefaultReady": "Default", "45DegreesReady": "Fan", "VerticalReady": "Rain", "UltaReady": "Barrage"}}]},
              "Rest": {"finish": "Choose", "actions": [{"type": "_wait_", "d": 0.1}]},
              "Default": {"finish": "Choose", "actions": [{"type": "_wait_", "d": 0.1}]},
              "Fan": {"finish": "Choose", "actions": [{"type": "_wait_", "d": 0.1}]},
              "Rain": {"finish": "Choose", "actions": [{"type": "_wait_", "d": 0.1}]},
              "Barrage": {"finish": "Choose", "actions": [{"type": "_wait_", "d": 0.1}]}}})");
        Write("Chosen.template.json",
              R"({"use": "Characters/Enemies/Kit#Simple", "with": {"graph": "Chooser"}})");
        StartPlayer(R"({"^enemies": {"archerBoss": {"prefab": "Chosen"}}})");
        StartLevel();
        StartParty(Spot("Start"));
    }

    struct Turn {
        std::string State;
        int Health;
    };
    /// The states that the machine passes through in that many frames, in their order, with the boss's
    /// health as each began.
    std::vector<Turn> Watch(CharacterView& boss, int frames) {
        std::vector<Turn> turns;
        Fsm& machine = *boss.View()->Root->GetComponent<FsmComponent>()->GetFsm();
        for (int frame = 0; frame < frames; ++frame) {
            // Read before the step, because the choice is made during it and the health may change
            // in the same frame. Frames that end in the same state make one turn: Rest, Rest, Fan,
            // Fan, Rest gives three.
            const int health = boss.Model().Health();
            Step();
            const FsmState* state = machine.Current();
            const std::string id = state ? state->Id() : "";
            if (turns.empty() || turns.back().State != id) turns.push_back({id, health});
        }
        return turns;
    }
};

TEST_F(BossChoice, RestsBetweenAttacksAndKeepsTheBarrageForTheSecondHalfOfItsHealth) {
    CharacterView& boss = SpawnEnemy("archerBoss", Spot("Arena"));
    Enemy& model = static_cast<Enemy&>(boss.Model());
    model.ChangeHealth(model.MaxHealth());
    const std::vector<Turn> turns = Watch(boss, 900);
    std::set<std::string> attacks;
    bool barrage = false;
    for (size_t i = 0; i < turns.size(); ++i) {
        const std::string& state = turns[i].State;
        if (state == "Choose" || state == "Rest") continue;
        attacks.insert(state);
        // An attack is always followed by a rest turn; the choice itself takes no time.
        if (i + 1 < turns.size()) EXPECT_EQ(turns[i + 1].State, "Rest") << i;
        if (state == "Barrage") {
            barrage = true;
            // Uses the health stored with the turn, since the model's present value is the one
            // after all 900 frames.
            EXPECT_LT(turns[i].Health, model.MaxHealth() / 2) << "the barrage is for the second half";
        }
    }
    EXPECT_TRUE(attacks.contains("Fan") || attacks.contains("Rain"));
    EXPECT_FALSE(attacks.contains("Default")) << "its weight is 0";
    if (!barrage) {
        // Takes the boss to one point below half: at 100 of 100 the change is -(100 - 50 + 1) =
        // -51, which leaves 49. Exactly half would not do, as the barrage needs less than that.
        model.ChangeHealth(-(model.Health() - model.MaxHealth() / 2 + 1), 1);
        for (const Turn& turn : Watch(boss, 900)) barrage |= turn.State == "Barrage";
        EXPECT_TRUE(barrage) << "below half of its health";
    }
}

} // namespace
} // namespace Saltwake::WorldEncounter
