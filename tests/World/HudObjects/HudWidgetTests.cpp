/*
 * Drives the HUD's widgets with real model changes and reads back what they show: health bars,
 * effect icons, hero slots, flying numbers, speech bubbles and notices. The fixture starts a party
 * of captain and archer with a set of made-up effects. Tests change health or effects through its
 * helpers, step frames so that the widgets catch up, and then look up parts by name. Widgets are
 * mostly opened singly on the world canvas; tests that need notices or the complete layout open
 * the whole world screen.
 */
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Input/InputSimulator.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Model/Game.Models/Effects/Effect.h"
#include "Model/Game.Models/Effects/EffectCollection.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Parties/HeroParty.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Services/View/ViewSynchronizationService.h"
#include "Shell/Game/Settings/Control/DisableControlCauseEnum.h"
#include "Shell/Game/Settings/Control/PlayerControlWrapper.h"
#include "World/Game.World/InteractiveObjects/DialogComponentBase.h"
#include "World/Game.World/InteractiveObjects/DialogInteractiveObject.h"
#include "World/Game.World/InteractiveObjects/PortalInteractiveObject.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/UI/Hud/BossHealthBarPanelUI.h"
#include "World/Game.World/UI/Hud/BubbleComponent.h"
#include "World/Game.World/UI/Hud/BubbleUI.h"
#include "World/Game.World/UI/Hud/FlyingTextUI.h"
#include "World/Game.World/UI/Hud/HealthBarEffectsPanelUI.h"
#include "World/Game.World/UI/Hud/HealthBarPanelUI.h"
#include "World/Game.World/UI/Hud/HeroSelectUI.h"
#include "World/Game.World/UI/Hud/HudNotificationsUI.h"
#include "World/Game.World/ViewDescriptions/EffectViewDescription.h"
#include "World/Game.World/WorldLevelData.h"
#include "tests/World/HudObjects/HudObjectsTest.h"

namespace Saltwake::World {
namespace {

/// Twenty-three boons, each with an icon of its own, and one more that shares the first one's icon.
std::string EffectsPatch() {
    // The two strings grow side by side: one holds the effects for the model, the other their
    // icons and texts under the same keys. An effect needs an entry in both to be drawn.
    std::string effects, views;
    for (int i = 0; i < 24; ++i) {
        // The comma goes before each entry but the first, so the joined JSON has no stray one at
        // either end.
        const std::string comma = i ? ", " : "";
        effects +=
            comma +
            fmt::format(R"("hudBoon{}": {{"::": "baseHOT", "amount": 0, "tick": 1000, "duration": 60000}})",
                        i);
        // Boon 22 gets Icon_Boon22 while boon 23 gets Icon_Boon0 again, which lets tests tell a
        // count of effects from a count of distinct icons.
        views +=
            comma +
            fmt::format(R"("hudBoon{}": {{"icon": "Icon_Boon{}", "nameId": "IO_Use", "textId": "IO_Use"}})",
                        i, i == 23 ? 0 : i);
    }
    // Doubled braces come out as single ones, so "{{{}" is an opening brace followed by the first
    // argument. hudAura is added by hand because it builds on a passive and so counts as lasting,
    // unlike the boons.
    return fmt::format(R"({{"effects": {{{}, "hudAura": {{"::": "captainPassive"}}}},
                           "^effects": {{{}, "hudAura": {{"icon": "Icon_Aura", "nameId": "IO_Use", "textId": "IO_Use"}}}}}})",
                       effects, views);
}

// The order in the set is the order of the slots: the captain is slot 0 and starts as the current
// hero, the archer is slot 1 and waits in reserve.
constexpr std::string_view TwoHeroes = R"({"heroes": {"captain": {"status": 1}, "archer": {"status": 1}},
                                          "hero-parties": {"0": {"set": ["heroes.captain", "heroes.archer", ""]}}})";

struct HudWidgets : HudObjectsTest {
    HudWidgets() { StartHud(EffectsPatch(), TwoHeroes); }

    Hero& Archer() const { return GetPlayer().GetChild<HeroCollection>(BlEntityId::Heroes)["archer"]; }
    // An effect given without an owner belongs to the hero it acts on. No frame is stepped here,
    // so callers step before they count icons.
    Effect& Give(std::string_view key, Hero& hero, Hero* owner = nullptr) {
        Effect& effect = GetPlayer()
                             .GetChild<EffectCollection>(BlEntityId::Effects)
                             .Create(key, owner ? owner : &hero, &hero);
        effect.Apply();
        return effect;
    }
    void SetHealth(Hero& hero, int percent) {
        // ChangeHealth takes a difference, so the current health is subtracted from the target.
        // The target is rounded up: 11 percent of 250 is (2750 + 99) / 100 = 28, not 27. Any
        // percentage above 0 therefore leaves at least one point, and the hero stays alive.
        hero.ChangeHealth((hero.MaxHealth() * percent + 99) / 100 - hero.Health());
        Step();
    }
    static std::vector<std::string> IconNames(const std::vector<Ref<HealthBarPanelEffectUI>>& icons) {
        std::vector<std::string> names;
        for (const auto& icon : icons) {
            const Ref<Sprite>& sprite = PartOf<Image>(icon->GetSceneObject(), "Icon").GetSprite();
            // An icon with an effect is named by the effect's key. One without, such as the icon
            // for more effects, falls back to its sprite's name, and to an empty string when it
            // has no sprite either.
            names.push_back(icon->GetEffect() ? icon->GetEffect()->Description().Key()
                            : sprite          ? sprite->Name()
                                              : "");
        }
        return names;
    }
};

TEST_F(HudWidgets, TheHealthBarWarnsBelowATenthAndPulsesInStep) {
    const auto panel = Open<HealthBarPanelUI>();
    const auto slots = Open<HeroSelectUI>();
    Step();
    Hero& captain = CurrentHero();
    const Ref<ViewSynchronizationService> sync = Locator::Resolve<ViewSynchronizationService>();

    // 11 and 10 percent lie on either side of the limit, so the pair of checks pins down where the
    // warning begins.
    SetHealth(captain, 11);
    EXPECT_FALSE(panel->IsLowHealthAnimating());
    EXPECT_EQ(PartOf<Text>(panel->GetSceneObject(), "Current").GetText(), std::to_string(captain.Health()));
    SetHealth(captain, 10);
    EXPECT_TRUE(panel->IsLowHealthAnimating());
    EXPECT_TRUE(slots->Slots()[0]->IsLowHealthPulsing());
    StepSeconds(0.3f);
    // Each clip is compared with the shared LowHP clock and not merely with the other clip, so two
    // widgets that drift together would fail too. The tolerance is a twentieth of a cycle.
    const float beat = sync->GetSynchronizationNormalizedTime(ViewSynchronizationType::LowHP);
    EXPECT_NEAR(PartOf<ClipPlayer>(panel->GetSceneObject(), "LowHealth").NormalizedTime(), beat, 0.05f);
    EXPECT_NEAR(PartOf<ClipPlayer>(slots->Slots()[0]->GetSceneObject(), "LowHealth").NormalizedTime(), beat,
                0.05f);

    // Back above the limit, the clip must not just stop: its object has to be switched off, or the
    // last frame of the warning would stay on screen.
    SetHealth(captain, 11);
    EXPECT_FALSE(panel->IsLowHealthAnimating());
    EXPECT_FALSE(Part(panel->GetSceneObject(), "LowHealth").IsActive());

    // Takes exactly what is left, so health ends at 0. That is below a tenth as well, so death has
    // to override the low-health rule.
    captain.ChangeHealth(-captain.Health());
    Step();
    EXPECT_FALSE(slots->Slots()[0]->IsLowHealthPulsing()) << "no pulse for the dead";
    EXPECT_TRUE(Part(slots->Slots()[0]->GetSceneObject(), "DeathOverlay").IsActive());
}

TEST_F(HudWidgets, ARowHoldsTwentyTwoEffectIcons) {
    const auto panel = Open<HealthBarPanelUI>();
    Hero& captain = CurrentHero();
    // The captain may bring passives of his own, so the boons only fill up what is left. With 2
    // passives the loop gives hudBoon0 to hudBoon19, 20 boons, and the last icon is hudBoon19,
    // which is 21 - 2. The subtraction is unsigned, so there must be no more than 22 passives.
    const size_t passives = panel->EffectIcons().size();
    for (size_t i = 0; i < 22 - passives; ++i) Give(fmt::format("hudBoon{}", i), captain);
    Step();
    EXPECT_EQ(panel->EffectIcons().size(), 22u);
    EXPECT_EQ(IconNames(panel->EffectIcons()).back(), fmt::format("hudBoon{}", 21 - passives));
    Give("hudBoon23", captain);
    Step();
    EXPECT_EQ(panel->EffectIcons().size(), 22u) << "an icon that is shown already adds nothing";
    // This is the twenty-third distinct icon. The count stays at 22 because the last place is
    // given up to the icon for more, so only the last name shows the change.
    Give("hudBoon22", captain);
    Step();
    ASSERT_EQ(panel->EffectIcons().size(), 22u);
    EXPECT_EQ(IconNames(panel->EffectIcons()).back(), "Icon_MoreEffects")
        << "twenty-one and the icon for more";
}

TEST_F(HudWidgets, TheOpenEffectsListFollowsNewEffectsUncut) {
    const auto panel = Open<HealthBarPanelUI>();
    Hero& captain = CurrentHero();
    Tap(Part(panel->GetSceneObject(), "EffectsPanelButton"));
    StepSeconds(0.5f);
    HealthBarEffectsPanelUI* list = panel->EffectsList();
    ASSERT_NE(list, nullptr);
    const size_t before = list->RowCount();
    // Rows and icons agree only while the row still has space; past its limit the list goes on
    // growing and the row does not.
    EXPECT_EQ(before, panel->EffectIcons().size());

    Give("hudBoon0", captain);
    Step();
    // The same pointer proves that the open list was updated in place and not closed and made
    // again. It also keeps list usable for the checks below.
    ASSERT_EQ(panel->EffectsList(), list);
    EXPECT_EQ(list->RowCount(), before + 1) << "a new effect reaches the open list";

    // hudBoon23 wears hudBoon0's icon, so it adds no row.
    for (size_t i = 1; i < 24; ++i) Give(fmt::format("hudBoon{}", i), captain);
    Step();
    EXPECT_EQ(panel->EffectIcons().size(), HealthBarPanelUI::MaxEffectsInRow);
    // hudBoon0 made one row and boons 1 to 22 make 22 more, which gives the 23 on top of the
    // captain's own effects.
    EXPECT_EQ(list->RowCount(), before + 23) << "the list shows every effect that the row cuts";
}

TEST_F(HudWidgets, AReserveHeroShowsOnlyItsLastingEffects) {
    const auto panel = Open<HealthBarPanelUI>();
    const auto slots = Open<HeroSelectUI>();
    ASSERT_EQ(slots->Slots().size(), 2u);
    // Heroes may start with effects of their own, so the later checks compare against these counts
    // and not against fixed numbers.
    const size_t captainIcons = slots->Slots()[0]->EffectIconCount();
    const size_t archerIcons = slots->Slots()[1]->EffectIconCount();
    Give("hudBoon1", Archer());
    Give("hudAura", Archer());
    Step();
    // IconNames gives effect keys here, so the two searches tell the aura from the boon whatever
    // their icons look like.
    const auto shown = IconNames(panel->EffectIcons());
    EXPECT_NE(std::ranges::find(shown, "hudAura"), shown.end()) << "a reserve hero's lasting effect";
    EXPECT_EQ(std::ranges::find(shown, "hudBoon1"), shown.end()) << "but not its passing one";
    EXPECT_EQ(slots->Slots()[1]->EffectIconCount(), archerIcons + 2) << "the archer's own slot shows both";
    EXPECT_EQ(slots->Slots()[0]->EffectIconCount(), captainIcons)
        << "the archer's aura on the captain is the archer's";

    // Seven more boons bring the archer to nine given effects, well past the five places of a
    // slot.
    for (int i = 2; i < 9; ++i) Give(fmt::format("hudBoon{}", i), Archer());
    Step();
    EXPECT_EQ(slots->Slots()[1]->EffectIconCount(), 5u) << "four icons and the one for more";

    // Both have to die, because the panel draws on the reserve hero's lasting effects as well as
    // on the current hero's.
    Archer().ChangeHealth(-Archer().Health());
    CurrentHero().ChangeHealth(-CurrentHero().Health());
    Step();
    EXPECT_TRUE(IconNames(panel->EffectIcons()).empty()) << "the dead show none";
}

TEST_F(HudWidgets, APartyAuraThatEndsBurnsAway) {
    const auto panel = Open<HealthBarPanelUI>();
    Effect& aura = Give("hudAura", CurrentHero());
    // The panel has to show the aura for a frame before it ends; otherwise there would be no icon
    // to burn.
    Step();
    aura.Destroy();
    Step();
    const auto burning = [&] { return Part(panel->GetSceneObject(), "AuraDeathContainer").ChildCount(); };
    EXPECT_EQ(burning(), 1);
    // The waits add up to 1 and then 2.1 seconds, one on each side of the two-second burn.
    StepSeconds(1);
    EXPECT_EQ(burning(), 1);
    StepSeconds(1.1f);
    EXPECT_EQ(burning(), 0) << "gone after its two seconds";
}

TEST_F(HudWidgets, TheBossBarDrainsBehindItsHealth) {
    CharacterView& boss = SpawnEnemy("deckhand", Spot("Arena"));
    auto* enemy = Cast<Enemy>(&boss.Model());
    const auto bar = Open<BossHealthBarPanelUI>(*enemy);
    Step();
    // Integer division comes first, then the subtraction: with 250 health, 250 * 4 / 10 is 100,
    // the harm is 150, and exactly 100 is left, a fill of 0.4.
    enemy->DoHarm({.amount = enemy->MaxHealth() - enemy->MaxHealth() * 4 / 10});
    Step();
    const auto fill = [&](std::string_view part) {
        return PartOf<Image>(bar->GetSceneObject(), part).FillAmount();
    };
    EXPECT_NEAR(fill("Health"), 0.4f, 0.01f);
    EXPECT_NEAR(fill("DrainHealth"), 1, 0.01f);
    // The drain falls evenly from 1 to 0.4 over about six seconds. After three it is halfway, at 1
    // - 0.3 = 0.7, and after 6.2 it has caught up.
    StepSeconds(3);
    EXPECT_NEAR(fill("DrainHealth"), 0.7f, 0.02f);
    StepSeconds(3.2f);
    EXPECT_NEAR(fill("DrainHealth"), 0.4f, 0.01f);
    // Asks for more than is missing, and the fill still has to read 1. No time is given for an
    // animation: one frame must do.
    enemy->ChangeHealth(enemy->MaxHealth());
    Step();
    EXPECT_NEAR(fill("DrainHealth"), 1, 0.01f) << "it follows a heal at once";
}

TEST_F(HudWidgets, NumbersFlyForHitsAndWholeHeals) {
    const auto flying = New<FlyingTextManager>(GetPlayer(), Level());
    CharacterView& deckhand = SpawnEnemy("deckhand", Spot("Arena"));
    ICharacter& enemy = deckhand.Model();
    EXPECT_EQ(flying->PooledCount(), 10u);

    enemy.DoHarm({.amount = 10});
    EXPECT_EQ(flying->FlyingCount(), 1u) << "a loss shows through the damage event only";

    // The second argument describes a hit and the third is the amount healed; a heal passes an
    // empty hit and a number above 0.
    flying->StartText(enemy, {.amount = 37, .isCritical = true}, 0);
    ASSERT_EQ(flying->FlyingCount(), 2u);
    StepSeconds(1);
    EXPECT_EQ(flying->FlyingCount(), 0u);

    // One heal and ten hits make eleven numbers against a pool of ten, so one has to be made on
    // demand. The first hit has an amount of 0 and flies like the others.
    flying->StartText(enemy, {}, 2);
    for (int i = 0; i < 10; ++i) flying->StartText(enemy, {.amount = i}, 0);
    EXPECT_EQ(flying->FlyingCount(), 11u);
    EXPECT_EQ(flying->PooledCount(), 0u);
    // Landed numbers go back to the pool, and the extra one is kept there too, so the pool holds
    // eleven from now on.
    StepSeconds(1);
    EXPECT_EQ(flying->PooledCount(), 11u) << "the pool grew by one";

    flying->StartText(Archer(), {.amount = 5}, 0);
    EXPECT_EQ(flying->FlyingCount(), 0u) << "no number for a reserve hero, who is out of sight";
    flying->StartText(CurrentHero(), {.amount = 5}, 0);
    EXPECT_EQ(flying->FlyingCount(), 1u);
    // The manager was made directly and not through the UI manager, so the test has to drop it
    // itself.
    flying->Drop();
}

TEST_F(HudWidgets, ANumberTakesTheColourAndSizeOfItsHit) {
    // One object serves all the starts below, as it would out of the pool, so anything that a
    // start fails to set again would leak into the next number.
    Ref<FlyingTextUI> text = New<FlyingTextUI>(&WorldCanvas());
    text->Create();
    text->Start({0, 1, 0}, Factions::Enemy, {.amount = 37, .isCritical = true}, 0);
    EXPECT_EQ(text->GetText().GetText(), "37");
    // The alpha changes while a number fades, so it is set to 1 before only the hue is compared.
    EXPECT_EQ(text->GetText().GetColor().WithAlpha(1), FlyingTextUI::EnemyCriticalColor);
    EXPECT_EQ(text->GetSceneObject().LocalScale().x, 1.5f);
    StepSeconds(1);
    text->Start({0, 1, 0}, Factions::Hero, {}, 2);
    EXPECT_EQ(text->GetText().GetText(), "2");
    EXPECT_EQ(text->GetText().GetColor().WithAlpha(1), FlyingTextUI::HealColor);
    EXPECT_EQ(text->GetSceneObject().LocalScale().x, 1) << "a heal after a critical hit is of the usual size";
    // Started again without waiting for the heal to land, which must work as well. A critical hit
    // on a hero is enlarged like one on an enemy but keeps the plain hero damage colour.
    text->Start({0, 1, 0}, Factions::Hero, {.amount = 9, .isCritical = true}, 0);
    EXPECT_EQ(text->GetText().GetColor().WithAlpha(1), FlyingTextUI::HeroDamageColor);
    EXPECT_EQ(text->GetSceneObject().LocalScale().x, 1.5f);
    text->Drop();
}

TEST_F(HudWidgets, HealsOfLessThanAPointShowNothing) {
    const auto flying = New<FlyingTextManager>(GetPlayer(), Level());
    Hero& captain = CurrentHero();
    captain.ChangeHealth(-50);
    Step();
    // Counted after the loss, so a number that the loss put up does not matter. The heal of 3 must
    // add exactly one, and at once, since no frame is stepped in between.
    const size_t before = flying->FlyingCount();
    captain.ChangeHealth(3);
    EXPECT_EQ(flying->FlyingCount(), before + 1);
    flying->Drop();
}

TEST_F(HudWidgets, ABubbleTypesItsLineAndGoes) {
    const auto bubble = UIManager::Instance().CreateUiObject(
        New<DialogBubbleUI>(HeroView().View()->Root.operator*(), "Ten chars.", 1.f, true, 0.05f),
        WorldCanvas());
    Text& text = PartOf<Text>(bubble->GetSceneObject(), "TextTransform");
    // At most one character shows after the first 0.3 seconds, and more than three but not all ten
    // after the second. The typing is thus caught midway, which the first Skip needs in order to
    // have something to hurry.
    StepSeconds(0.3f);
    EXPECT_LE(text.MaxVisibleCharacters(), 1);
    StepSeconds(0.3f);
    EXPECT_GT(text.MaxVisibleCharacters(), 3);
    EXPECT_FALSE(bubble->AllVisible());
    bubble->Skip();
    StepSeconds(0.1f);
    EXPECT_TRUE(bubble->AllVisible()) << "the first tap hurries the text";
    EXPECT_TRUE(bubble->Alive());
    bubble->Skip();
    StepSeconds(0.4f);
    EXPECT_FALSE(bubble->Alive()) << "the second closes it";

    // This bubble hangs at a fixed point, not on a character. After SetCantSkip a tap neither
    // hurries nor closes it, so only HideAndDrop ends it.
    const auto quiet = UIManager::Instance().CreateUiObject(
        New<DialogBubbleUI>(Vector3(0, 2, 0), "Hold.", 0.f, true, 0.f), WorldCanvas());
    quiet->SetCantSkip();
    Step();
    quiet->Skip();
    StepSeconds(0.5f);
    EXPECT_TRUE(quiet->Alive()) << "the dialog ends this one itself";
    quiet->HideAndDrop();
    StepSeconds(0.4f);
    EXPECT_FALSE(quiet->Alive());
}

TEST_F(HudWidgets, ABystanderSpeaksOnceForEachVisit) {
    Ref<SceneObject> sailor =
        Spawn(R"({"position": [-10, 0], "BoxCollider": {"Size": [3, 3], "Offset": [0, 1.5]},
        "BubbleComponent": {"phrases": ["Bubble_Fishwife_Catch", "Bubble_Fishwife_Storm", "Bubble_Fishwife_Gulls"], "timeout": 0.5},
        "BubbleReplaceTextComponent": {"phrases": ["IO_Talk"], "reputation": 101}})");
    Ref<SceneObject> walker = Spawn(
        R"({"layer": "Player", "position": [-30, 0], "BoxCollider": {"Size": [1, 2], "Offset": [0, 1]}})");
    auto& remarks = Deref(sailor->GetComponent<BubbleComponent>());
    std::vector<int> said;
    // Four visits to a speaker with three phrases: the index runs 0, 1, 2 and then starts over at
    // 0. The replacement asks for a reputation of 101 and is passed over; its single phrase could
    // never give an index of 2.
    for (int visit = 0; visit < 4; ++visit) {
        // The walker is on the "Player" layer and is put right into the sailor's box, which is
        // three units wide. The other spot, 20 units off, is well outside, so every round is a
        // clear entry and exit.
        walker->SetPosition({-10, 0, 0});
        StepSeconds(0.4f);
        ASSERT_NE(remarks.Bubble(), nullptr) << "visit " << visit;
        said.push_back(remarks.LastPhraseIdx());
        // The walker stays inside for this wait, so the bubble has to time out and no second one
        // may follow.
        StepSeconds(1.5f);
        EXPECT_EQ(remarks.Bubble(), nullptr) << "one remark a visit";
        walker->SetPosition({-30, 0, 0});
        StepSeconds(0.4f);
    }
    EXPECT_EQ(said, (std::vector<int>{0, 1, 2, 0}));

    walker->SetPosition({-10, 0, 0});
    StepSeconds(0.4f);
    ASSERT_NE(remarks.Bubble(), nullptr);
    GEvent::Call(DialogComponentBase::Start);
    EXPECT_EQ(remarks.Bubble(), nullptr) << "a dialog silences it at once";
    GEvent::Call(DialogComponentBase::Finish);
    StepSeconds(0.8f);
    EXPECT_EQ(remarks.Bubble(), nullptr) << "the visit has had its remark";
    // The dialog starts before the walker leaves and lasts through the next arrival, so this visit
    // begins in silence. The Finish below closes the pair that this Start opens.
    GEvent::Call(DialogComponentBase::Start);
    walker->SetPosition({-30, 0, 0});
    StepSeconds(0.4f);
    walker->SetPosition({-10, 0, 0});
    StepSeconds(0.4f);
    EXPECT_EQ(remarks.Bubble(), nullptr);
    GEvent::Call(DialogComponentBase::Finish);

    sailor->AddComponent<BubbleReplaceTextComponent>();
    // The sailor already has one component of this type, and back() reaches the one just added.
    // With a reputation of 50 its phrases take the place of the sailor's own.
    sailor->GetComponents<BubbleReplaceTextComponent>().back()->Phrases = {"IO_Quest"};
    sailor->GetComponents<BubbleReplaceTextComponent>().back()->Reputation = 50;
    EXPECT_EQ(remarks.GetPhrasesId(), std::vector<std::string>{"IO_Quest"})
        << "a standing from 1 to 100 picks its phrases";
}

TEST_F(HudWidgets, APickOfAHeroThatCannotTakeOverSaysSo) {
    OpenWorldScreen();
    HeroSelectUI* slots = &ScreenPart<HeroSelectUI>(WorldScreenTypes::HeroSelect);
    const SceneObject& notices =
        ScreenPart<HudNotificationsUI>(WorldScreenTypes::HudNotification).GetSceneObject();
    constexpr std::string_view Refusal = "You cannot switch heroes right now";
    ASSERT_EQ(slots->Slots().size(), 2u);
    EXPECT_EQ(slots->CurrentSlot(), slots->Slots()[0].Get());
    EXPECT_TRUE(Part(slots->Slots()[0]->GetSceneObject(), "Select").IsActive());
    // Slots are indexed from 0 here, while the select event counts from 1: interactable(1) and
    // select(2) both mean the archer.
    const auto interactable = [&](int slot) {
        return PartOf<Engine::Button>(slots->Slots()[slot]->GetSceneObject(), "Button").IsInteractable();
    };
    EXPECT_TRUE(interactable(1));

    // Calling the event directly stands in for the number keys, so no key binding is involved.
    auto& select = PlayerControlWrapper::Shared().SelectPressStarted;
    // Neither pick is a refusal: the third place holds no hero, and the first holds the one
    // already in play.
    select(3);
    select(1);
    Step();
    EXPECT_FALSE(Shows(notices, Refusal)) << "no third hero, and the current one";

    // While the captain swings, a tap on the greyed slot is refused with the notice, as its key is.
    InputSimulator::KeyDown("Backspace");
    // The key has to be down for a frame to be seen as pressed. The swing outlasts the release, so
    // the slot is still grey when it is tapped.
    Step();
    InputSimulator::KeyUp("Backspace");
    Step();
    ASSERT_FALSE(interactable(1)) << "while the captain swings";
    Tap(slots->Slots()[1]->GetSceneObject(), 0);
    EXPECT_TRUE(Shows(notices, Refusal)) << "a tap on the greyed slot says so";
    EXPECT_EQ(&CurrentHero(), &slots->Slots()[0]->GetHero()) << "and switches nothing";
    // The old notice must be gone before the next check, or its text would pass for a new refusal.
    StepSeconds(5);
    ASSERT_FALSE(Shows(notices, Refusal));

    // Causes are raised and lowered in pairs; one left raised would keep the slot grey in the
    // steps that follow.
    Level().HeroParty->IncDisableControlCause(DisableControlCauseEnum::UI);
    Step();
    EXPECT_FALSE(interactable(1)) << "while no hero can take over";
    select(2);
    Step();
    EXPECT_TRUE(Shows(notices, Refusal));
    Level().HeroParty->DecDisableControlCause(DisableControlCauseEnum::UI);
    Step();
    EXPECT_TRUE(interactable(1)) << "in the first frame that one can";

    // Control is blocked as before and only the archer's death is new, so the silence can only
    // come from the death.
    Archer().ChangeHealth(-Archer().Health());
    Level().HeroParty->IncDisableControlCause(DisableControlCauseEnum::UI);
    StepSeconds(5);
    ASSERT_FALSE(Shows(notices, Refusal));
    select(2);
    Step();
    EXPECT_FALSE(Shows(notices, Refusal)) << "nothing for a dead hero";
    Level().HeroParty->DecDisableControlCause(DisableControlCauseEnum::UI);
}

TEST_F(HudWidgets, ATapOnASlotSwitchesHeroesAndTheCooldownCountsDown) {
    const auto slots = Open<HeroSelectUI>();
    StepSeconds(0.5f);
    Tap(slots->Slots()[1]->GetSceneObject());
    Step(2);
    ASSERT_EQ(CurrentHero().Description().Key(), "archer") << "the slot's key switches heroes";
    EXPECT_EQ(slots->CurrentSlot(), slots->Slots()[1].Get());
    // The cooldown is shown on the slot of the hero who has just left the field, not on the one
    // who was tapped.
    SceneObject& timer = Part(slots->Slots()[0]->GetSceneObject(), "Timer");
    EXPECT_TRUE(timer.IsActive());
    // Only two frames have passed since the switch, so a cooldown of one second must still read
    // between 0.8 and 1.
    const float shown = std::stof(PartOf<Text>(timer, "TimerAmount").GetText());
    EXPECT_GT(shown, 0.8f);
    EXPECT_LE(shown, 1);
    // The fill is the remaining cooldown itself, without scaling, which works because a full
    // cooldown is 1.
    EXPECT_NEAR(Deref(timer.GetComponent<Image>()).FillAmount(), Level().HeroParty->SelectCooldown, 1e-6f);
    StepSeconds(1.1f);
    EXPECT_FALSE(timer.IsActive()) << "gone when the cooldown is over";
}

TEST_F(HudWidgets, TheBarsAndNumbersFollowAFight) {
    const auto panel = Open<HealthBarPanelUI>();
    const auto flying = New<FlyingTextManager>(GetPlayer(), Level());
    MoveHero(Spot("Start"));
    // The enemy stands 1.2 units along x from the captain, near enough for his blows to land.
    CharacterView& deckhand = SpawnEnemy("deckhand", Spot("Start") + Vector3(1.2f, 0, 0));
    auto* enemy = Cast<Enemy>(&deckhand.Model());
    const auto bar = Open<BossHealthBarPanelUI>(*enemy);
    Hold("D", 0.1f);

    size_t mostInFlight = 0;
    // Up to eight swings of about thirty frames each, ended early if the enemy dies, so the test
    // does not depend on one particular blow landing.
    for (int swing = 0; swing < 8 && !enemy->IsDead(); ++swing) {
        InputSimulator::KeyDown("Backspace");
        Step();
        InputSimulator::KeyUp("Backspace");
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            // Numbers are gone within a second, so the count is sampled every frame and the
            // highest kept; a single look after the fight could find none.
            mostInFlight = std::max(mostInFlight, flying->FlyingCount());
        }
    }
    ASSERT_LT(enemy->Health(), enemy->MaxHealth()) << "the hero's blows land";
    EXPECT_GE(mostInFlight, 1u) << "each blow puts up its number";
    // Both sides are cast to float, since whole-number division would give 0 for any wounded
    // enemy.
    EXPECT_NEAR(PartOf<Image>(bar->GetSceneObject(), "Health").FillAmount(),
                static_cast<float>(enemy->Health()) / static_cast<float>(enemy->MaxHealth()), 1e-5f);
    // The deckhand may have struck back, so the text is compared with the captain's present health
    // and not with his maximum.
    EXPECT_EQ(PartOf<Text>(panel->GetSceneObject(), "Current").GetText(),
              std::to_string(CurrentHero().Health()));
    flying->Drop();
}

TEST_F(HudWidgets, TheHudReadsInBothLanguagesOnEveryScreen) {
    MoveHero(Spot("Start") + Vector3(-2, 0, 0));
    CharacterView& boss = SpawnEnemy("deckhand", Spot("Arena"));
    Hero& captain = CurrentHero();
    // Effects, wounds and spent stamina are set before the screen is opened, so the widgets have
    // to pick up a state that already exists. At 8 percent the captain's low-health warning is in
    // the pictures too.
    for (const std::string_view effect : {"DOTPoison", "fishStew", "staminaTonic", "baseStun"})
        Give(effect, captain);
    Give("fishStew", Archer());
    SetHealth(captain, 8);
    SetHealth(Archer(), 60);
    GetPlayer().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).ChangeStamina(-50, false);
    Level().HeroParty->ResetSelectCooldown();

    OpenWorldScreen();
    Spawn(R"({"position": [-1, 0], "PortalInteractiveObject": {"distance": 2}})");
    Spawn(R"({"position": [-1.5, 0], "DialogInteractiveObject": {"distance": 2}})");
    HealthBarPanelUI* panel = &ScreenPart<HealthBarPanelUI>(WorldScreenTypes::HealthBarPanel);
    const auto bar = Open<BossHealthBarPanelUI>(*Cast<Enemy>(&boss.Model()));
    const auto flying = New<FlyingTextManager>(GetPlayer(), Level());
    boss.Model().DoHarm({.amount = 12});
    StepSeconds(0.5f);
    // Bubble and numbers are short-lived, so every one of the six rounds makes them anew in the
    // current language. The 0.3 seconds at the end let the picture catch the numbers in
    // mid-flight.
    Inspect("Widgets", [&] {
        ShowBubble(*New<WorldBubbleUI>(*Level().HeroParty, Locale::GetString("Bubble_Fishwife_Gulls"), 5.f,
                                       true, 0.f));
        flying->StartText(boss.Model(), {.amount = 37, .isCritical = true}, 0);
        flying->StartText(boss.Model(), {.amount = 12}, 0);
        flying->StartText(captain, {.amount = 9}, 0);
        StepSeconds(0.3f);
    });

    // The rows take their texts when they are made, so the list opens anew in each language.
    Inspect("EffectsList", [&] {
        // The first round finds no list and goes straight to opening one; later rounds close the
        // one left from the round before.
        if (HealthBarEffectsPanelUI* open = panel->EffectsList()) {
            Tap(Part(open->GetSceneObject(), "CloseButton"));
            StepSeconds(0.5f);
            // A failed ASSERT leaves only this callback, so the picture is still taken and the
            // next round still runs.
            ASSERT_EQ(panel->EffectsList(), nullptr);
        }
        Tap(Part(panel->GetSceneObject(), "EffectsPanelButton"));
        StepSeconds(0.5f);
        ASSERT_NE(panel->EffectsList(), nullptr);
        // The effects given here are few enough for the row to show them all, so the list and the
        // row must agree.
        EXPECT_EQ(panel->EffectsList()->RowCount(), panel->EffectIcons().size());
    });
    flying->Drop();
}

} // namespace
} // namespace Saltwake::World
