/*
 * Follows a quest through its states: activation, the different endings, the rewards and price
 * that belong to each, and the events raised on the way. Composite quests of the types "and", "or"
 * and "queue" are driven through kills and failures of their children. Most tests start without
 * gold, so the balance shows which rewards were granted, and ActivePaths shows whether an ended
 * quest or child was left running.
 */
#include "Model/Game.Models/Triggers/QueueTrigger.h"
#include "Model/Game.Models/Triggers/TriggerRules.h"
#include "tests/Model/Game.Models/Quests/QuestTest.h"

namespace Saltwake::Models {
namespace {

class Triggers : public QuestTest {
protected:
    /// The quest "q", whose children want a deckhand, a skitter and a wisp defeated.
    void StartComposite(const std::string& type, const std::string& members = "") {
        // As in StartTask, the members must be empty or end with a comma. The children need 1, 2
        // and 1 kills, so the skitter's is the one that can be half done.
        StartWithQuests(R"({"q": {"type": ")" + type + R"(", )" + members + R"("triggers": {
            "0": {"assoc": {"type": "kill", "path": "enemies.deckhand", "amount": 1}},
            "1": {"assoc": {"type": "kill", "path": "enemies.skitter", "amount": 2}},
            "2": {"assoc": {"type": "kill", "path": "enemies.wisp", "amount": 1}}}}})");
        Quest("q").Activate();
    }

    // Attaches to the triggers of the game that is running, so it must come after the start, and
    // it records from that moment on. _events is not cleared here.
    void RecordEvents() {
        auto& triggers = Child<TriggerCollection>(BlEntityId::Triggers);
        const auto record = [&](const EventCategory& category, std::string name) {
            // The name is captured by value because the handler outlives the call that attaches
            // it.
            triggers.Attach(category, [this, name](const CoreParams& params) {
                _events.push_back(params.ModelPath.GetSelf().Key() + " " + name);
            });
        };
        record(triggers.Categories().Activated, "activated");
        record(triggers.Categories().Completed, "completed");
        record(triggers.Categories().Deactivated, "deactivated");
        record(triggers.Categories().Disabled, "disabled");
    }

    Texts _events;
};

// The amounts differ by powers of ten, so the sum tells which rewards were paid. Complete gives
// 1000 + 100 + 10 and takes the price of 1, which makes 1109. Forcing, failing and dismissing give
// 1000 + 10 without the price, and renewing leaves just the 1000.
TEST_F(Triggers, EachEndingGrantsAndPaysItsOwnShare) {
    const std::pair<void (Trigger::*)(), int> endings[] = {{&Trigger::Complete, 1000 + 100 + 10 - 1},
                                                           {&Trigger::ForceComplete, 1010},
                                                           {&Trigger::Fail, 1010},
                                                           {&Trigger::Dismiss, 1010},
                                                           {&Trigger::Renew, 1000}};
    for (const auto& [end, gold] : endings) {
        StartWithQuests(R"({"q": {"auto": false, "activationReward": )" + GoldOf(1000) +
                        R"(, "successReward": )" + GoldOf(100) + R"(, "finalizationReward": )" + GoldOf(10) +
                        R"(,
            "price": {"type": "simpleResource", "path": "simple-resources.gold", "amount": 1}}})");
        Quest("q").Activate();
        // A second activation must not pay the activation reward again.
        Quest("q").Activate();
        (Quest("q").*end)();
        // The quest is over or inactive by now, so this must neither pay nor charge.
        Quest("q").Complete();
        EXPECT_EQ(Gold(), gold);
        EXPECT_EQ(ActivePaths(), Texts());
    }
}

// A kill task without an amount has nothing to wait for. The completion runs inside Activate, and
// "next" is touched only after "q" has been disabled; "off" is not enabled and stays as it is.
TEST_F(Triggers, AGoalThatIsMetCompletesAtOnceAndTouchesWhatIsEnabled) {
    StartWithQuests(R"({"q": {"assoc": {"type": "kill"}, "touch": ["triggers.off", "triggers.next"]},
        "off": {"enabled": false}, "next": {"auto": false}})");
    RecordEvents();
    Quest("q").Activate();
    EXPECT_EQ(_events,
              Texts({"q activated", "q completed", "q deactivated", "q disabled", "next activated"}));
}

// The save's "_a" wins over the "enabled": false of the data and is written back as a "state". The
// older form does not list "q" among the active quests, and deactivating it must leave the list
// alone.
TEST_F(Triggers, ReadTheOlderSavedFormAndSurviveNotBeingListed) {
    Start(R"({"triggers": {"q": {"enabled": false, "auto": false}}})",
          R"({"triggers": {"q": {"_a": true}}})");
    EXPECT_EQ(Quest("q").Serialize().ToText(), R"({"state":2,"assoc":{"c":false}})");
    Quest("q").Deactivate();
    EXPECT_EQ(ActivePaths(), Texts({"triggers.tutorialStep1"}));
}

TEST_F(Triggers, FaultyDataIsReportedAndLeavesThePlayerSaveable) {
    // "Kill" differs from the task type "kill" by its capital letter, and "auto" is left at its
    // default.
    StartWithQuests(R"({"q": {"assoc": {"type": "Kill"}}, "empty": {"type": "and"},
        "free": {"assoc": {"type": "items"}}})");
    EXPECT_FAILS_WITH(
        Quest("q").Activate(),
        "Trigger: Association without AvailableAutoCompletion can't be in trigger with AutoComplete");
    // Looking the quest up is enough to fail here and in the next line, while "q" failed only on
    // activation.
    EXPECT_FAILS_WITH(Quest("empty"), "CompositeTrigger::OnActivate/Children count == 0");
    EXPECT_ANY_THROW(Quest("free"));
    EXPECT_NO_THROW(SaveAndReload());
}

// The same JSON serves as requirement and as reward. For each state the negated rule must hold
// first, so that the award is seen to bring the change about.
TEST_F(Triggers, GameDataSetsAndTestsTheirState) {
    StartWithQuests(R"({"q": {"enabled": false, "auto": false}})");
    const auto rule = [](const std::string& state) {
        return ParseNode(R"({"type": "triggerState", "path": "triggers.q", "state": ")" + state + R"("})");
    };
    for (const std::string state : {"enabled", "Activated", "Failed"}) {
        EXPECT_TRUE(RequirementFactory::Create(rule("!!" + state), Context())->Check()) << state;
        RewardFactory::Create(rule(state), Context())->Award();
        EXPECT_TRUE(RequirementFactory::Create(rule(state), Context())->Check()) << state;
    }
    // The last award was "Failed", which this rule keeps apart from "Completed".
    EXPECT_FALSE(RequirementFactory::Create(rule("Completed"), Context())->Check());
}

// In the queue the first skitter is wasted, since the deckhand's child is the one running. The
// "and" runs its children side by side, so the order is free and the skitter's kills may lie
// apart. The "or" is done with two skitters.
TEST_F(Triggers, CompositesGoOnAfterASaveAndLoadAtEveryStep) {
    for (const auto& [type, kills] :
         {std::pair{"queue", Texts{"skitter", "deckhand", "skitter", "skitter", "wisp"}},
          {"and", {"skitter", "wisp", "deckhand", "skitter"}},
          {"or", {"skitter", "skitter"}}}) {
        StartComposite(type, R"("successReward": )" + GoldOf(7) + ", ");
        for (const std::string& kind : kills) {
            const Texts active = ActivePaths();
            // Reloads before each kill, so between the two skitters a half-filled child counter
            // has to survive as well.
            SaveAndReload();
            EXPECT_EQ(ActivePaths(), active);
            EXPECT_FALSE(Quest("q").Completed()) << type;
            Kill(kind);
        }
        EXPECT_EQ(Gold(), 7) << type;
        EXPECT_EQ(ActivePaths(), Texts());
    }
}

// The child's goal completes the parent before the child's own completion is announced, so "q
// completed" comes ahead of "2 completed". Handlers that rely on the order of these events depend
// on this nesting.
TEST_F(Triggers, AnAndCompletesInsideTheCompletionOfItsLastChild) {
    StartComposite("and");
    for (const char* kind : {"deckhand", "skitter", "skitter"}) Kill(kind);
    // Started late, so that the first two children's events stay out of the list.
    RecordEvents();
    Kill("wisp");
    EXPECT_EQ(_events, Texts({"q completed", "q deactivated", "2 deactivated", "q disabled", "2 completed",
                              "2 disabled"}));
}

// Children are failed from "0" upwards, and before each failure the quest must still be open. A
// failed quest counts as completed but not as successful.
TEST_F(Triggers, OneFailureEndsAnAndOrAQueueButAnOrNeedsThemAll) {
    for (const auto& [type, failures] : {std::pair{"and", 1}, {"queue", 1}, {"or", 3}}) {
        StartComposite(type);
        for (int child = 0; child < failures; ++child) {
            EXPECT_FALSE(Quest("q").Completed()) << type;
            Quest("q.triggers." + std::to_string(child)).Fail();
        }
        EXPECT_TRUE(Quest("q").Completed() && !Quest("q").Successful()) << type;
        EXPECT_EQ(ActivePaths(), Texts());
    }
}

TEST_F(Triggers, AnOrHandedInPaysOnlyForTheWayItsGoalWasMet) {
    // The second way costs 5 of the 10 gold that taking the quest gives.
    for (const bool fought : {true, false}) {
        StartWithQuests(R"({"q": {"type": "or", "auto": false, "activationReward": )" + GoldOf(10) +
                        R"(, "triggers": {
            "0": {"assoc": {"type": "kill", "path": "enemies.deckhand", "amount": 1}},
            "1": {"auto": false, "price": {"type": "simpleResource", "path": "simple-resources.gold",
                  "amount": 5}}}}})");
        Quest("q").Activate();
        if (fought) Kill("deckhand");
        // With the deckhand beaten, the first way is met and the 10 gold stay. Otherwise handing
        // in takes the second way and pays 5, which leaves 5.
        Quest("q").Complete();
        EXPECT_TRUE(Quest("q").Completed() && Quest("q").Successful()) << fought;
        EXPECT_EQ(Gold(), fought ? 10 : 5) << fought;
        EXPECT_EQ(ActivePaths(), Texts());
    }
}

// Child "1" was running when the queue was dismissed; the new activation must begin at "0" again.
TEST_F(Triggers, ADismissedQueueStartsOver) {
    StartComposite("queue");
    Kill("deckhand");
    Quest("q").Dismiss();
    Quest("q").Activate();
    EXPECT_EQ(ActivePaths(), Texts({"triggers.q", "triggers.q.triggers.0"}));
}

// The first child has no amount and is met while the quest is still being activated. The second
// must not be left active after that.
TEST_F(Triggers, AnOrThatIsDecidedAtOnceLeavesNoChildRunning) {
    StartWithQuests(R"({"q": {"type": "or", "triggers": {
        "0": {"assoc": {"type": "kill"}}, "1": {"assoc": {"type": "kill", "amount": 1}}}}})");
    Quest("q").Activate();
    EXPECT_TRUE(Quest("q").Successful());
    EXPECT_EQ(ActivePaths(), Texts());
}

} // namespace
} // namespace Saltwake::Models
