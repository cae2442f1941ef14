/*
 * Spawns scene objects from JSON and checks how the state of a quest drives them: reactions that
 * show or hide children, the search for a quest key up the hierarchy, marks that move under a
 * quest root, and pointers to a place. The fixture puts a section marked as initialized into the
 * static registry before a test spawns anything. A test then changes the quest in the model, steps
 * frames where the components need them, and reads the scene back. A missing step and a wrong
 * reaction look alike here, so the number of frames matters.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/FsmActions/QuestActions.h"
#include "World/Game.World/Quests/QuestPointerComponent.h"
#include "World/Game.World/Quests/QuestReactionComponents.h"
#include "tests/Shell/Support/TestSection.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::World {
namespace {

struct QuestComponents : WorldTest {
    QuestComponents() : WorldTest(DisplayMode::Offscreen) {}

    void SetUp() override {
        StartLevel();
        Preload(QuestPointerComponent::Prefab);
        // Quest objects wait for the running sections.
        _section->SetInitialized(true);
        ActiveSections::AddSection(SectionName::Location, *_section);
    }

    // The registry is reached by static calls and is given the section by reference, while
    // `_section` dies with the fixture. The entry has to go first.
    void TearDown() override { ActiveSections::RemoveSection(SectionName::Location); }

    // The quest that the questId and questKey values in the JSON below name, so a change made
    // through it is what the spawned components see.
    Trigger& Quest() const { return FindQuest("tutorialStep2"); }

private:
    Ref<TestSection> _section = New<TestSection>();
};

TEST_F(QuestComponents, AnEventReactionReappliesTheWholeObjectInRankOrder) {
    // Neither reaction under Posts names a quest; the id stands on the object above them. Only the
    // waiting reaction has targets, so Sign belongs to it alone, while Bar is a plain child of
    // Posts.
    const Ref<SceneObject> gate = Spawn(R"({"QuestIdComponent": {"questId": "tutorialStep2"},
        "+Sign": {"active": false},
        "+Posts": {"QuestOnActivationReactionComponent": {"idx": 1, "showHide": false},
                   "QuestNotActivatedReactionComponent": {"idx": 0, "showHide": true, "targets": ["Sign"]},
                   "+Bar": {"active": false}}})");
    SceneObject& sign = Deref(gate->Find("Sign"));
    SceneObject& bar = Deref(gate->Find("Posts/Bar"));
    Step(3);
    EXPECT_TRUE(sign.IsActive()) << "shown while the quest waits";
    EXPECT_TRUE(bar.IsActive());

    // No frame is stepped before the next two checks: the reaction has to do its work inside the
    // call to Activate.
    Quest().Activate();
    EXPECT_FALSE(bar.IsActive()) << "the activation hides, and the waiting reaction no longer holds";
    EXPECT_TRUE(sign.IsActive()) << "a target of the other reaction only";

    // Three more frames would expose a check made on each frame that undid the result.
    Step(3);
    EXPECT_FALSE(bar.IsActive()) << "nothing switches back by itself";
}

TEST_F(QuestComponents, OfTwoReactionsThatHoldTheHigherRankWins) {
    // A quest not yet activated is not completed either, so both conditions hold at once. Rank 0
    // wants Child shown and rank 1 wants it hidden. Child starts active, so finding it hidden
    // proves that rank 1 had the last word.
    const Ref<SceneObject> both =
        Spawn(R"({"QuestNotCompletedReactionComponent": {"questId": "tutorialStep2", "idx": 1},
                                             "QuestNotActivatedReactionComponent": {"questId": "tutorialStep2", "idx": 0, "showHide": true},
                                             "+Child": {}})");
    Step(3);
    EXPECT_FALSE(both->Find("Child")->IsActive());
}

TEST_F(QuestComponents, AQuestInProgressIsFollowedOnEveryFrame) {
    const Ref<SceneObject> lamp =
        Spawn(R"({"QuestInProgressComponent": {"questId": "tutorialStep2", "showHide": true},
                                            "+Light": {"active": false}})");
    Step(3);
    EXPECT_FALSE(lamp->Find("Light")->IsActive());
    Quest().Activate();
    // A single frame is enough here: the component reads the state of the quest as it goes.
    Step();
    EXPECT_TRUE(lamp->Find("Light")->IsActive()) << "without any notice";
}

TEST_F(QuestComponents, AQuestKeyComesFromTheNearestHolderAbove) {
    const Ref<SceneObject> root =
        Spawn(R"({"QuestIdComponent": {"questId": "tutorialStep2"}, "+Inner": {"+Leaf": {}}})");
    // The key is passed in and out. The start value tells a key that was found from one left
    // untouched, as the last call shows.
    std::string key = "kept";
    QuestIdComponent::FindParentQuestIdComponent(Deref(root->Find("Inner/Leaf")), key);
    EXPECT_EQ(key, "tutorialStep2");
    // The search may also begin on the holder itself.
    QuestIdComponent::FindParentQuestIdComponent(*root, key);
    EXPECT_EQ(key, "tutorialStep2");
    key = "kept";
    // The temporary reference returned by Spawn lives until the end of the full expression, so the
    // object outlasts the call that walks it.
    QuestIdComponent::FindParentQuestIdComponent(*Spawn("{}"), key);
    EXPECT_EQ(key, "kept");
}

TEST_F(QuestComponents, AMarkMovesUnderItsQuestRootAndTakesItsPlace) {
    const Ref<SceneObject> level = Spawn(R"({"+Root": {"position": [3, 1], "scale": 2},
        "+Mark": {"position": [9, 9], "rotation": 30, "QuestRootComponent": {"questRoot": "Root"}},
        "+Loose": {"position": [5, 5], "QuestRootComponent": {}}})");
    SceneObject& root = Deref(level->Find("Root"));
    Step();
    // Looked up under Root and not under the level, so this line already fails if the mark was not
    // given its new parent.
    SceneObject& mark = Deref(root.Find("Mark"));
    // Its own position (9, 9) and its 30 degrees are dropped, not converted. With a zero local
    // position the mark stands exactly at Root, (3, 1).
    EXPECT_EQ(mark.LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(mark.LocalRotation(), 0);
    EXPECT_EQ(mark.Position(), Vector3(3, 1, 0));
    EXPECT_EQ(Deref(level->Find("Loose")).Position(), Vector3(5, 5, 0)) << "without a root it stays";
}

TEST_F(QuestComponents, APointerSitsOnTheEdgeOfTheViewOnTheWayToItsPlace) {
    // The view is 16 by 9 around the origin. A place inside keeps its own position; one outside is
    // pulled along the line to the centre until it meets an edge. For (40, 10) the factor is 8/40
    // = 0.2, which gives (8, 2). For (10, 30) it is 4.5/30 = 0.15, which gives (1.5, 4.5). The
    // nearer edge decides: (-20, -9) takes 0.4 from the side and not 0.5 from the bottom.
    const Bounds view{{-8, -4.5f}, {8, 4.5f}};
    const struct {
        Vector2 place;
        Vector3 marker;
        float angle;
    } cases[] = {
        {{3, 2}, {3, 2, 0}, 33.69f},         {{20, 0}, {8, 0, 0}, 0},
        {{0, 20}, {0, 4.5f, 0}, 90},         {{40, 10}, {8, 2, 0}, 14.04f},
        {{10, 30}, {1.5f, 4.5f, 0}, 71.57f}, {{-20, -9}, {-8, -3.6f, 0}, -155.77f},
    };
    for (const auto& point : cases) {
        const Vector3 marker = QuestPointerComponent::MarkerPosition(point.place, {0, 0}, view);
        EXPECT_NEAR(marker.x, point.marker.x, 0.01f) << point.place.x << "," << point.place.y;
        EXPECT_NEAR(marker.y, point.marker.y, 0.01f) << point.place.x << "," << point.place.y;
        // The angle is that of the place seen from the origin, in signed degrees from the x axis:
        // (0, 20) gives 90, and the place below and to the left gives -155.77.
        EXPECT_NEAR(QuestPointerComponent::ArrowAngle(point.place), point.angle, 0.01f);
    }
}

TEST_F(QuestComponents, APointerShowsWhatCanBeDoneAndGoesWithTheQuest) {
    const Ref<SceneObject> place =
        Spawn(R"({"position": [30, 2], "QuestPointerComponent": {"questKey": "tutorialStep2"}})");
    Step(3);
    SceneObject& pointer = Deref(Deref(place->GetComponent<QuestPointerComponent>()).Pointer());
    EXPECT_EQ(pointer.Name(), "tutorialStep2");
    EXPECT_TRUE(pointer.Find("Activate")->IsActive());
    EXPECT_FALSE(pointer.Find("Complete")->IsActive());
    StepSeconds(0.5f);
    EXPECT_GT(pointer.Find("Medallion")->GetComponent<SpriteRenderer>()->GetColor().a, 0.9f)
        << "off screen it fades in";
    Screenshot("World/QuestPointer", {0, 2.5f});

    // An opened window switches off the place itself, not just its pointer, and the closing one
    // brings it back. Both take effect inside the event call.
    GEvent::Call(UIManager::UICreateWindow);
    EXPECT_FALSE(place->IsActive());
    GEvent::Call(UIManager::UICloseWindow);
    EXPECT_TRUE(place->IsActive());

    Quest().Activate();
    StepSeconds(0.3f);
    EXPECT_FALSE(pointer.Find("Activate")->IsActive());
    // Completion makes the component let go of its pointer, so the `pointer` reference taken above
    // must not be used from here on.
    Quest().ForceComplete();
    Step();
    EXPECT_FALSE(place->GetComponent<QuestPointerComponent>()->Pointer());

    const Ref<SceneObject> late = Spawn(R"({"QuestPointerComponent": {"questKey": "tutorialStep2"}})");
    Step(3);
    EXPECT_FALSE(late->GetComponent<QuestPointerComponent>()->Pointer()) << "none for a completed quest";
}

} // namespace
} // namespace Saltwake::World
