/*
 * Checks the heroes' party as the level shows it: when it counts as ready, who leads it, and how
 * it teleports, fades, switches and is rebuilt. A test may first load a profile with StartPlayer,
 * then starts the level and then the party, in that order, because each stage builds on the one
 * before. From there it drives the view by keys or direct calls and compares it with the party and
 * hero models, which the fixture looks up afresh through the player. Waiting goes by simulated
 * steps, so cooldowns and loading pass only when a test steps or awaits.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/BLFrameworkV3/Core/ContextSession.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Parties/HeroParty.h"
#include "World/Game.World/Characters/Player/FsmStates/HeroStateNames.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/Section/WorldExtensions.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::World {
namespace {

constexpr std::string_view Party = R"({"heroes": {"archer": {"status": 1}, "mage": {"status": 1}},
    "hero-parties": {"0": {"set": ["heroes.captain", "heroes.archer", "heroes.mage"]}}})";

struct HeroParties : WorldTest {
    CurrentHeroParty& PartyModel() const {
        return GetPlayer().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
    }
    // Takes the bare key, such as "archer", while the party's set in the profile names the same
    // hero "heroes.archer".
    Hero& HeroOf(std::string_view key) const {
        return GetPlayer().GetChild<HeroCollection>(BlEntityId::Heroes)[key];
    }
};

TEST_F(HeroParties, WaitForEveryHeroBeforeTheCurrentOneMoves) {
    StartPlayer("{}", Party);
    StartLevel();
    auto& party = PartyModel();
    EXPECT_EQ(Level().Hero(), nullptr) << "no hero before the party view";
    EXPECT_FALSE(WorldLevelData::ResolveReady());
    // Built by hand rather than through StartParty, so that the moments between creating the view
    // and its being ready can be looked at. Load has to finish before Create.
    Level().HeroParty = New<HeroPartyView>(party);
    Await(Level().HeroParty->Load());
    Level().HeroParty->Create(Spot("Start"), true);
    EXPECT_EQ(Level().HeroParty->Heroes().size(), 3u);
    const auto& controller = *Cast<HeroController>(Level().HeroParty->Current()->Controller());
    EXPECT_TRUE(controller.CheckState(HeroStateNames::Empty)) << "the weapons are still loading";
    EXPECT_EQ(Level().Hero(), Level().HeroParty->Current().Get());
    EXPECT_FALSE(WorldLevelData::ResolveReady());

    // Readiness takes further frames after Create. Until then the level resolves to null although
    // it already has a current hero, which is why both are checked on either side of this wait.
    StepUntil([&] { return Level().HeroParty->IsReady(); }, 5);
    EXPECT_TRUE(controller.CheckState(HeroStateNames::Idle));
    EXPECT_EQ(WorldLevelData::ResolveReady(), &Level());
    EXPECT_EQ(party.Stamina(), CurrentHeroParty::MaxStamina);
}

TEST_F(HeroParties, StartWithTheFirstLivingHeroAndKeepTheRestWhereItStands) {
    StartPlayer("{}", Party);
    // The captain dies before the level and the party view exist, so the choice of the first hero
    // has to pass over slot one and settle on the archer in slot two.
    HeroOf("captain").ChangeHealth(-100000);
    StartLevel();
    HeroPartyView& view = StartParty(Spot("Ladder"));
    EXPECT_EQ(PartyModel().CurrentHero(), &HeroOf("archer"));

    Hold("D", 0.5f);
    // Goes through the hidden heroes as well as the one in play. After half a second's run their
    // positions must equal the party's exactly, or a switch would make the next hero appear
    // somewhere else.
    for (const Ref<CharacterView>& hero : view.Heroes().Values())
        EXPECT_EQ(hero->View()->Position(), view.Position()) << "the others go along unseen";
    EXPECT_NEAR(view.CameraPoint().Position().y, view.Position().y + HeroPartyView::CameraPointHeight, 1e-4f);
}

TEST_F(HeroParties, TeleportWithTheCameraInTheSameFrameOnlyWhenAsked) {
    StartLevel();
    HeroPartyView& view = StartParty(Spot("Start"));
    int teleports = 0;
    view.PartyTeleported.Add([&](EncounterRoom*) { ++teleports; });
    SceneObject& camera = Deref(Scenes::FindObject("VirtualCamera"));

    // No step runs between the call and the checks: the event and the party's position have to
    // change at once, while the camera is still short of x = 10.
    view.Teleport(Spot("Tunnel"), nullptr, false);
    EXPECT_EQ(teleports, 1);
    EXPECT_EQ(view.Position(), Spot("Tunnel"));
    EXPECT_LT(camera.Position().x, 10) << "the camera glides";

    view.Teleport(Spot("Wall"), nullptr, true);
    // The camera needs one frame to follow. With the last argument true, that single frame must
    // bring it within half a unit of the target.
    Step();
    EXPECT_EQ(teleports, 2);
    EXPECT_NEAR(camera.Position().x, Spot("Wall").x, 0.5f);
}

TEST_F(HeroParties, FadeTheHeroOutAndIn) {
    StartLevel();
    HeroPartyView& view = StartParty(Spot("Start"));
    const auto& sprite =
        Deref(view.Current()->View()->GetAnimator().GetSceneObject().GetComponent<SpriteRenderer>());
    // Awaiting runs the fade to its end, so the alpha is compared with exactly 0 here and exactly
    // 1 after Show.
    Await(view.Hide(0.2f));
    EXPECT_EQ(sprite.GetColor().a, 0);
    Await(view.Show(0.2f));
    EXPECT_EQ(sprite.GetColor().a, 1);
}

TEST_F(HeroParties, ShowTheDeathLessonAtMostOnceInEightHours) {
    StartLevel();
    HeroPartyView& view = StartParty(Spot("Start"));
    int lessons = 0;
    // The handler refers to a local counter but hangs on a shared instance, so the event is
    // cleared at the end of the test, before the counter goes out of scope.
    WorldExtensions::Instance().OpeningDeathTutorial.Add([&] { ++lessons; });
    ContextSession& session = GetPlayer().GetContextSession();
    // In milliseconds, whereas the cooldown and the stored time are in seconds; hence the factor
    // of 1000 below.
    const int64_t now = session.UtcNow();

    view.TryShowDeathTutorialOverlay();
    EXPECT_EQ(lessons, 0) << "nobody has died";
    Preferences::SetInt(HeroPartyView::PartyIsDead, 1);
    view.TryShowDeathTutorialOverlay();
    EXPECT_EQ(lessons, 1);
    EXPECT_EQ(Preferences::GetInt(HeroPartyView::PartyIsDead), 0);

    Preferences::SetInt(HeroPartyView::PartyIsDead, 1);
    // The whole cooldown after `now` is still too soon. The first lesson was stamped at `now` or
    // slightly later, so no more than the cooldown has passed since; the two extra seconds further
    // down put the time clearly beyond it.
    session.SetOverriddenTime(now + HeroPartyView::DeathTutorialOverlayCooldown * 1000);
    view.TryShowDeathTutorialOverlay();
    EXPECT_EQ(lessons, 1) << "too soon";
    EXPECT_EQ(Preferences::GetInt(HeroPartyView::PartyIsDead), 0) << "the record is cleared all the same";

    Preferences::SetInt(HeroPartyView::PartyIsDead, 1);
    session.SetOverriddenTime(now + (HeroPartyView::DeathTutorialOverlayCooldown + 2) * 1000);
    view.TryShowDeathTutorialOverlay();
    EXPECT_EQ(lessons, 2);

    // A stored time that is no number, as a hand-edited file may leave, counts as none.
    Preferences::SetInt(HeroPartyView::PartyIsDead, 1);
    Preferences::SetString(HeroPartyView::PartyDeathTs, "soon");
    view.TryShowDeathTutorialOverlay();
    EXPECT_EQ(lessons, 3);
    EXPECT_EQ(Preferences::GetString(HeroPartyView::PartyDeathTs), std::to_string(session.UtcNow() / 1000));
    WorldExtensions::Instance().OpeningDeathTutorial.Clear();
}

TEST_F(HeroParties, SwitchOnlyToAnotherLivingOpenHeroAndOnlyOnceASecond) {
    StartPlayer("{}", Party);
    StartLevel();
    HeroPartyView& view = StartParty(Spot("Start"));
    // Asks the model anew at each call, so the expectations below follow the switches.
    const auto current = [&] { return PartyModel().CurrentHero(); };

    Hold("1");
    EXPECT_EQ(current(), &HeroOf("captain"));
    EXPECT_LE(view.SelectCooldown, 0) << "asking for the hero in play starts no cooldown";

    Hold("2");
    ASSERT_EQ(current(), &HeroOf("archer"));
    // Refused, because the switch to the archer has just started the cooldown. The same key works
    // once the cooldown has been stepped through.
    Hold("3");
    EXPECT_EQ(current(), &HeroOf("archer")) << "within the second after a switch";
    StepSeconds(HeroPartyView::SelectCooldownTime);
    Hold("3");
    ASSERT_EQ(current(), &HeroOf("mage"));
    // Lets the cooldown run out first, so that the refusals below can only be due to the heroes'
    // own condition.
    StepSeconds(HeroPartyView::SelectCooldownTime);

    HeroOf("captain").ChangeHealth(-100000);
    HeroOf("archer").SetReadyStatus(Hero::StatusClosed);
    Hold("1");
    Hold("2");
    EXPECT_EQ(current(), &HeroOf("mage")) << "neither the dead nor the closed take over";
    EXPECT_LE(view.SelectCooldown, 0) << "and a refusal starts no cooldown";
    HeroOf("archer").SetReadyStatus(Hero::StatusOpened);
    Hold("2");
    EXPECT_EQ(current(), &HeroOf("archer"));
}

TEST_F(HeroParties, RebuildTheViewsWhenThePartyChanges) {
    StartPlayer("{}", Party);
    StartLevel();
    HeroPartyView& view = StartParty(Spot("Slope"));
    // Empties the third slot, the mage's, while the level is running. The view then has to come
    // back with two heroes at the same x.
    PartyModel().Current().Unset(2);
    StepUntil([&] { return view.IsReady(); }, 5);
    EXPECT_EQ(view.Heroes().size(), 2u);
    EXPECT_NEAR(view.Position().x, Spot("Slope").x, 0.01f) << "the party stays where it was";
    // Moving left by more than half a unit shows that the rebuilt hero also answers the keys, not
    // merely that it stands in the right place.
    Hold("A", 0.4f);
    EXPECT_LT(view.Position().x, Spot("Slope").x - 0.5f);
}

} // namespace
} // namespace Saltwake::World
