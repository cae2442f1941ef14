/*
 * Checks when a bystander greets a hero: on an approach within range, not again while the hero
 * stays, not within the cooldown, and not while the level is being destroyed. SetUp writes a
 * two-state graph, Spawn attaches it together with the distance, chance and cooldown, and
 * Greetings counts entries into the Greet state. The tests move the bystander and leave the hero
 * where it is. Their waits add up, so changing one shifts the cooldown for the checks after it.
 */
#include "Base/Strings.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/FSM.Runtime/Fsm.h"
#include "Runtime/FSM.Runtime/FsmState.h"
#include "Shell/Game/StateMachines/FsmComponent.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::World {
namespace {

/// One of the townsfolk, who stands until it greets a hero for half a second.
struct Townsfolk : WorldTest {
    void SetUp() override {
        Write("Hail.json", R"({"type": "fsm-runtime",
            "inputs": {"start": {"title": "Start", "to": "Stand"}, "reaction": {"title": "Reaction", "to": "Greet"}},
            "states": {"Stand": {"actions": [{"type": "_wait_", "d": 1000}]},
                       "Greet": {"finish": "Stand", "actions": [{"type": "_wait_", "d": 0.5}]}}})");
        StartLevel();
    }

    Ref<SceneObject> Spawn(float probability, Vector3 position) {
        const auto folk =
            WorldTest::Spawn(Saltwake::Strings::Replace(R"({"FsmComponent": {"fsmAsset": "Hail"},
            "FsmNpcComponent": {"distanceCheck": 3, "probability": CHANCE, "cooldown": 2}})",
                                                        "CHANCE", fmt::format("{}", probability)));
        folk->SetPosition(position);
        folk->GetComponent<FsmComponent>()->StartFsm();
        return folk;
    }

    Vector3 HeroAt() const { return HeroView().View()->Position(); }

    /// Steps, and counts the greetings begun meanwhile.
    int Greetings(const SceneObject& folk, float seconds) {
        // Counts the change from not greeting to greeting across a step, so a greeting of half a
        // second, some thirty frames, counts once.
        int greetings = 0;
        for (float time = 0; time < seconds; time += FrameTime) {
            const bool greeting = IsGreeting(folk);
            Step();
            greetings += !greeting && IsGreeting(folk);
        }
        return greetings;
    }

    static bool IsGreeting(const SceneObject& folk) {
        // The current state may be null, which counts as not greeting.
        const FsmState* state = folk.GetComponent<FsmComponent>()->GetFsm()->Current();
        return state && state->Id() == "Greet";
    }
};

TEST_F(Townsfolk, GreetAHeroOnceForEachApproachAndNoMoreOftenThanTheirCooldown) {
    StartParty(Spot("Start"));
    const Ref<SceneObject> folk = Spawn(1, HeroAt() + Vector3(10, 0, 0));
    EXPECT_EQ(Greetings(*folk, 0.5f), 0) << "too far away";

    folk->SetPosition(HeroAt() + Vector3(-2, 0, 0));
    // Three seconds outlast the half-second greeting and the cooldown of 2, so a second greeting
    // would show up here if staying near were enough.
    EXPECT_EQ(Greetings(*folk, 3), 1) << "once, however long the hero stays";
    EXPECT_EQ(folk->LocalScale().x, 1) << "turned to the hero on its right";

    folk->SetPosition(HeroAt() + Vector3(10, 0, 0));
    // The step at distance 10 lets the bystander notice that the hero is out of its range of 3.
    // Without it the two moves would look like one from 2 to 2, and no new approach would begin.
    Step();
    folk->SetPosition(HeroAt() + Vector3(2, 0, 0));
    EXPECT_EQ(Greetings(*folk, 1), 1) << "a new approach";
    EXPECT_EQ(folk->LocalScale().x, -1);

    folk->SetPosition(HeroAt() + Vector3(10, 0, 0));
    Step();
    folk->SetPosition(HeroAt() + Vector3(2, 0, 0));
    // The last greeting began about a second ago, so the cooldown of 2 still runs. It ends during
    // the next wait, but the missed approach is not made up for.
    EXPECT_EQ(Greetings(*folk, 0.5f), 0) << "within the cooldown";
    EXPECT_EQ(Greetings(*folk, 2), 0) << "and the hero never went away since";

    folk->SetPosition(HeroAt() + Vector3(10, 0, 0));
    Step();
    // More than 2 seconds have passed since the last greeting and the hero has been away, so the
    // destroying flag is the one thing that can hold the greeting back.
    Level().IsDestroying = true;
    folk->SetPosition(HeroAt() + Vector3(2, 0, 0));
    EXPECT_EQ(Greetings(*folk, 1), 0) << "the level is shutting down";
}

TEST_F(Townsfolk, WaitForThePartyAndMayNotGreetAtAll) {
    const Ref<SceneObject> folk = Spawn(0, Spot("Start") + Vector3(1, 0, 0));
    // These steps run with no hero in the level, although the bystander already stands close to
    // the starting spot.
    Step(3);
    StartParty(Spot("Start"));
    EXPECT_EQ(Greetings(*folk, 1), 0);
}

} // namespace
} // namespace Saltwake::World
