/*
 * Runs the tutorial's scene components in a live level and judges them by what they leave behind:
 * quest states, save keys, preferences, static flags, positions and sent UI updates. The fixture
 * starts a player, a level and a party, then listens for UI state updates. A typical test spawns a
 * component from JSON, steps some frames so it can act, changes the world and reads the result.
 * Save keys, preferences and static state are not tied to a spawned object, so several tests set
 * or clear them by hand.
 */
#include "Engine/Platform/Preferences.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Heroes/HeroHospital.h"
#include "Model/Game.Models/Parties/HeroParty.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Services/Communication/CommunicationService.h"
#include "Shell/Game/Services/Communication/Providers/MockCommunicationProvider.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/FsmActions/QuestActions.h"
#include "World/Game.World/InteractiveObjects/DialogComponentBase.h"
#include "World/Game.World/Level/Weather/WeatherControllerComponent.h"
#include "World/Game.World/Section/WorldSetup.h"
#include "World/Game.World/Tutorial/TutorialStagingComponents.h"
#include "World/Game.World/Tutorial/TutorialState.h"
#include "tests/Shell/Support/TestSection.h"
#include "tests/Support/LogCapture.h"
#include "tests/World/Support/WorldTest.h"

#include <numbers>

namespace Saltwake::World {
namespace {

struct Tutorial : WorldTest {
    void SetUp() override {
        // Both heroes are given a status here because the party test later puts each of them into
        // a slot.
        StartPlayer(dataPatch, R"({"heroes": {"samurai": {"status": 1}, "archer": {"status": 1}}})");
        Locator::Get(WorldSetup::Container)
            ->Register(New<CommunicationService>("tutorial", New<MockCommunicationProvider>()));
        StartLevel();
        _section->SetInitialized(true);
        ActiveSections::AddSection(SectionName::Location, *_section);
        StartParty(Spot("Start"));
        // Attached last, so updates sent while the level and party start are not recorded and Sent
        // counts from the test body on.
        GEvent::Attach(UIManager::UIStateUpdate, {this, &Tutorial::OnUIStates});
    }

    void TearDown() override {
        // The handler holds a raw pointer to this fixture, which dies after each test. Left
        // attached, a later update would call into a destroyed object.
        GEvent::Detach(UIManager::UIStateUpdate, {this, &Tutorial::OnUIStates});
        ActiveSections::RemoveSection(SectionName::Location);
    }

    void OnUIStates(Object* states) {
        // Each update becomes one entry, whatever number of elements it carries, so the size of
        // Sent is the number of updates.
        Sent.push_back(Unbox<std::vector<std::pair<std::string, bool>>>(states));
    }

    std::vector<std::vector<std::pair<std::string, bool>>> Sent;

protected:
    // Read once, in SetUp, so a derived fixture must set it in its constructor. The view does not
    // own its text, which therefore has to outlive SetUp, as a literal does.
    std::string_view dataPatch = "{}";

private:
    Ref<TestSection> _section = New<TestSection>();
};

/// A captain past the free heals, whose hospital asks its price.
struct TutorialHeal : Tutorial {
    TutorialHeal() { dataPatch = R"({"hospital": {"free": {"type": "false"}}})"; }

    SimpleResource& Gold() {
        return GetPlayer().GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources)["gold"];
    }
    // Works on the model behind the hero's view and can be called again to undo a heal, as the
    // second half of the test does.
    Hero& Wounded() {
        Hero& hero = CastTo<Hero>(HeroView().Model());
        hero.SetHealth(1);
        return hero;
    }
};

TEST_F(TutorialHeal, TheFirstStepsHealAsTheHospitalWouldAndTakeItsNoQuietly) {
    LogCapture log;
    Gold().Set(500);
    Hero& hero = Wounded();
    Spawn(R"({"TutorialHealPartyComponent": {}})");
    Step(3);
    EXPECT_EQ(hero.Health(), hero.MaxHealth()) << "the hospital's time has come";
    // One heal costs 50: 500 becomes 450. The same 450 after the second spawn shows that no second
    // payment was made.
    EXPECT_EQ(Gold().GetAmount(), 450);

    // Back on the shore before the hospital's time: the party stays as it is, and nothing is paid.
    Wounded();
    Spawn(R"({"TutorialHealPartyComponent": {}})");
    Step(3);
    EXPECT_EQ(hero.Health(), 1);
    EXPECT_EQ(Gold().GetAmount(), 450);
    // Covers both spawns: neither the paid heal nor the refused one may log an error.
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(Tutorial, TheFirstActivationOfAnyQuestCompletesTheStepOnce) {
    Spawn(R"({"TutorialCompleteQuestWhenAnotherActivatedComponent": {"questKey": "tutorialStep1"}})");
    Step(2);
    // This is deliberately not the component's own questKey, which shows that a foreign activation
    // is enough.
    FindQuest("townNets").Activate();
    EXPECT_TRUE(FindQuest("tutorialStep1").Completed()) << "whichever quest it was";
    Trigger& next = FindQuest("tutorialStep2");
    // Completing tutorialStep1 activates tutorialStep2, which is itself an activation. The
    // assertion has to hold first, since a quest that never started would pass the next check for
    // nothing.
    ASSERT_TRUE(next.Activated()) << "the chain moves on, and that activation is not heard again";
    EXPECT_FALSE(next.Completed());
}

TEST_F(Tutorial, OnlyTheSamuraiInAPartyCompletesTheStep) {
    Spawn(R"({"TutorialSetSamuraiInPartyComponent": {"questKey": "tutorialStep2"}})");
    Step(2);
    Trigger& quest = FindQuest("tutorialStep2");
    quest.Activate();
    auto& party = GetPlayer().GetChild<HeroPartyCollection>(BlEntityId::HeroParties)["0"];
    auto& heroes = GetPlayer().GetChild<HeroCollection>(BlEntityId::Heroes);
    // Both heroes go into the same slot, so only who the hero is can make the difference. No frame
    // is stepped before the checks: completion must happen within the Set call itself.
    party.Set(2, heroes["archer"]);
    EXPECT_FALSE(quest.Completed()) << "another hero does not";
    party.Set(2, heroes["samurai"]);
    EXPECT_TRUE(quest.Completed());
}

TEST_F(Tutorial, UIElementsAreSavedOrDeletedAndSentTogether) {
    // Created beforehand so that its absence later proves a deletion. Without this line the check
    // would pass even if the component did nothing.
    SaveDataService::CreateKey("Global", "Tutorial", "MainMenuShopButtonHide");
    Spawn(R"({"TutorialSetUIElementsStateComponent": {"UIElementStates": [
        {"uiElementName": "MainMenuButtonsHide", "saveInData": true},
        {"uiElementName": "MainMenuShopButtonHide", "saveInData": false}]}})");
    Step(2);
    EXPECT_TRUE(SaveDataService::CheckKey("Global", "Tutorial", "MainMenuButtonsHide"));
    EXPECT_FALSE(SaveDataService::CheckKey("Global", "Tutorial", "MainMenuShopButtonHide"));
    // The order follows the JSON list, because comparing vectors compares positions too. The flag
    // in each pair is the element's saveInData.
    const std::vector<std::pair<std::string, bool>> expected{{"MainMenuButtonsHide", true},
                                                             {"MainMenuShopButtonHide", false}};
    // Two elements must arrive as one update. The assertion also guards the access to Sent[0].
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0], expected);
    // A name one letter off, Button for Buttons, must fail while spawning, with the wrong name in
    // the message.
    EXPECT_FAILS_WITH(Spawn(R"({"TutorialSetUIElementsStateComponent": {"UIElementStates": [
        {"uiElementName": "MainMenuButtonHide"}]}})"),
                      "MainMenuButtonHide");
}

TEST_F(Tutorial, AZoneIgnoresDepthAndFiresOnce) {
    const Ref<SceneObject> zone = Spawn(R"({"position": [3, 0, 7],
        "TutorialOnZoneEnterComponent": {"distance": 1, "targets": ["Mark"], "showHide": false}, "+Mark": {}})");
    SceneObject& mark = Deref(zone->Find("Mark"));
    Step(2);
    EXPECT_TRUE(mark.IsActive());
    // Along x the hero is 0.5 from the zone's centre, inside the distance of 1. With the depth of
    // 7 counted it would be about 7.02 away and nothing would fire.
    HeroView().View()->SetPosition({3.5f, 0, 0});
    Step(2);
    EXPECT_FALSE(mark.IsActive()) << "the hero stands in the zone, though not at its depth";
    // The hero still stands inside, so a second firing would hide the mark again.
    mark.SetActive(true);
    Step(2);
    EXPECT_TRUE(mark.IsActive()) << "it fires once";
}

TEST_F(Tutorial, AMarkBobsSmoothlyThroughEveryTurn) {
    const Ref<SceneObject> mark = Spawn(
        R"({"+Mark": {"position": [0, 2], "TutorialFloatingObjectComponent": {"markSpeed": 4, "markRadius": 0.1}}})");
    SceneObject& bob = Deref(mark->Find("Mark"));
    const auto& floating = Deref(bob.GetComponent<TutorialFloatingObjectComponent>());
    // Lets the motion begin before the first height is taken, so settling into it does not count
    // as a step.
    Step();
    float previous = bob.LocalPosition().y;
    float largestStep = 0;
    for (int frame = 0; frame < 60 * 100; ++frame) {
        Step();
        largestStep = std::max(largestStep, std::abs(bob.LocalPosition().y - previous));
        previous = bob.LocalPosition().y;
        ASSERT_LT(floating.Phase(), 2 * std::numbers::pi_v<float>);
        // The bob stays within its radius of 0.1 around the placed height of 2. The extra 0.0001
        // leaves room for float rounding.
        ASSERT_NEAR(bob.LocalPosition().y, 2, 0.1001f);
    }
    // For a sine bob, wrapping at 6 instead of a full turn would jump by about 0.1 * 0.28 = 0.028,
    // well over this limit.
    EXPECT_LT(largestStep, 0.01f) << "a phase that wraps at a full turn never jumps";
}

TEST_F(Tutorial, AnNpcFacesTheHeroOnceItStandsAndLooksAheadInDialogs) {
    const Ref<SceneObject> npc = Spawn(R"({"position": [4, 0], "TutorialTurnToPlayerIfNotMoved": {}})");
    HeroView().View()->SetPosition({0, 0, 0});
    Step(10);
    EXPECT_EQ(npc->LocalScale().x, 1) << "not within a second of its start";
    StepSeconds(1.2f);
    EXPECT_EQ(npc->LocalScale().x, -1) << "the hero is on its left";
    // No frame follows before the check, so the turn must happen inside the event call.
    GEvent::Call(DialogComponentBase::Start);
    EXPECT_EQ(npc->LocalScale().x, 1) << "a dialog turns it the default way";
    // As long as the wait that turned it to the hero before, so an NPC that ignored the dialog
    // would have turned back by now.
    StepSeconds(1.2f);
    EXPECT_EQ(npc->LocalScale().x, 1) << "and holds it";
    GEvent::Call(DialogComponentBase::Finish);
    // Two frames are enough here: the one-second wait applies after the start, not after a dialog.
    Step(2);
    EXPECT_EQ(npc->LocalScale().x, -1);
}

TEST_F(Tutorial, TheFirstStepsSetTheWorldUpAndAGoalAndALessonMoveTheStoryOn) {
    Place("Tutorial/FirstSteps", Spot("Start"));
    Step(3);
    EXPECT_TRUE(SaveDataService::CheckKey("Global", "Tutorial", "MainMenuButtonsHide"));

    const Ref<SceneObject> stage = Spawn(R"({
        "+Goal": {"use": "Tutorial/Kit#Goal", "with": {"step": "tutorialStep1"}, "position": [6, 0]},
        "+Lesson": {"use": "Tutorial/Kit#Lesson", "with": {"step": "tutorialStep1", "states": [
            {"uiElementName": "SlideButtonHide", "saveInData": false},
            {"uiElementName": "SlideButtonHighlightShow", "saveInData": true}]}}})");
    // Must exist before the step completes, so that the lesson has a key to delete.
    SaveDataService::CreateKey("Global", "Tutorial", "SlideButtonHide");
    FindQuest("tutorialStep1").Activate();
    Step(3);
    SceneObject& sign = Deref(stage->Find("Goal/Mark/Sign"));
    EXPECT_TRUE(sign.IsActive()) << "the mark shows over the goal of the step under way";
    // The goal sits 6 to the right of the stage, so this puts the hero exactly on it.
    HeroView().View()->SetPosition(stage->Position() + Vector3(6, 0, 0));
    Step(4);
    EXPECT_TRUE(FindQuest("tutorialStep1").Completed()) << "reaching the goal completes the step";
    EXPECT_FALSE(Deref(stage->Find("Goal/Mark")).IsActive());
    // The lesson is bound to the same step, and these further frames give it time to act on the
    // completion.
    Step(4);
    EXPECT_FALSE(SaveDataService::CheckKey("Global", "Tutorial", "SlideButtonHide"))
        << "the lesson gives the slide";
    EXPECT_TRUE(SaveDataService::CheckKey("Global", "Tutorial", "SlideButtonHighlightShow"));
}

TEST_F(Tutorial, TheChartRestrictionLastsUntilTheNextState) {
    Spawn(R"({"TutorialSetTutorialStateComponent": {"checkTownPositionClick": true,
        "checkTownPositionClickQuest": "tutorialStep3", "checkTownPositionClickPosition": [4, 7]}})");
    Step();
    EXPECT_TRUE(TutorialState::CheckTownPositionClick);
    EXPECT_EQ(TutorialState::CheckTownPositionClickQuest, "tutorialStep3");
    EXPECT_EQ(TutorialState::CheckTownPositionClickPosition, Vector2Int(4, 7));
    // A component without fields switches the flag off again. The flag is static, so this also
    // keeps the restriction from reaching later tests.
    Spawn(R"({"TutorialSetTutorialStateComponent": {}})");
    Step();
    EXPECT_FALSE(TutorialState::CheckTownPositionClick);
}

TEST_F(Tutorial, AFinishedWalkIsRememberedAndStandsAtItsEndLater) {
    constexpr std::string_view Walk =
        R"({"TutorialStartPlayingSplineComponent": {"walker": "Walker", "faceDirection": true,
        "keepPositionPrimaryKey": "Walks", "keepPositionKey": "quay"},
        "+Walker": {"active": false, "SplineFollower": {"Points": [[0, 0], [-4, 0]], "Duration": 0.5, "PlayOnCreate": true}}})";
    Ref<SceneObject> stage = Spawn(Walk);
    SceneObject& walker = Deref(stage->Find("Walker"));
    Step();
    EXPECT_TRUE(walker.IsActive()) << "the walk begins at once without a curtain to wait for";
    // Longer than the walk's 0.5 seconds, so the walker has arrived.
    StepSeconds(0.8f);
    EXPECT_NEAR(walker.Position().x, -4, 0.01f);
    EXPECT_EQ(walker.LocalScale().x, -1) << "it faced the way it went";
    EXPECT_TRUE(SaveDataService::CheckKey("Global", "Walks", "quay"));

    // Destroying and respawning the stage stands in for a reload; only the saved key links the
    // two. The walker reference belongs to the old stage, so it is looked up afresh below.
    stage->Destroy();
    stage = Spawn(Walk);
    Step();
    EXPECT_NEAR(Deref(stage->Find("Walker")).Position().x, -4, 0.01f) << "a later load shows it at its end";
    // Shorter than the walk on purpose. A walk begun again would be only part of the way after 0.3
    // of its 0.5 seconds, while a full wait would bring it back to -4 and hide the mistake.
    StepSeconds(0.3f);
    EXPECT_NEAR(Deref(stage->Find("Walker")).Position().x, -4, 0.01f) << "and it does not walk again";
}

TEST_F(Tutorial, TheWeatherStepStoresADayTimeOnlyWhenItHasOne) {
    // A value left from earlier would make the first HasKey check fail.
    Preferences::DeleteKey("OGlobalTime");
    Spawn(R"({"TutorialSetWeatherComponent": {"weatherTileIndex": 100}})");
    Step(2);
    EXPECT_FALSE(Preferences::HasKey("OGlobalTime"));
    EXPECT_EQ(WeatherControllerComponent::OverrideWeatherTile, 100);
    Spawn(R"({"TutorialSetWeatherComponent": {"weatherTileIndex": 0, "time": 5}})");
    Step(2);
    EXPECT_EQ(Preferences::GetFloat("OGlobalTime"), 5.f);
    // Preferences and the static tile outlive the test, and the fixture's TearDown resets neither.
    Preferences::DeleteKey("OGlobalTime");
    WeatherControllerComponent::OverrideWeatherTile = -1;
}

} // namespace
} // namespace Saltwake::World
