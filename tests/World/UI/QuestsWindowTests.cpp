/*
 * Tests the quest journal through simulated touches: its texts, its grouping of quests, tracking
 * and giving up, its badges and its layout. A test activates quests, opens the window, taps
 * entries or category buttons, and compares the window's selection and task rows with the model
 * and the tracking service. The order of activation matters, because entries are listed by it and
 * tests address them by index. The badge fixture adds a service that saves its state and can be
 * started again, and the gallery saves pictures of the journal on several screens.
 */
#include "Engine/Input/InputSimulator.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Platform/Window.h"
#include "Engine/Render/Graphics.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UI/UISystem.h"
#include "Model/Game.Models/Associations/KillAssociation.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Triggers/CompositeTrigger.h"
#include "Runtime/SharedUtils/Services/DefaultContainer.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Services/Badges/BadgeKinds.h"
#include "Shell/Game/Services/Badges/BadgeService.h"
#include "Shell/Game/Services/Communication/CommunicationService.h"
#include "Shell/Game/Services/Communication/Providers/MockCommunicationProvider.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/Services/View/QuestTrackingService.h"
#include "Shell/Game/Utils/RichTextUtil.h"
#include "Shell/Game/Utils/StringUtil.h"
#include "Shell/Game/ViewDescriptions/TriggerViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Hud/HudLinks.h"
#include "World/Game.World/UI/Quests/Associations/QuestTaskUI.h"
#include "World/Game.World/UI/Quests/BadgeLinks.h"
#include "World/Game.World/UI/Quests/QuestBadges.h"
#include "World/Game.World/UI/Quests/QuestDescriptions.h"
#include "World/Game.World/UI/Quests/QuestTaskFactory.h"
#include "World/Game.World/UI/Quests/QuestsWindowUI.h"
#include "World/Game.World/ViewDescriptions/EnemyViewDescription.h"
#include "World/Game.World/ViewDescriptions/RarityColors.h"
#include "tests/World/Support/ScreenGallery.h"
#include "tests/World/UI/SharedWidgetsFixture.h"

#include <chrono>
#include <thread>

namespace Saltwake::World {
namespace {

/// Quests of every kind of task, active, over the shipped data; "boardSkill" is made one of the other quests.
class QuestsWindowTest : public SharedWidgetsTest {
protected:
    // Besides the two new quests, the patch gives boardSkill and boardGrade the type Other, so
    // they are listed under OtherTabs and not with the faction's quests.
    explicit QuestsWindowTest(DisplayMode display = DisplayMode::Offscreen) : SharedWidgetsTest(display) {
        // Two tasks whose text takes two names; the level text serves for that.
        dataPatch = R"({"triggers": {
            "bossHunt": {"auto": false, "assoc": {"type": "kill", "path": "enemies.deckhandElite", "st": "Boss",
                                                  "amount": 3, "textId": "Requirement_ShipUpgrade_Fail"}},
            "cabinGrade": {"assoc": {"type": "hBuilding", "path": "ship-buildings.Cabin", "grade": 0,
                                     "textId": "Requirement_ShipUpgrade_Fail"}}},
          "^triggers": {"boardSkill": {"type": "Other", "otherKey": "crew"},
                        "boardGrade": {"type": "Other", "otherKey": "crew"},
                        "bossHunt": {"::": "board"}, "cabinGrade": {"::": "board"}}})";
    }

    void SetUp() override {
        SharedWidgetsTest::SetUp();
        // Links trigger descriptions to their view descriptions before a window or a text asks for
        // one.
        ViewBag::Bind<TriggerDescription, TriggerViewDescription>();
        // The services of these tests get a container with a name of its own, so that TearDown can
        // drop them together.
        Locator::Register(New<DefaultContainer>("QuestsTest"));
        tracking = New<QuestTrackingService>(GetPlayer());
        Locator::Get("QuestsTest")->Register(tracking);
        Locator::Get("QuestsTest")
            ->Register(New<CommunicationService>("quests", New<MockCommunicationProvider>()));
    }

    void TearDown() override {
        // The UI goes first, while the services it may still use are registered.
        ui.DropAllUI();
        Locator::Unregister("QuestsTest", true);
    }

    Trigger& Quest(std::string_view key) const {
        return GetPlayer().GetChild<TriggerCollection>(BlEntityId::Triggers)[key];
    }

    /// Activates the quests in the order given.
    void Activate(std::initializer_list<std::string_view> keys) {
        // The order given becomes the order of the entries within their group. A failed assertion
        // ends this helper and not the test calling it, so the keys after it would stay inactive.
        for (std::string_view key : keys) {
            Trigger& quest = Quest(key);
            quest.Enable();
            quest.Activate();
            ASSERT_TRUE(quest.Activated()) << key;
        }
    }

    QuestsWindowUI& Open() {
        // The handle is kept in the fixture because Named and WindowView read it; they may be used
        // only after Open().
        window = ui.CreateWindow(New<QuestsWindowUI>(), true);
        StepSeconds(0.6f);
        return *window;
    }

    /// Scrolls to the object first, as a player would.
    void Tap(SceneObject& object) {
        // An entry scrolled out of sight cannot be touched, so it is brought into view, and a step
        // passes before its place is worked out.
        if (auto* scroll = object.GetComponentInParent<ScrollView>()) {
            scroll->Reveal(UIRect::Of(object));
            Step();
        }
        // The touch goes to a point on the screen and not straight to the button. An object
        // without a point to tap fails the test here, with the reason in the message.
        const auto tap = UISystem::Instance().FindTapPoint(object);
        ASSERT_TRUE(tap.Point) << object.Path() << ": " << tap.Problem;
        InputSimulator::TouchDown(0, *tap.Point);
        // The press and the release fall into different frames, so the UI sees a finger that is
        // down before it is lifted.
        Step();
        InputSimulator::TouchUp(0, *tap.Point);
        StepSeconds(0.3f);
    }

    /// The first object of that name in the window.
    SceneObject& Named(std::string_view name) const {
        // Takes the first match, so the name should be unique in the window. A name not found
        // throws and does not pass for a hidden object.
        for (UIRect* rect : window->GetSceneObject().GetComponentsInChildren<UIRect>(true))
            if (rect->GetSceneObject().Name() == name) return rect->GetSceneObject();
        throw KeyNotFoundError(std::string(name));
    }

    template <class TView>
    static TView& ViewOf(const IUIObject& object) {
        // The view must sit on the same scene object as the UI object itself; the result is
        // dereferenced without a check.
        return *object.GetSceneObject().GetComponent<TView>();
    }
    static QuestTaskUIBaseView& Row(const QuestsWindowUI& window, size_t index) {
        return ViewOf<QuestTaskUIBaseView>(*window.QuestTasks().at(index));
    }
    QuestsWindowUIView& WindowView() const { return ViewOf<QuestsWindowUIView>(*window); }
    static SceneObject& EntryButton(const QuestTabUIBase& tab, size_t index) {
        return ViewOf<QuestTaskTabUIView>(*tab.TaskTabs().at(index)).Button->GetSceneObject();
    }

    // Flattens the groups into one list in the order shown. The borders between groups are lost,
    // so a test that cares about them checks the number of tabs as well.
    static std::vector<std::string> Keys(const std::vector<Ref<QuestTabUIBase>>& tabs) {
        std::vector<std::string> keys;
        for (const auto& tab : tabs)
            for (const auto& entry : tab->TaskTabs()) keys.push_back(entry->Quest().Key());
        return keys;
    }

    static std::string Text(const Weak<Engine::Text>& text) {
        // A const handle yields a const text, while GetText is called on one that is not const.
        return const_cast<Engine::Text&>(*text).GetText();
    }

    Ref<QuestTrackingService> tracking;
    Ref<QuestsWindowUI> window;
};

TEST_F(QuestsWindowTest, TaskTextsFillInTheirNamesAndCounts) {
    Activate({"bossHunt", "cabinGrade", "Quamir_7", "boardDeckhands"});
    // The second argument asks for the short form and the last for underlining; both this helper
    // and the loop below vary them.
    const auto text = [this](std::string_view key, bool underline) {
        return QuestDescriptions::GetText(&Quest(key).GetAssociation(), false, false, underline);
    };
    // The rank first, then the named enemy: underlined, and in the colour that elites have, whatever their
    // own.
    const std::string enemy =
        ViewBag::Get<EnemyViewDescription>(Description<EnemyDescription>("enemies.deckhandElite")).Name();
    // Colouring an empty string leaves the bare markup. The part before its first '>' serves
    // further down to find the colour in a text, whatever the coloured words are.
    const std::string color = RichTextUtil::GetColorizedText("", RarityColors::Item(4).GradeTextColor);
    EXPECT_EQ(text("bossHunt", true),
              StringUtil::FormatString(
                  Locale::GetString("Requirement_ShipUpgrade_Fail"),
                  {Locale::GetString("SubType_Boss"),
                   RichTextUtil::GetColorizedText(RichTextUtil::GetRichText(enemy, {RichTextTag::Underline}),
                                                  RarityColors::Item(4).GradeTextColor)}));
    // Without underlining the tag must be gone, while the colour stays.
    EXPECT_EQ(text("bossHunt", false).find("<u>"), std::string::npos);
    EXPECT_NE(text("bossHunt", false).find(color.substr(0, color.find('>'))), std::string::npos);
    // A building goal counts its grades from one.
    EXPECT_EQ(text("cabinGrade", false).find("{"), std::string::npos);
    // The format's first placeholder begins at its seventh character. With grade 0 in the data,
    // the first six characters must be unchanged and the seventh must be "1".
    EXPECT_EQ(text("cabinGrade", false).substr(0, 7),
              Locale::GetString("Requirement_ShipUpgrade_Fail").substr(0, 6) + "1");
    // No association gives an empty text, with all three options switched on as well.
    EXPECT_EQ(QuestDescriptions::GetText(nullptr, true, true, true), "");
    for (bool isShort : {false, true}) {
        // Both the long and the short form have to come without line breaks when this third
        // argument is set.
        const std::string plain =
            QuestDescriptions::GetText(&Quest("Quamir_7").GetAssociation(), isShort, true, false);
        EXPECT_FALSE(plain.empty());
        EXPECT_EQ(plain.find("<br>"), std::string::npos) << plain;
    }

    // The kill counter stops at its target.
    CastTo<KillAssociation>(Quest("boardDeckhands").GetAssociation()).SetAmount(12);
    // Opened after the amount was set, so the row is first drawn with it.
    Open();
    Tap(Named("ReputationQuestsButtonTrigger"));
    // Index 2 because bossHunt and cabinGrade belong to the same faction and were activated
    // earlier.
    Tap(EntryButton(*window->ReputationTabs()[0], 2));
    ASSERT_EQ(window->SelectedEntry()->Quest().Key(), "boardDeckhands");
    ASSERT_EQ(window->QuestTasks().size(), 1u);
    // Twelve kills against a target of eight read as "8 / 8", and the task counts as done.
    EXPECT_EQ(Text(Row(*window, 0).Counter), "8 / 8");
    EXPECT_TRUE(Row(*window, 0).Done->IsActive());
}

TEST_F(QuestsWindowTest, GroupsQuestsByKindAndShowsEachTaskOfTheSelectedOne) {
    // The order here differs from the one shown. Quamir_3 is activated before tutorialStep9, yet
    // both tutorial steps come first, because their chapter began with tutorialStep1.
    Activate({"Quamir_3", "boardSkill", "tutorialStep9", "boardDeckhands", "Quamir_6", "boardFavour"});
    Open();
    EXPECT_EQ(window->CurrentCategory(), QuestsWindowUI::QuestCategory::All);
    // Chapter by chapter, each in the order in which its first quest began; the tutorial's first step is
    // there from the start.
    EXPECT_EQ(Keys(window->StoryTabs()),
              (std::vector<std::string>{"tutorialStep1", "tutorialStep9", "Quamir_3", "Quamir_6"}));
    EXPECT_EQ(Keys(window->ReputationTabs()), (std::vector<std::string>{"boardDeckhands", "boardFavour"}));
    EXPECT_EQ(Keys(window->OtherTabs()), (std::vector<std::string>{"boardSkill"}));
    ASSERT_TRUE(window->SelectedEntry());
    // Opening chooses the first entry of the first group without a tap.
    EXPECT_EQ(window->SelectedEntry()->Quest().Key(), "tutorialStep1");
    // A quest of two tasks.
    ASSERT_EQ(window->StoryTabs().size(), 3u);
    // Four story quests make three groups: the two tutorial steps share group 0, so Quamir_3 is
    // found in group 1 and Quamir_6 in group 2.
    Tap(EntryButton(*window->StoryTabs()[1], 0));
    EXPECT_EQ(window->SelectedEntry()->Quest().Key(), "Quamir_3");
    ASSERT_EQ(window->QuestTasks().size(), 2u);
    // The first task counts towards a number, the second does not, and its counter is hidden and
    // not left empty.
    EXPECT_NE(Text(Row(*window, 0).Counter).find(" / "), std::string::npos);
    EXPECT_FALSE(Row(*window, 1).Counter->GetSceneObject().IsActive());

    // An or-quest marks each alternative after the first.
    Tap(EntryButton(*window->StoryTabs()[2], 0));
    EXPECT_EQ(window->SelectedEntry()->Quest().Key(), "Quamir_6");
    ASSERT_EQ(window->QuestTasks().size(), 2u);
    // The divider stands before an alternative, so the first row has none.
    EXPECT_FALSE(Row(*window, 0).OrDivider->IsActive());
    EXPECT_TRUE(Row(*window, 1).OrDivider->IsActive());
    EXPECT_FALSE(Text(WindowView().QuestName).empty());

    // Another category keeps the selection only when its group stays shown.
    Tap(Named("StoryQuestsButtonTrigger"));
    // Quamir_6 is a story quest and stays in sight, so it remains chosen. The next tap hides its
    // group, and the choice passes to the first entry of the category now shown.
    EXPECT_EQ(window->SelectedEntry()->Quest().Key(), "Quamir_6");
    Tap(Named("OtherQuestsButtonTrigger"));
    EXPECT_EQ(window->SelectedEntry()->Quest().Key(), "boardSkill");
    // This quest cannot be given up, unlike the faction's quests in the tests below.
    EXPECT_FALSE(WindowView().CancelQuestButton->GetSceneObject().IsActive());
}

TEST_F(QuestsWindowTest, ThePlacesOfAQuestFollowTheLanguage) {
    Activate({"Quamir_3"});
    Open();
    // Quamir_3's group comes last, behind the tutorial's, so back() finds it.
    Tap(EntryButton(*window->StoryTabs().back(), 0));
    ASSERT_EQ(window->SelectedEntry()->Quest().Key(), "Quamir_3");
    const std::string english = Text(WindowView().LocationsText);
    ASSERT_FALSE(english.empty());
    // The language changes while the window is open. The window has to redraw the places by
    // itself, for which it gets one step.
    Await(Locale::LoadLocale("ru"));
    Step();
    const std::string russian = Text(WindowView().LocationsText);
    EXPECT_NE(russian, english);
    EXPECT_FALSE(russian.empty());
}

TEST_F(QuestsWindowTest, TracksUntracksAndGivesUpQuestsByTaps) {
    Activate({"boardDeckhands", "boardFavour", "tutorialStep9"});
    // Starts with nothing tracked, so that the button for tracking is the one shown.
    tracking->UntrackQuest(true);
    Open();
    Tap(Named("ReputationQuestsButtonTrigger"));
    // The reference is used up to the point where the quest is given up; after that the entry it
    // names is gone from the list.
    QuestTaskTabUIBase& deckhands = *window->SelectedEntry();
    ASSERT_EQ(deckhands.Quest().Key(), "boardDeckhands");

    Tap(WindowView().TrackQuestButton->GetSceneObject());
    EXPECT_EQ(tracking->GetTrackedQuest(), "boardDeckhands");
    EXPECT_TRUE(ViewOf<QuestTaskTabUIView>(deckhands).TrackerIcon->IsActive());
    // The two buttons take turns: a tracked quest offers to stop, an untracked one to start.
    EXPECT_TRUE(WindowView().UntrackQuestButton->GetSceneObject().IsActive());
    EXPECT_FALSE(WindowView().TrackQuestButton->GetSceneObject().IsActive());

    Tap(WindowView().UntrackQuestButton->GetSceneObject());
    // No tracked quest is an empty optional, not an empty string.
    EXPECT_EQ(tracking->GetTrackedQuest(), std::nullopt);
    EXPECT_FALSE(ViewOf<QuestTaskTabUIView>(deckhands).TrackerIcon->IsActive());

    // Giving up: the quest is dismissed, the next one of its faction is chosen.
    Tap(WindowView().CancelQuestButton->GetSceneObject());
    EXPECT_FALSE(Quest("boardDeckhands").Activated());
    ASSERT_TRUE(window->SelectedEntry());
    EXPECT_EQ(window->SelectedEntry()->Quest().Key(), "boardFavour");
    // The last one of the faction takes its group with it, and the empty category shows so.
    Tap(WindowView().CancelQuestButton->GetSceneObject());
    // The group is removed from the list and not just hidden, in contrast to a group that another
    // category puts out of sight.
    EXPECT_TRUE(window->ReputationTabs().empty());
    EXPECT_EQ(window->SelectedEntry(), nullptr);
    EXPECT_TRUE(WindowView().EmptyQuests->IsActive());
    // With nothing chosen there is nothing for these buttons to act on, so they must go as well.
    EXPECT_FALSE(WindowView().CancelQuestButton->GetSceneObject().IsActive());
    EXPECT_FALSE(WindowView().TrackQuestButton->GetSceneObject().IsActive());

    Tap(WindowView().CloseButton->GetSceneObject());
    EXPECT_FALSE(ui.CheckWindowExists<QuestsWindowUI>());
}

TEST_F(QuestsWindowTest, AnEmptyCategoryLeavesNothingChosenAndNothingToTapOn) {
    Activate({"boardDeckhands", "boardFavour"});
    tracking->UntrackQuest(true);
    Open();
    Tap(Named("ReputationQuestsButtonTrigger"));
    // The second entry is chosen, so that the return to the first one at the end can be told from
    // a choice that was merely kept.
    Tap(EntryButton(*window->ReputationTabs()[0], 1));
    ASSERT_EQ(window->SelectedEntry()->Quest().Key(), "boardFavour");
    ASSERT_TRUE(WindowView().CancelQuestButton->GetSceneObject().IsActive());

    // No other quests: the faction's entry goes out of sight, and with it the choice and its buttons.
    Tap(Named("OtherQuestsButtonTrigger"));
    EXPECT_EQ(window->CurrentCategory(), QuestsWindowUI::QuestCategory::Other);
    EXPECT_EQ(window->SelectedEntry(), nullptr);
    EXPECT_TRUE(WindowView().EmptyQuests->IsActive());
    EXPECT_FALSE(WindowView().QuestInfo->IsActive());
    for (const auto* button :
         {&WindowView().TrackQuestButton, &WindowView().UntrackQuestButton, &WindowView().CancelQuestButton})
        EXPECT_FALSE((*button)->GetSceneObject().IsActive()) << (*button)->GetSceneObject().Name();
    // The hidden group is still in ReputationTabs, so its entry can be asked whether its mark of
    // selection was taken off.
    EXPECT_FALSE(ViewOf<QuestTaskTabUIView>(*window->ReputationTabs()[0]->TaskTabs()[1]).Select->IsActive());

    // Back to the faction: its first quest is chosen again.
    Tap(Named("ReputationQuestsButtonTrigger"));
    ASSERT_TRUE(window->SelectedEntry());
    EXPECT_EQ(window->SelectedEntry()->Quest().Key(), "boardDeckhands");
    EXPECT_TRUE(WindowView().TrackQuestButton->GetSceneObject().IsActive());
}

/// The badge service of a loaded player, and the journal's links to it as the game makes them.
class QuestBadgesTest : public QuestsWindowTest {
protected:
    void SetUp() override {
        QuestsWindowTest::SetUp();
        // Saved badges outlast a service. Those of an earlier test would be restored by the first
        // Start(), so they are deleted before it.
        SaveDataService::DeletePrimaryKey(BadgeService::Section, BadgeService::Badges);
        // The links are registered before the service is created, so they are in place when it
        // first runs.
        RegisterBadgeLinks();
        Start();
    }

    void TearDown() override {
        ui.DropAllUI();
        // The container goes after the UI and before the reference to the service is dropped.
        Locator::Unregister("Badges", true);
        service = nullptr;
        // The links and the quest badges are held by shared instances. They are emptied here so
        // that nothing from this test's service reaches the next test.
        HudLinks& links = HudLinks::Instance();
        links.HeroBadge = links.QuestBadge = links.ShopBadge = nullptr;
        QuestBadges::Instance() = {};
        QuestsWindowTest::TearDown();
    }

    /// A new start: a new service that restores what was saved.
    void Start() {
        // On the first call from SetUp there is no service yet and this part is skipped. Later it
        // waits for saving to end, since the new service restores from what has been written.
        if (service) {
            Settle();
            Locator::Unregister("Badges", true); // as a restart drops the main container
        }
        service = New<BadgeService>(GetPlayer());
        Locator::Register(New<DefaultContainer>("Badges"));
        Locator::Get("Badges")->Register(service);
        // Create comes after registration, and one tick follows so that the badges are up to date
        // when Start() returns.
        service->Create();
        service->Tick();
    }

    // Waits in real time, as saving does not depend on the test's steps. At 1000 rounds of 5 ms it
    // gives up after about five seconds, and the checks that follow then decide.
    void Settle() const {
        for (int i = 0; i < 1000 && service->IsSaving(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    // Searches the groups of all three categories, including those that the current category
    // hides.
    QuestTaskTabUIBase& Entry(std::string_view key) const {
        for (const auto* tabs : {&window->StoryTabs(), &window->ReputationTabs(), &window->OtherTabs()}) {
            for (const auto& tab : *tabs)
                for (const auto& entry : tab->TaskTabs())
                    if (entry->Quest().Key() == key) return *entry;
        }
        throw KeyNotFoundError(std::string(key));
    }

    bool Marked(std::string_view key) const {
        return ViewOf<QuestTaskTabUIView>(Entry(key)).Notification->IsActive();
    }

    Ref<BadgeService> service;
};

TEST_F(QuestBadgesTest, AQuestsBadgeEndsWhenItsEntryIsSeenAndHoldsAfterANewStartUntilThen) {
    Activate({"boardDeckhands", "boardFavour", "boardSkill"});
    // The quests became active after the tick in Start(), so another one is needed for their
    // badges to arise.
    service->Tick();
    for (const char* key : {"boardDeckhands", "boardFavour", "boardSkill"})
        ASSERT_TRUE(QuestButtonBadge::Find(Quest(key))) << key;

    Open();
    // Opening chooses the tutorial's quest, so none of the three badges has been ended by merely
    // showing the window.
    ASSERT_EQ(window->SelectedEntry()->Quest().Key(), "tutorialStep1");
    for (const char* key : {"boardDeckhands", "boardFavour", "boardSkill"}) EXPECT_TRUE(Marked(key)) << key;
    Tap(EntryButton(*window->ReputationTabs()[0], 1));
    ASSERT_EQ(window->SelectedEntry()->Quest().Key(), "boardFavour");
    // Choosing an entry takes the mark off it and ends the badge behind it; the two checks look at
    // the view and at the model.
    EXPECT_FALSE(Marked("boardFavour"));
    EXPECT_FALSE(QuestButtonBadge::Find(Quest("boardFavour")));
    Tap(WindowView().CloseButton->GetSceneObject());
    // Lets the window finish closing before the service is replaced.
    StepSeconds(0.5f);

    // What was not seen is there again after a new start, and lights the journal until it is.
    Start();
    EXPECT_TRUE(QuestButtonBadge::Find(Quest("boardSkill")));
    EXPECT_FALSE(QuestButtonBadge::Find(Quest("boardFavour")));
    // A single unseen quest is enough to light its category and the journal's button above it.
    EXPECT_TRUE(QuestJournalButtonBadge::Get()->State());
    EXPECT_TRUE(QuestCategoryButtonBadge::Find(QuestType::Other)->State());
    Open();
    EXPECT_TRUE(Marked("boardSkill")) << "a badge kept from before marks its entry as a new one does";
    EXPECT_FALSE(Marked("boardFavour"));
    Tap(Named("OtherQuestsButtonTrigger"));
    EXPECT_EQ(window->SelectedEntry()->Quest().Key(), "boardSkill");
    EXPECT_FALSE(QuestButtonBadge::Find(Quest("boardSkill")));
    // The quest's own badge ends at once, but the category's state is brought up to date by the
    // tick.
    service->Tick();
    EXPECT_FALSE(QuestCategoryButtonBadge::Find(QuestType::Other)->State());
    // Reading before the saving has ended could still find the former entries.
    Settle();
    std::vector<std::string> saved;
    for (const SaveDataService::Entry& entry :
         SaveDataService::ReadAllKey(BadgeService::Section, BadgeService::Badges))
        saved.push_back(entry.Text);
    // Another category hid the faction's entries, which counts as seeing them: nothing is left to restore.
    EXPECT_FALSE(QuestButtonBadge::Find(Quest("boardDeckhands")));
    EXPECT_TRUE(saved.empty());
}

TEST_F(QuestsWindowTest, EveryKindOfTaskGetsItsOwnRow) {
    Activate({"boardWood", "boardRope", "boardHarvest", "boardEnchant", "boardGarden", "boardCabin",
              "boardSail", "boardLevelUp", "boardSkill", "boardGrade", "boardFavour", "boardStanding",
              "boardGrotto", "boardEastGate", "boardDeckhands"});
    for (const char* key :
         {"boardWood", "boardRope", "boardHarvest", "boardEnchant", "boardGarden", "boardCabin", "boardSail",
          "boardLevelUp", "boardSkill", "boardGrade", "boardFavour", "boardStanding", "boardGrotto",
          "boardEastGate", "boardDeckhands"}) {
        // A row is made straight from the factory, without a window, so this part checks the
        // choice of its class alone.
        Ref<QuestTaskUIBase> row = QuestTaskFactory::CreateQuestTask(Quest(key), true);
        // The cast gives null for any class but NoneQuestTaskUI and those derived from it, so null
        // means that the factory had a row for this kind.
        EXPECT_EQ(dynamic_cast<NoneQuestTaskUI*>(row.Get()), nullptr) << key;
    }
    // The counterpart: a quest without such a task does get the fallback, which shows that the
    // cast above can tell the two apart.
    EXPECT_NE(
        dynamic_cast<NoneQuestTaskUI*>(QuestTaskFactory::CreateQuestTask(Quest("tutorialStep1"), true).Get()),
        nullptr);

    // Each, chosen in the journal, tells its task, and counts where its kind does.
    const std::pair<std::string_view, bool> counts[] = {
        {"boardWood", true},      {"boardRope", true},     {"boardHarvest", true},   {"boardGarden", false},
        {"boardCabin", false},    {"boardSail", false},    {"boardLevelUp", false},  {"boardSkill", false},
        {"boardGrade", false},    {"boardFavour", true},   {"boardStanding", false}, {"boardGrotto", false},
        {"boardEastGate", false}, {"boardDeckhands", true}};
    // The window opens on the category All, so entries of both the faction and the other quests
    // can be tapped without changing category.
    Open();
    for (const auto& [key, counted] : counts) {
        // Adds the quest's key to the messages of failures in this round.
        SCOPED_TRACE(key);
        // Notes the group and the index inside it, since the position of an entry depends on its
        // type and on the order of activation.
        const QuestTabUIBase* found = nullptr;
        size_t index = 0;
        for (const auto* tabs : {&window->ReputationTabs(), &window->OtherTabs()})
            for (const auto& tab : *tabs)
                for (size_t i = 0; i < tab->TaskTabs().size(); ++i)
                    if (tab->TaskTabs()[i]->Quest().Key() == key) {
                        found = tab.Get();
                        index = i;
                    }
        ASSERT_NE(found, nullptr);
        Tap(EntryButton(*found, index));
        ASSERT_EQ(window->SelectedEntry()->Quest().Key(), key);
        ASSERT_EQ(window->QuestTasks().size(), 1u);
        const std::string task = Text(Row(*window, 0).Text);
        EXPECT_FALSE(task.empty());
        // A brace left in the text would be a placeholder that nobody filled in.
        EXPECT_EQ(task.find('{'), std::string::npos) << task;
        EXPECT_EQ(task.find("<br>"), std::string::npos) << task;
        // The counter must be shown for the kinds that count and hidden for the others, so both
        // values in the table are checked.
        EXPECT_EQ(Row(*window, 0).Counter->GetSceneObject().IsActive(), counted);
        if (counted) EXPECT_NE(Text(Row(*window, 0).Counter).find(" / "), std::string::npos);
    }
}

/// A quest's entry is drawn 52 px high, 4 px from the next, and takes presses halfway into the gaps and no
/// further, so that a finger has 56 px on each; the group's header above them keeps all of its own.
TEST_F(QuestsWindowTest, AFingerHas56PxOnEachQuestsEntryAndTheGroupsHeaderKeepsItsOwn) {
    Activate({"boardDeckhands", "boardRope", "boardEnchant"});
    Open();
    const QuestTabUIBase& board = *window->ReputationTabs().at(0);
    // With three entries there is one that has a neighbour on both sides, besides the first and
    // the last.
    ASSERT_EQ(board.TaskTabs().size(), 3u);
    for (size_t index = 0; index < board.TaskTabs().size(); ++index) {
        SceneObject& entry = EntryButton(board, index);
        EXPECT_EQ(UIRect::Find(entry)->WorldBounds().Height(), 52) << index;
        // 52 px drawn, plus 2 px of the gap above and 2 px of the gap below, make 56.
        EXPECT_EQ(PressableSize(entry).y, 56) << index;
    }
    SceneObject& header = *board.GetSceneObject().Find("Button");
    // The first entry reaches upwards too, so the header is measured to show that it loses nothing
    // to it.
    EXPECT_EQ(PressableSize(header).y, UIRect::Find(header)->WorldBounds().Height());
}

/// The quest log in both languages and three shapes of screen, left in the build folder's "screenshots".
class QuestsWindowGallery : public QuestsWindowTest, public testing::WithParamInterface<Showing> {
protected:
    void SetUp() override {
        // The screen gets its size before the UI is set up, so the layout starts out on it.
        ResizeScreen(GetParam());
        QuestsWindowTest::SetUp();
        Await(Locale::LoadLocale(GetParam().Language));
    }

    void Inspect(std::string_view page) {
        // Lets the tapped state come to rest before it is drawn and measured.
        StepSeconds(0.5f);
        SaveGalleryPicture("Quests", page, GetParam());
        // Unlike the party gallery, this measures the window alone and not the whole canvas.
        ExpectFitsTheScreen(page, GetParam(), window->GetSceneObject());
    }
};

TEST_P(QuestsWindowGallery, ShowsTheQuestLog) {
    Activate({"Quamir_3", "Quamir_6", "boardDeckhands", "boardRope", "boardSkill", "boardEnchant"});
    // One quest is tracked, so the pictures include an entry and buttons in that state.
    tracking->TrackQuest(Quest("boardDeckhands"), true);
    Open();
    Inspect("All");
    Tap(EntryButton(*window->ReputationTabs()[0], 0));
    Inspect("Faction");
    Tap(Named("OtherQuestsButtonTrigger"));
    Inspect("Other");
    // The loop gives up the chosen quest, whereupon the next one is chosen. With boardDeckhands,
    // boardRope and boardEnchant it takes three taps; the last removes the group and ends the
    // loop.
    Tap(Named("ReputationQuestsButtonTrigger"));
    while (!window->ReputationTabs().empty()) Tap(WindowView().CancelQuestButton->GetSceneObject());
    Tap(Named("ReputationQuestsButtonTrigger"));
    Inspect("Empty");
}

// One test for each showing in the list, with ShowingName supplying the suffix of its name.
INSTANTIATE_TEST_SUITE_P(Screens, QuestsWindowGallery, testing::ValuesIn(TallAndWideShowings()), ShowingName);

} // namespace
} // namespace Saltwake::World
