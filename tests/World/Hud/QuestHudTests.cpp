/*
 * Follows quests from the model to the HUD: the panel of the tracked quest, the cards that report
 * on other quests, and the tutorial flags that hide or light up controls. QuestHud tests change a
 * quest or the bag, let time pass and read the rows or cards that result. TutorialHud tests pass
 * flags to UIStateUpdateService and then look at the controls, the saved flags and the reported
 * presses. Panels and cards change over time, so the waits between an action and its check are
 * part of what is tested.
 */
#include "Base/Strings.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Text.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Model/Game.Models/Items/UseItem.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Parties/HeroParty.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/SharedUtils/Services/DefaultContainer.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Services/Analytics/AnalyticsService.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/Services/View/QuestTrackingService.h"
#include "Shell/Game/Settings/Control/PlayerControlWrapper.h"
#include "Shell/Game/ViewDescriptions/TriggerViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Section/WorldSetup.h"
#include "World/Game.World/UI/Hud/ConsumablesSlotsUI.h"
#include "World/Game.World/UI/Hud/HeroSelectUI.h"
#include "World/Game.World/UI/Hud/HudNotificationsUI.h"
#include "World/Game.World/UI/Hud/HudWidgets.h"
#include "World/Game.World/UI/Hud/MainButtonsUI.h"
#include "World/Game.World/UI/Hud/MainMenuUI.h"
#include "World/Game.World/UI/Quests/QuestCounters.h"
#include "World/Game.World/UI/Quests/QuestHUD/QuestHudUI.h"
#include "World/Game.World/UI/Quests/QuestHUD/QuestNotificationsUI.h"
#include "World/Game.World/UI/Quests/QuestHUD/TaskQuestHudUI.h"
#include "World/Game.World/UI/Quests/Registration.h"
#include "World/Game.World/UI/Services/UIStateUpdateService.h"
#include "tests/Shell/Support/TextSizes.h"
#include "tests/World/Hud/HudTest.h"

namespace Saltwake::World {
namespace {

/// The HUD of the proving level with the quest panel, following quests of the shipped data.
class QuestHud : public HudTest {
protected:
    // The order matters: the HUD parts are registered and the tracking service can be found before
    // StartHud builds the screen, and the quests need the loaded player.
    void SetUp() override {
        RegisterQuestsHudParts();
        StartPlayer();
        ViewBag::Bind<TriggerDescription, TriggerViewDescription>();
        tracking = New<QuestTrackingService>(GetPlayer());
        // The container has a name of its own so that TearDown can remove just this one.
        Locator::Register(New<DefaultContainer>("QuestHudTest"))->Register(tracking);
        for (std::string_view key : {"boardDeckhands", "boardWood", "Quamir_6", "Quamir_1"}) {
            Quest(key).Enable();
            Quest(key).Activate();
        }
        // Whatever activating the four quests may have set, the tests start with no quest
        // followed; the first one checks for that.
        tracking->UntrackQuest(true);
        StartHud();
    }

    void TearDown() override {
        // The UI objects are closed while the tracking service is still registered, so a part that
        // turns to it on closing can still find it.
        UIManager::Instance().CloseAllUIObjects();
        Locator::Unregister("QuestHudTest", true);
    }

    Trigger& Quest(std::string_view key) const {
        return GetPlayer().GetChild<TriggerCollection>(BlEntityId::Triggers)[key];
    }
    QuestHudUI& Panel() const { return Part<QuestHudUI>(WorldScreenTypes::QuestHud); }
    // The view with the text fields sits on the same object as the row itself.
    static TaskQuestHudUIBaseView& Row(const TaskQuestHudUIBase& row) {
        return *row.GetSceneObject().GetComponent<TaskQuestHudUIBaseView>();
    }
    std::vector<TaskQuestHudUIBase*> Rows() const {
        std::vector<TaskQuestHudUIBase*> rows;
        // The pointers are borrowed from the panel, which replaces its rows as quests change. Ask
        // for them again after each step instead of keeping them.
        for (const auto& [trigger, row] : Panel().QuestTasks()) rows.push_back(row.Get());
        return rows;
    }
    static std::string Text(const Weak<Engine::Text>& text) {
        // The cast is there only to call GetText through a const handle; the text is read, not
        // changed.
        return const_cast<Engine::Text&>(*text).GetText();
    }
    void Wood(int amount) {
        auto& wood = *PathUtil::GetDescription<InventoryItemDescription>(GetPlayer(), "items.wood");
        Inventory& bag = Inventory::Of(GetPlayer());
        // The sign picks the direction: 3 puts three in, -3 takes three out. Zero goes the second
        // way with an amount of 0.
        if (amount > 0) bag.PutItems(wood, amount);
        else bag.RemoveItems(wood, -amount);
    }

    Ref<QuestTrackingService> tracking;
};

TEST_F(QuestHud, FollowsTheTrackedQuestAndSwapsPanelsOneAfterTheOther) {
    EXPECT_EQ(Panel().CurrentTrigger(), nullptr);
    tracking->TrackQuest(Quest("boardDeckhands"), true);
    StepSeconds(0.5f);
    ASSERT_EQ(Panel().CurrentTrigger(), &Quest("boardDeckhands"));
    ASSERT_EQ(Rows().size(), 1u);
    // No deckhand has been beaten yet, so the count starts at 0 of the 8 this quest asks for.
    EXPECT_EQ(Text(Row(*Rows()[0]).Counter), "0 / 8");
    EXPECT_FALSE(Text(Row(*Rows()[0]).TaskText).empty());
    EXPECT_TRUE(IsShown(Panel()));
    const auto folder = Application::BakedContentRoot().parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    Graphics::Instance().Screenshot().SavePng(folder / "QuestHud_Kill.png");

    // The next quest comes in only once the last has gone out.
    tracking->TrackQuest(Quest("Quamir_6"), true);
    // A single frame is too short for the old panel to leave, so the new quest must not be current
    // yet; after another 0.6 seconds it must be.
    Step();
    EXPECT_NE(Panel().CurrentTrigger(), &Quest("Quamir_6"));
    StepSeconds(0.6f);
    ASSERT_EQ(Panel().CurrentTrigger(), &Quest("Quamir_6"));
    // The alternatives of an or-quest, the second marked as such.
    ASSERT_EQ(Rows().size(), 2u);
    // The divider belongs to the row it precedes, so the first alternative has none.
    EXPECT_FALSE(Row(*Rows()[0]).OrDivider->IsActive());
    EXPECT_TRUE(Row(*Rows()[1]).OrDivider->IsActive());
    Graphics::Instance().Screenshot().SavePng(folder / "QuestHud_Or.png");

    tracking->UntrackQuest(true);
    StepSeconds(0.5f);
    EXPECT_EQ(Panel().CurrentTrigger(), nullptr);
    // With no quest followed, the rows have to go as well as the current trigger.
    EXPECT_TRUE(Rows().empty());
}

TEST_F(QuestHud, AHyphenatedHarbourStaysWholeOnItsRowInRussian) {
    // The HUD is already up in this test, but the quest is tracked only after the switch, so its
    // row is written in Russian.
    Await(Locale::LoadLocale("ru"));
    Quest("tutorialToHome").Enable();
    Quest("tutorialToHome").Activate();
    tracking->TrackQuest(Quest("tutorialToHome"), true);
    StepSeconds(0.6f);
    ASSERT_EQ(Rows().size(), 1u);
    Engine::Text& task = *Row(*Rows()[0]).TaskText;
    const std::string shown = task.GetText();
    // CaretX is asked by character, while the string is UTF-8, where a Cyrillic letter takes two
    // bytes. Searching the decoded text gives an index that counts characters.
    const std::u32string characters = Strings::Decode(shown);
    const size_t name = characters.find(U"Порт-Квамир");
    ASSERT_NE(name, std::u32string::npos) << shown;
    // "Порт-" and "Квамире" on one line: the second part begins to the right of the first.
    const int hyphen = static_cast<int>(name) + 4;
    // With the name at index 10, the hyphen is at 14 and this compares the caret at 15 with the
    // one at 10. Were the name broken after its hyphen, the second part would begin at the left
    // edge, not to the right of the first. Strictly greater also catches a name that itself begins
    // a line, where both carets would be equal.
    EXPECT_GT(task.Block().CaretX(hyphen + 1), task.Block().CaretX(static_cast<int>(name))) << shown;
    const auto folder = Application::BakedContentRoot().parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    Graphics::Instance().Screenshot().SavePng(folder / "QuestHud_Quamir_ru.png");
}

TEST_F(QuestHud, EveryQuestsNameStaysReadableOnThePanelInBothLanguages) {
    for (const char* language : {"ru", "en"}) {
        Await(Locale::LoadLocale(language));
        for (Trigger& quest :
             GetPlayer().GetChild<TriggerCollection>(BlEntityId::Triggers).GetSortedCollection()) {
            // Service quests are left out before anything is activated, so they stay as they were.
            if (ViewBag::Get<TriggerViewDescription>(quest.Description()).Type == QuestType::Service)
                continue;
            SCOPED_TRACE(quest.Key());
            if (!quest.Activated()) {
                quest.Enable();
                quest.Activate();
            }
            // Activation may not take hold, for instance when a quest's conditions are not met.
            // Such a quest cannot be followed and is passed over.
            if (!quest.Activated()) continue;
            tracking->TrackQuest(quest, true);
            // Each quest replaces the one before it, so the wait has to cover the old panel going
            // out and the new one coming in.
            StepSeconds(0.8f);
            ASSERT_EQ(Panel().CurrentTrigger(), &quest);
            Game::ExpectReadableTexts(fmt::format("the panel of {} in {}", quest.Key(), language),
                                      Panel().GetSceneObject());
        }
    }
}

TEST_F(QuestHud, AnItemsTaskFollowsTheBagBothWays) {
    tracking->TrackQuest(Quest("boardWood"), true);
    StepSeconds(0.5f);
    ASSERT_EQ(Rows().size(), 1u);
    // Takes the number after the slash. In "0 / 12" the slash is at index 2, so the rest from
    // index 4 is "12".
    const std::string required =
        Text(Row(*Rows()[0]).Counter).substr(Text(Row(*Rows()[0]).Counter).find('/') + 2);
    const int need = std::stoi(required);
    // One short of the target, so the next step can cross it. With a need of 10 the bag goes 9,
    // then 12, then 0.
    Wood(need - 1);
    StepSeconds(0.2f);
    EXPECT_EQ(Text(Row(*Rows()[0]).Counter), fmt::format("{} / {}", need - 1, need));
    Wood(3);
    StepSeconds(1);
    // Held past the target, the counter stops at it, and the quest waits to be handed in.
    ASSERT_EQ(Rows().size(), 1u);
    // The target is passed by two, and the task's row gives way to a done row, which the cast
    // tells apart from a counting one.
    EXPECT_NE(dynamic_cast<DoneQuestHudUI*>(Rows()[0]), nullptr);
    EXPECT_FALSE(Row(*Rows()[0]).Counter->GetSceneObject().IsActive());
    // Takes out all that was put in: (need - 1) + 3 is need + 2. The quest was only ready, not
    // handed in, so its row must return to counting from zero.
    Wood(-(need + 2));
    StepSeconds(1);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(dynamic_cast<DoneQuestHudUI*>(Rows()[0]), nullptr);
    EXPECT_EQ(Text(Row(*Rows()[0]).Counter), fmt::format("0 / {}", need));
}

TEST_F(QuestHud, AQueueQuestShowsOnlyItsCurrentStep) {
    tracking->TrackQuest(Quest("Quamir_1"), true);
    StepSeconds(0.5f);
    ASSERT_EQ(Rows().size(), 1u);
    Trigger& first = Rows()[0]->GetTrigger();
    // Steps are keyed by their place in the queue, starting from "0".
    EXPECT_EQ(first.Key(), "0");
    // Completes the step alone, not the quest around it, so the panel has a next step to move on
    // to.
    first.ForceComplete();
    StepSeconds(1);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0]->GetTrigger().Key(), "1");
    EXPECT_NE(Text(Row(*Rows()[0]).Counter).find(" / "), std::string::npos);
}

/// The cards on show, in order.
std::vector<QuestNotificationUIBaseView*> Cards() {
    // The views belong to cards that close by themselves, so the list holds only for the moment;
    // the tests call this again after each wait.
    std::vector<QuestNotificationUIBaseView*> cards;
    for (UIRect* rect : Scenes::FindComponents<UIRect>(false))
        if (auto* card = rect->GetSceneObject().GetComponent<QuestNotificationUIBaseView>())
            cards.push_back(card);
    return cards;
}

TEST_F(QuestHud, QuestsThatAreNotFollowedTellOfProgressOneCardAtATime) {
    // With the deckhands followed, boardWood is active but not followed, which is what makes it
    // report through cards.
    tracking->TrackQuest(Quest("boardDeckhands"), true);
    StepSeconds(0.5f);
    auto& notices = Part<HudNotificationsUI>(WorldScreenTypes::HudNotification);
    // Three steps within a second make one card, with the latest count.
    Wood(1);
    Wood(1);
    StepSeconds(0.3f);
    Wood(1);
    // 0.3 seconds after the first step there is still no card. It comes within the next 0.8
    // seconds and shows all three steps as one count.
    EXPECT_TRUE(Cards().empty());
    StepSeconds(0.8f);
    ASSERT_EQ(Cards().size(), 1u);
    // Worked out from the quest itself, because the panel shows another quest and has no row to
    // read the number from.
    const int need = QuestCounters::RequiredItems(QuestCounters::ItemPrice(Quest("boardWood")));
    EXPECT_EQ(Text(Cards()[0]->Counter), fmt::format("3 / {}", need));
    EXPECT_FALSE(Cards()[0]->DoneIcon->IsActive());
    // Each closes itself after two seconds.
    StepSeconds(2.2f);
    EXPECT_TRUE(Cards().empty());

    // Held back while the tutorial says so; and nothing for the followed quest.
    notices.ShowQuestNotifications(false);
    // The step counts towards the quest as before; only its card is held back.
    Wood(1);
    StepSeconds(1.5f);
    EXPECT_TRUE(Cards().empty());
    // Switched on again before the next check, so that a missing card there is down to the quest
    // being followed and not to this switch.
    notices.ShowQuestNotifications(true);
    tracking->TrackQuest(Quest("boardWood"), true);
    StepSeconds(0.5f);
    Wood(1);
    StepSeconds(1.5f);
    EXPECT_TRUE(Cards().empty());

    // A quest that completes says so with its name and the done mark.
    tracking->TrackQuest(Quest("boardDeckhands"), true);
    // Following the deckhands again makes boardWood an unfollowed quest, so its completion is told
    // by a card.
    StepSeconds(0.5f);
    Quest("boardWood").ForceComplete();
    StepSeconds(1.2f);
    // An assertion that stops the test, since the checks below take the last card and an empty
    // list has none.
    ASSERT_FALSE(Cards().empty());
    EXPECT_TRUE(Cards().back()->DoneIcon->IsActive());
    // A completed quest's card carries the name of the quest, whereas a card about progress
    // carries the text of its task.
    EXPECT_EQ(Text(Cards().back()->TaskName),
              ViewBag::Get<TriggerViewDescription>(Quest("boardWood").Description()).Name());
    const auto folder = Application::BakedContentRoot().parent_path() / "screenshots";
    Graphics::Instance().Screenshot().SavePng(folder / "QuestHud_Notice.png");
}

/// The board's quests, one of each kind of task, and whether the kind counts.
constexpr std::pair<std::string_view, bool> EveryKind[] = {
    {"boardWood", true},      {"boardRope", true},     {"boardHarvest", true},   {"boardGarden", false},
    {"boardCabin", false},    {"boardSail", false},    {"boardLevelUp", false},  {"boardSkill", false},
    {"boardGrade", false},    {"boardFavour", true},   {"boardStanding", false}, {"boardGrotto", false},
    {"boardEastGate", false}, {"boardDeckhands", true}};

TEST_F(QuestHud, EveryKindOfTaskShowsItsTextAndCountOnThePanelAndOnACard) {
    auto& notices = Part<HudNotificationsUI>(WorldScreenTypes::HudNotification);
    // The cards are put straight into the container that the notifications use, so each kind can
    // be checked without waiting for real progress.
    SceneObject& cards = Deref(notices.GetSceneObject().Find("QuestHUDContainer"));
    for (const auto& [key, counts] : EveryKind) {
        SCOPED_TRACE(key);
        Trigger& quest = Quest(key);
        // Some of these quests were already activated in SetUp and must not go through it twice.
        if (!quest.Activated()) {
            quest.Enable();
            quest.Activate();
        }
        tracking->TrackQuest(quest, true);
        StepSeconds(1.2f);
        ASSERT_EQ(Panel().CurrentTrigger(), &quest);
        ASSERT_EQ(Rows().size(), 1u);
        const TaskQuestHudUIBaseView& row = Row(*Rows()[0]);
        const std::string task = Text(row.TaskText);
        EXPECT_FALSE(task.empty());
        // A brace left in the text would be a placeholder that was never filled in.
        EXPECT_EQ(task.find('{'), std::string::npos) << task;
        // Checked in both directions: a kind that counts must show a " / ", and one that does not
        // must show none.
        EXPECT_EQ(Text(row.Counter).find(" / ") != std::string::npos, counts) << Text(row.Counter);

        const auto& view = ViewBag::Get<TriggerViewDescription>(quest.Description());
        // Reputation quests have a card class of their own; the other kinds share one.
        const Ref<QuestNotificationUIBase> card =
            view.Type == QuestType::Reputation
                ? Ref<QuestNotificationUIBase>(New<ReputationQuestNotificationUI>(quest, view, false))
                : Ref<QuestNotificationUIBase>(New<OtherQuestNotificationUI>(quest, view, false));
        UIManager::Instance().CreateUiObject(card, &cards);
        // Brings the card up to date by hand, so its texts can be read at once without stepping a
        // frame.
        card->UpdateState();
        const auto& face = *card->GetSceneObject().GetComponent<QuestNotificationUIBaseView>();
        EXPECT_EQ(Text(face.TaskName), task);
        EXPECT_EQ(Text(face.Counter).find(" / ") != std::string::npos, counts) << Text(face.Counter);
        // Closed before the next kind has its turn, so only one of these cards stands in the
        // container at a time.
        UIManager::Instance().CloseUiObject(card.Get(), true);
    }
}

/// The object of that name, shown or not.
SceneObject& Anywhere(std::string_view name) {
    // Unlike Node, this also finds objects that are switched off, and takes the first of that name
    // without looking for a second.
    for (UIRect* rect : Scenes::FindComponents<UIRect>(true))
        if (rect->GetSceneObject().Name() == name) return rect->GetSceneObject();
    throw KeyNotFoundError(std::string(name));
}

TEST_F(QuestHud, TutorialFlagsHideAndLightUpControlsUntilTheirPress) {
    // Reads the saved flag, not the control. The test checks the two separately because a press
    // has to clear both.
    const auto isSet = [](std::string_view flag) {
        return SaveDataService::CheckKey("Global", UIStateUpdateService::Tutorial, flag);
    };
    std::vector<std::string> presses;
    // The event hands over the name of the step as a boxed string; the list keeps these names in
    // the order of the presses.
    GEvent::Attach(AnalyticsService::UIStateUpdateServicePress,
                   [&presses](Object* step) { presses.push_back(Unbox<std::string>(step)); });
    const Ref<UIStateUpdateService> tutorial = New<UIStateUpdateService>();
    // At the very start the tutorial hides the slide and the power attack, and lights up the slide.
    tutorial->UpdateAllUI();
    // The first update itself writes the opening flags, as none were created by hand before it.
    EXPECT_TRUE(isSet("SlideButtonHide"));
    EXPECT_FALSE(isSet("QuestsButtonHighlightShow"));
    EXPECT_FALSE(Anywhere("SlideButton").IsActive());
    EXPECT_FALSE(Anywhere("PowerAttackButton").IsActive());
    // Hiding a button is not enough on its own: the wrapper's switch must be on too, so that the
    // move cannot be made by another control.
    EXPECT_TRUE(PlayerControlWrapper::Shared().DisableSlide);
    EXPECT_TRUE(PlayerControlWrapper::Shared().DisablePowerAttack);
    EXPECT_FALSE(Anywhere("QuestsButtonHighlight").IsActive());

    // A tutorial step lights up the quests button.
    SaveDataService::CreateKey("Global", UIStateUpdateService::Tutorial, "QuestsButtonHighlightShow");
    // The flags are saved before the update is announced, as a tutorial step would leave them, so
    // the press has something to clear.
    SaveDataService::CreateKey("Global", UIStateUpdateService::Tutorial, "SlideButtonHighlightShow");
    GEvent::Call(UIManager::UIStateUpdate,
                 New<Box<UIStateUpdateService::Pairs>>(UIStateUpdateService::Pairs{
                     {"QuestsButtonHighlightShow", true}, {"SlideButtonHighlightShow", true}}));
    // The slide is announced a second time on purpose. It is now awaited twice, yet its press
    // below may be reported only once.
    tutorial->UpdateUI(UIStateUpdateService::Pairs{{"SlideButtonHighlightShow", true}});
    EXPECT_TRUE(Anywhere("QuestsButtonHighlight").IsActive());
    EXPECT_FALSE(Anywhere("MainMenuButtonHighlight").IsActive());

    // A press clears its own flag and light, once, however often it was awaited.
    auto& buttons = Part<MainButtonsUI>(WorldScreenTypes::MainButtons);
    buttons.QuestsButtonClicked(buttons);
    PlayerControlWrapper::Shared().SlidePressed();
    PlayerControlWrapper::Shared().SlidePressed();
    // Two slide presses went in and one comes out, after the quests button, in the order they were
    // made.
    EXPECT_EQ(presses, (std::vector<std::string>{"quest-button", "slide"}));
    EXPECT_FALSE(Anywhere("QuestsButtonHighlight").IsActive());
    EXPECT_FALSE(
        SaveDataService::CheckKey("Global", UIStateUpdateService::Tutorial, "QuestsButtonHighlightShow"));
    EXPECT_FALSE(
        SaveDataService::CheckKey("Global", UIStateUpdateService::Tutorial, "SlideButtonHighlightShow"));

    // A name without its flag is applied as off.
    EXPECT_FALSE(Anywhere("QuestHUDContainer").IsActive());
    SaveDataService::DeleteKey("Global", UIStateUpdateService::Tutorial, "QuestsNotificationsHide");
    // Given only names, the service looks up the saved flags itself; given pairs, it takes the
    // values that come with them. The flag was just deleted, so its name means off and the
    // container comes back.
    tutorial->UpdateUI(std::vector<std::string>{"QuestsNotificationsHide"});
    EXPECT_TRUE(Anywhere("QuestHUDContainer").IsActive());

    // The way past the tutorial shows all again and keeps no flag of its list.
    tutorial->SetNormalUIState();
    // Back without deleting SlideButtonHide by hand: this one call restores the controls and
    // clears the flags checked below.
    EXPECT_TRUE(Anywhere("SlideButton").IsActive());
    EXPECT_FALSE(PlayerControlWrapper::Shared().DisableSlide);
    for (std::string_view flag :
         {"SlideButtonHide", "PowerAttackButtonHide", "AllMainButtonsHide", "QuestsNotificationsHide"})
        EXPECT_FALSE(isSet(flag)) << flag;
    tutorial->Destroy();
}

/// The HUD of a party of two at the start of the game, with the tutorial's hold on it.
class TutorialHud : public HudTest {
protected:
    // The party of two is needed for the hero slot steps, and the potion for the quick slot that
    // lights up. Both are in place before StartHud builds the parts that show them.
    void SetUp() override {
        RegisterQuestsHudParts();
        RegisterHudWidgetParts();
        StartPlayer(
            "{}",
            R"({"heroes": {"archer": {"status": 1}}, "hero-parties": {"0": {"set": ["heroes.captain", "heroes.archer"]}}})");
        // A potion in the first quick slot, for the slots to have something to light up.
        RewardFactory::Create(
            RawNode(JsonObject{{"type", "item"}, {"path", "items.healthPotion"}, {"amount", 2}}), GetPlayer())
            ->Award();
        GetPlayer()
            .GetChild<CurrentHeroParty>(BlEntityId::CurrentParty)
            .Current()
            .GetSlot(0)
            .EquipItem(
                CastTo<UseItem>(PathUtil::GetModel<IModel>(GetPlayer(), "items.healthPotion").GetChild("1")));
        StartHud(true, true);
        GEvent::Attach(AnalyticsService::UIStateUpdateServicePress,
                       [this](Object* step) { presses.push_back(Unbox<std::string>(step)); });
        Locator::Register(New<DefaultContainer>("TutorialHudTest"))->Register(tutorial);
    }

    void TearDown() override {
        // Ended first, while the HUD parts it works on are still there.
        tutorial->Destroy();
        UIManager::Instance().CloseAllUIObjects();
        Locator::Unregister("TutorialHudTest", false);
    }

    // Searches below one root because names such as "Highlight" occur in more than one part.
    // Hidden objects are included, since most of the lights looked for start switched off.
    static SceneObject& Under(const SceneObject& root, std::string_view name) {
        for (UIRect* rect : root.GetComponentsInChildren<UIRect>(true))
            if (rect->GetSceneObject().Name() == name) return rect->GetSceneObject();
        throw KeyNotFoundError(std::string(name));
    }
    static void Flag(std::string_view name, bool set) {
        if (set) SaveDataService::CreateKey("Global", UIStateUpdateService::Tutorial, name);
        else SaveDataService::DeleteKey("Global", UIStateUpdateService::Tutorial, name);
    }
    static bool IsSet(std::string_view name) {
        return SaveDataService::CheckKey("Global", UIStateUpdateService::Tutorial, name);
    }

    // Made together with the fixture, so it exists before SetUp runs and is given to the locator
    // only at its end.
    const Ref<UIStateUpdateService> tutorial = New<UIStateUpdateService>();
    std::vector<std::string> presses;
};

TEST_F(TutorialHud, EachFlagHidesOrLightsItsControlAndGivesItBack) {
    const SceneObject& slots = Part<ConsumablesSlotsUI>(WorldScreenTypes::ConsumablesSlots).GetSceneObject();
    const SceneObject& buttons = Part<MainButtonsUI>(WorldScreenTypes::MainButtons).GetSceneObject();
    struct Case {
        std::string_view flag;
        SceneObject& control;
        // False for the flags that hide a control, true for those that light one up. With the flag
        // off, the opposite is expected.
        bool shownWhenSet;
    };
    // The controls are all looked up before the first flag is applied. Node finds only active
    // objects, so looking up SlideButton after it was hidden would throw.
    const Case cases[] = {
        {"SlideButtonHide", Node("SlideButton"), false},
        {"PowerAttackButtonHide", Node("PowerAttackButton"), false},
        {"SlideButtonHighlightShow", Under(Node("SlideButton"), "HighlightSlideButton"), true},
        {"PowerAttackButtonHighlightShow", Under(Node("PowerAttackButton"), "HighlightPowerAttackButton"),
         true},
        {"ConsumablesSlotsHighlightShow", Under(Under(slots, "Slot1"), "Highlight"), true},
        {"QuestsButtonHighlightShow", Under(buttons, "QuestsButtonHighlight"), true},
        {"MainMenuButtonHighlightShow", Under(buttons, "MainMenuButtonHighlight"), true},
        {"QuestsNotificationsHide",
         Under(Part<HudNotificationsUI>(WorldScreenTypes::HudNotification).GetSceneObject(),
               "QuestHUDContainer"),
         false},
    };
    for (const Case& entry : cases) {
        tutorial->UpdateUI(UIStateUpdateService::Pairs{{std::string(entry.flag), true}});
        EXPECT_EQ(entry.control.IsActive(), entry.shownWhenSet) << entry.flag;
        // Switching off again is half of the check and also leaves the control as it was for the
        // next case.
        tutorial->UpdateUI(UIStateUpdateService::Pairs{{std::string(entry.flag), false}});
        EXPECT_EQ(entry.control.IsActive(), !entry.shownWhenSet) << entry.flag;
    }

    tutorial->UpdateUI(UIStateUpdateService::Pairs{{"ConsumablesSlotsHighlightShow", true}});
    StepSeconds(0.3f);
    const auto folder = Application::BakedContentRoot().parent_path() / "screenshots";
    Graphics::Instance().Screenshot().SavePng(folder / "Tutorial_QuickSlots.png");
    tutorial->UpdateUI(UIStateUpdateService::Pairs{{"ConsumablesSlotsHighlightShow", false}});

    // The hidden slide and power attack are not to be had from the keys either.
    tutorial->UpdateUI(UIStateUpdateService::Pairs{{"SlideButtonHide", true}, {"HeroSlot2Hide", true}});
    EXPECT_TRUE(PlayerControlWrapper::Shared().DisableSlide);
    // Hiding the second hero's slot also blocks the selection of heroes, just as hiding the slide
    // button blocks the slide.
    EXPECT_TRUE(PlayerControlWrapper::Shared().DisableSelect);
    tutorial->UpdateUI(UIStateUpdateService::Pairs{{"SlideButtonHide", false}, {"HeroSlot2Hide", false}});
    EXPECT_FALSE(PlayerControlWrapper::Shared().DisableSlide);
    EXPECT_FALSE(PlayerControlWrapper::Shared().DisableSelect);
}

TEST_F(TutorialHud, GuidedPressesLeadFromTheSecondHeroToTheSlideAndThroughThePartySetUp) {
    auto& heroSelect = Part<HeroSelectUI>(WorldScreenTypes::HeroSelect);
    // Both assertions guard the access to the second slot, which has index 1: it must exist and
    // must be filled.
    ASSERT_GE(heroSelect.Slots().size(), 2u);
    ASSERT_TRUE(heroSelect.Slots()[1]);
    SceneObject& highlight = Under(heroSelect.Slots()[1]->GetSceneObject(), "Highlight");
    // Cleared first, so that finding the flag set later proves that the press on the hero slot set
    // it.
    Flag("SlideButtonHighlightShow", false);

    // Off, the second hero is neither lit nor awaited.
    tutorial->UpdateUI(UIStateUpdateService::Pairs{{"HeroSlot2HighlightShow", false}});
    EXPECT_FALSE(highlight.IsActive());
    heroSelect.SlotSelected(1);
    EXPECT_TRUE(presses.empty());

    Flag("HeroSlot2HighlightShow", true);
    tutorial->UpdateUI(UIStateUpdateService::Pairs{{"HeroSlot2HighlightShow", true}});
    // Applied twice, so the slot is awaited twice, and pressed twice below. One report must come
    // of it all.
    tutorial->UpdateUI(UIStateUpdateService::Pairs{{"HeroSlot2HighlightShow", true}});
    EXPECT_TRUE(highlight.IsActive());
    heroSelect.SlotSelected(1);
    heroSelect.SlotSelected(1);
    EXPECT_EQ(presses, (std::vector<std::string>{"hero-slot"}));
    EXPECT_FALSE(IsSet("HeroSlot2HighlightShow"));
    // The press passes the lesson on: it clears its own flag, then sets and lights the one for the
    // slide.
    EXPECT_TRUE(IsSet("SlideButtonHighlightShow"));
    EXPECT_TRUE(Under(Node("SlideButton"), "HighlightSlideButton").IsActive());
    PlayerControlWrapper::Shared().SlidePressed();
    EXPECT_FALSE(IsSet("SlideButtonHighlightShow"));
    EXPECT_FALSE(Under(Node("SlideButton"), "HighlightSlideButton").IsActive());

    // The party set-up: the menu button, the team entry, then the party window's controls one by one.
    presses.clear();
    // The list was emptied just before, so the expectations from here on name only the presses of
    // the party set-up.
    tutorial->UpdateUI(UIStateUpdateService::Pairs{{"MainMenuButtonHighlightShow", true}});
    MainMenuUI* opened = nullptr;
    // The event hands over the menu that the tap opens. Keeping its address gives the test the
    // very window whose team entry should be lit.
    Part<MainButtonsUI>(WorldScreenTypes::MainButtons)
        .MainMenuButtonClicked.Add([&opened](MainButtonsUI&, MainMenuUI& menu) { opened = &menu; });
    Tap("MainMenuButton");
    StepSeconds(0.5f);
    EXPECT_EQ(presses, (std::vector<std::string>{"main-menu"}));
    ASSERT_NE(opened, nullptr);
    MainMenuUI& menu = *opened;
    // Nothing in this test asks for this light; it follows from pressing the menu button while
    // that was awaited.
    EXPECT_TRUE(Under(menu.GetSceneObject(), "CreateTeamHighlight").IsActive());
    const auto folder = Application::BakedContentRoot().parent_path() / "screenshots";
    Graphics::Instance().Screenshot().SavePng(folder / "Tutorial_TeamEntry.png");
    EXPECT_FALSE(
        Under(Part<MainButtonsUI>(WorldScreenTypes::MainButtons).GetSceneObject(), "MainMenuButtonHighlight")
            .IsActive());
    menu.CreateTeamButtonClicked(menu);
    EXPECT_FALSE(Under(menu.GetSceneObject(), "CreateTeamHighlight").IsActive());
    // The party window itself is not opened. Its tutorial events are raised directly, in the order
    // in which the guide leads through the controls.
    auto& party = CreatePartyTutorialEvents::Instance();
    party.AddHeroButton3Clicked();
    party.AddButtonClicked();
    party.AirDashClicked();
    party.Consumable1Clicked();
    party.BackButtonClicked();
    // A second press on the back button, which must add nothing: the list below ends with a single
    // "back-button".
    party.BackButtonClicked();
    EXPECT_EQ(presses, (std::vector<std::string>{"main-menu", "team-button", "add-hero", "add-button",
                                                 "air-dash-button", "consumable-button", "back-button"}));
}

} // namespace
} // namespace Saltwake::World
