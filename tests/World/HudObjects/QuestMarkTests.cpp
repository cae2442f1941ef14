/*
 * Checks which mark a quest giver or a quest board shows, and how that mark moves. The quests and
 * boards come from two JSON patches, one with descriptions and one with the player's progress,
 * which the fixture hands to the HUD at the start. Boards are judged straight from the model,
 * while givers are spawned into the scene and need some frames before their state and mark can be
 * read.
 */
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/QuestBoards/QuestBoard.h"
#include "World/Game.World/InteractiveObjects/QuestMarkerInteractiveObjects.h"
#include "tests/World/HudObjects/HudObjectsTest.h"

#include <cmath>

namespace Saltwake::World {
namespace {

/// Quests in each state that a mark tells apart, and boards that offer them.
constexpr std::string_view Quests = R"({
    "triggers": {
        "hudDone": {"auto": false},
        "hudOpen": {"auto": false},
        "hudBusy": {"auto": false, "assoc": {"type": "kill", "amount": 2}},
        "hudLocked": {"auto": false, "requirement": {"type": "level", "heroPath": "heroes.captain", "level": 50}}
    },
    "^triggers": {
        "hudDone": {"type": "Other", "nameId": "IO_Quest"}, "hudOpen": {"type": "Other", "nameId": "IO_Quest"},
        "hudBusy": {"type": "Other", "nameId": "IO_Quest"}, "hudLocked": {"type": "Other", "nameId": "IO_Quest"}
    },
    "quest-boards": {"hud4": {"::": "Quamir"}, "hud3": {"::": "Quamir"}, "hud2": {"::": "Quamir"}, "hud1": {"::": "Quamir"}}
})";

// Both hudDone and hudBusy carry the same flag. What parts them is the kill amount of 2 in the
// description of hudBusy, for which no count is stored here, so it stays under way while hudDone
// can be handed in. The other two quests have no entry and count as not taken.
constexpr std::string_view Progress = R"({
    "triggers": {"hudDone": {"_a": true}, "hudBusy": {"_a": true}},
    "quest-boards": {
        "hud4": {"triggers": ["hudDone", "hudOpen"]}, "hud3": {"triggers": ["hudOpen", "hudBusy"]},
        "hud2": {"triggers": ["hudBusy"]}, "hud1": {"triggers": ["hudLocked"]}
    }
})";

struct QuestMarks : HudObjectsTest {
    QuestMarks() { StartHud(Quests, Progress); }

    // Spawns a giver with its mark 2.5 units above it. `fields` is pasted into the component as
    // raw JSON, so it must be a list of pairs without outer braces. Only `position.x` is used; the
    // giver stands at height 0 whatever the rest says.
    QuestMarkerInteractiveObject& Giver(std::string_view fields, Vector3 position = {-20, 0, 0}) {
        const Ref<SceneObject> object = Spawn(fmt::format(
            R"({{"position": [{}, 0], "QuestMarkerInteractiveObject": {{{}, "spr": "Mark"}}, "+Mark": {{"position": [0, 2.5], "SpriteRenderer": {{}}}}}})",
            position.x, fields));
        return Deref(object->GetComponent<QuestMarkerInteractiveObject>());
    }
};

TEST_F(QuestMarks, ABoardShowsItsMostPressingQuest) {
    // Asks the static rule with the board's model, so no board has to stand in the scene.
    const auto state = [&](std::string_view board) {
        return QuestBoardInteractiveObject::BoardState(
            GetPlayer().GetChild<QuestBoardCollection>(BlEntityId::QuestBoards)[board]);
    };
    // The first two boards hold two quests each and so show the ranking: Completed beats
    // Activated, and Activated beats InCompleted. The last two hold one quest and show its plain
    // state.
    EXPECT_EQ(state("hud4"), MarkerInteractiveObject::Completed) << "one to hand in and one to take";
    EXPECT_EQ(state("hud3"), MarkerInteractiveObject::Activated) << "one to take and one under way";
    EXPECT_EQ(state("hud2"), MarkerInteractiveObject::InCompleted) << "only one under way";
    EXPECT_EQ(state("hud1"), MarkerInteractiveObject::InActivated) << "only one out of reach";
}

TEST_F(QuestMarks, GiversOfOneKeyShareTheirBrightestMark) {
    // Spawned first on purpose, as the first giver of a key carries the mark for the group. Each
    // giver keeps its own state; only the sprite and colour come from the brightest one, here the
    // finished quest of the second giver.
    auto& locked = Giver(R"("questId": "hudLocked", "activate": true, "markerKey": "harbour")");
    auto& done = Giver(R"("questId": "hudDone", "complete": true, "markerKey": "harbour")", {-16, 0, 0});
    StepSeconds(0.3f);
    EXPECT_EQ(locked.State(), MarkerInteractiveObject::InActivated);
    EXPECT_EQ(done.State(), MarkerInteractiveObject::Completed);
    ASSERT_TRUE(locked.Mark()->IsEnabled()) << "the first of the group carries the mark";
    EXPECT_EQ(locked.Mark()->GetSprite()->Name(), "Quest1");
    EXPECT_EQ(locked.Mark()->GetColor(), MarkerInteractiveObject::ActiveColor);
    EXPECT_FALSE(done.Mark()->IsEnabled());

    // Has no `markerKey`, so it stays out of the harbour group. Its quest still lacks both kills,
    // yet it shows as completed because the check is ignored.
    auto& busy =
        Giver(R"("questId": "hudBusy", "complete": true, "ignoreCheckCompletion": true)", {-12, 0, 0});
    StepSeconds(0.3f);
    EXPECT_EQ(busy.State(), MarkerInteractiveObject::Completed) << "the hand-in mark without the check";
    Screenshot("Hud/QuestMarks", {-16, 2}, 3);
}

TEST_F(QuestMarks, TheMarkBobsWithoutAJump) {
    auto& giver = Giver(R"("questId": "hudOpen", "activate": true, "markSpeed": 30, "markRadius": 0.1)");
    Step(2);
    SceneObject& mark = giver.Mark()->GetSceneObject();
    float last = mark.LocalPosition().y;
    float largestStep = 0;
    // At 30 a second the phase passes 360 after twelve seconds.
    for (int frame = 0; frame < 800; ++frame) {
        // 800 frames at 60 a second are 13.3 seconds, which bring the phase to 400, so the wrap
        // falls within the loop.
        Step();
        const float y = mark.LocalPosition().y;
        largestStep = std::max(largestStep, std::abs(y - last));
        last = y;
    }
    // The limit is the radius times the phase gained in one frame, 0.1 * 30 / 60 = 0.05 units,
    // with a little room for rounding.
    EXPECT_LE(largestStep, 0.1f * 30 / 60 + 1e-4f);
    // After the wrap the mark must still be within its radius of the height it was spawned at.
    EXPECT_NEAR(std::abs(last - 2.5f), 0, 0.1f + 1e-4f);
}

} // namespace
} // namespace Saltwake::World
