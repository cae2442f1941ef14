/*
 * Follows newly joined heroes from joining to the closed greeting window, and checks the lesson
 * overlays as well. Enabling a hero adds its path to the greeting service; a finished dialog or a
 * direct TryShow then opens one overlay for the collected heroes, and closing it empties the set.
 * Lessons are created straight on the canvas without that service. The gallery at the end walks
 * through the greeting and the lessons once per language, saving pictures and reporting texts that
 * overflow.
 */
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Render/Graphics.h"
#include "Engine/UI/UISystem.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Localization/Locale.h"
#include "World/Game.World/UI/Character/CharacterWindowUI.h"
#include "World/Game.World/UI/Hud/HudLinks.h"
#include "World/Game.World/UI/Modals/ModalWindows.h"
#include "World/Game.World/UI/Party/NewHeroOverlayUI.h"
#include "World/Game.World/UI/Services/NewHeroOverlayService.h"
#include "World/Game.World/UI/Shop/ShopWindowUI.h"
#include "tests/Support/LogCapture.h"
#include "tests/World/UI/PartyWindowFixture.h"

namespace Saltwake::World {
namespace {

class NewHeroes : public PartyWindowTest {
protected:
    explicit NewHeroes(DisplayMode display = DisplayMode::None) : PartyWindowTest(display) {}

    void SetUp() override {
        PartyWindowTest::SetUp();
        _greeting = New<NewHeroOverlayService>();
        // The service has to be in place before a test calls Join, because it gathers heroes as
        // they are enabled.
        Locator::Get(WorldSetup::Container)->Register(_greeting);
    }
    void TearDown() override {
        PartyWindowTest::TearDown();
        // The fixture's own reference keeps the service alive through the base tear-down, so there
        // is still an object to destroy here.
        _greeting->Destroy();
    }

    void Join(std::initializer_list<std::string_view> heroes) {
        for (std::string_view key : heroes) HeroOf(key).Enable(Bag());
    }
    void EndDialog() {
        GEvent::Call(HudLinks::DialogFinish());
        // An overlay brought up by the event gets these steps to appear before a test looks for
        // it.
        Step(3);
    }
    // Returns the first open window of the overlay's type, or null when there is none, which is
    // how the tests tell that no greeting is showing.
    NewHeroOverlayUI* Overlay() const {
        for (const Ref<WindowInfo>& entry : ui.Windows()) {
            if (auto* overlay = As<NewHeroOverlayUI>(entry->Window.Get())) return overlay;
        }
        return nullptr;
    }
    static bool Plays(const NewHeroCardUI& card, std::string_view clip) {
        return Deref(Node(card, "Body").GetComponent<ClipPlayer>()).IsPlaying(clip);
    }

    Ref<NewHeroOverlayService> _greeting;
};

TEST_F(NewHeroes, EachJoinedHeroIsGreetedOnceWhenADialogEnds) {
    // With nobody newly joined, the end of a dialog opens nothing.
    EndDialog();
    EXPECT_EQ(Overlay(), nullptr);

    Join({"archer", "mage"});
    // Enabling the archer again must not add a second entry: two paths here, and two heroes
    // presented below.
    HeroOf("archer").Enable(Bag());
    EXPECT_EQ(_greeting->GetHeroPaths(), (std::set<std::string>{"heroes.archer", "heroes.mage"}));
    EndDialog();
    NewHeroOverlayUI* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->Presented().size(), 2u);
    // A dialog that ends meanwhile adds no second greeting.
    EndDialog();
    EXPECT_EQ(ui.Windows().size(), 1u);

    // Closing is what marks the heroes as greeted, so the next dialog's end finds an empty set and
    // opens nothing.
    ui.CloseWindowImmediately<NewHeroOverlayUI>();
    EXPECT_TRUE(_greeting->GetHeroPaths().empty());
    EndDialog();
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(NewHeroes, OneHeroIsShownAloneAndTheControlsComeWithItsAppearance) {
    Join({"archer"});
    ASSERT_TRUE(_greeting->TryShow(true));
    Step(2);
    NewHeroOverlayUI& overlay = Deref(Overlay());
    ASSERT_EQ(overlay.Cards().size(), 1u);
    const NewHeroCardUI& card = *overlay.Cards()[0];
    EXPECT_TRUE(card.IsSelected());
    EXPECT_TRUE(Plays(card, NewHeroCardUI::OpenNewHeroAppearSelected));
    EXPECT_EQ(overlay.SelectedHero(), &HeroOf("archer"));
    EXPECT_EQ(overlay.SkillRow().Widgets().size(), 4u);
    // These checks must come soon after opening: the controls are still hidden while the card
    // appears, and are looked for again 1.2 seconds later.
    EXPECT_FALSE(Shown(overlay, "CloseButton"));
    EXPECT_FALSE(Shown(overlay, "SkillButtonsPanel"));

    StepSeconds(1.2f);
    EXPECT_TRUE(Shown(overlay, "CloseButton"));
    EXPECT_TRUE(Shown(overlay, "SkillButtonsPanel"));
    // One hero fills a single page, so there is nothing to turn to and the paging controls stay
    // hidden even now.
    EXPECT_FALSE(Shown(overlay, "NextButton"));
    EXPECT_FALSE(Shown(overlay, "NavigationContainer"));
    Tap(overlay, "CloseButton");
    // Tapping the button closes the window over time, unlike CloseWindowImmediately, so the
    // overlay is looked for only after the wait.
    StepSeconds(0.5f);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_TRUE(_greeting->GetHeroPaths().empty());
}

// Four heroes at three to a page make two pages, of 3 and 1 cards. The chosen card is index 1 of
// three, and index 0 where a card stands alone.
TEST_F(NewHeroes, FourHeroesGoThreeToAPageWithTheMiddleOneChosen) {
    Join({"archer", "mage", "samurai", "tinker"});
    ASSERT_TRUE(_greeting->TryShow(true));
    Step(2);
    NewHeroOverlayUI& overlay = Deref(Overlay());
    ASSERT_EQ(overlay.Cards().size(), 3u);
    EXPECT_EQ(overlay.SetsCount(), 2);
    EXPECT_TRUE(overlay.Cards()[1]->IsSelected());
    EXPECT_TRUE(Plays(*overlay.Cards()[0], NewHeroCardUI::OpenNewHeroAppear));
    EXPECT_TRUE(Plays(*overlay.Cards()[1], NewHeroCardUI::OpenNewHeroAppearSelected));
    StepSeconds(1.2f);
    EXPECT_TRUE(Shown(overlay, "NextButton"));
    // The navigation row holds one child per page, here two.
    EXPECT_EQ(Node(overlay, "NavigationContainer").Children().size(), 2u);

    // Choosing another card moves the choice and the skills to it.
    Tap(Node(*overlay.Cards()[2], "Body/EventTrigger"));
    EXPECT_TRUE(overlay.Cards()[2]->IsSelected());
    EXPECT_FALSE(overlay.Cards()[1]->IsSelected());
    // Addresses are compared, so the overlay must point at the card's own hero and not at an equal
    // copy.
    EXPECT_EQ(overlay.SelectedHero(), &overlay.Cards()[2]->GetHero());

    // Paging wraps round: going back from page 0 lands on page 1, the last, and going forward from
    // there returns to page 0.
    Tap(overlay, "PrevButton");
    EXPECT_EQ(overlay.CurrentSet(), 1);
    ASSERT_EQ(overlay.Cards().size(), 1u);
    EXPECT_TRUE(overlay.Cards()[0]->IsSelected());
    // The appearance clip belongs to the opening; a card reached by turning the page is selected
    // without playing it.
    EXPECT_FALSE(Plays(*overlay.Cards()[0], NewHeroCardUI::OpenNewHeroAppearSelected));
    Tap(overlay, "NextButton");
    EXPECT_EQ(overlay.CurrentSet(), 0);
    EXPECT_EQ(overlay.Cards().size(), 3u);
}

class Lessons : public PartyWindowTest {};

TEST_F(Lessons, ApprovingClosesALessonAndTheDeathLessonLeadsOn) {
    auto lesson = ui.CreateUiObject(New<GachaTutorialOverlay>(), canvas.Get());
    Step(2);
    Tap(*lesson, "Box/Buttons/ApproveButton");
    StepSeconds(0.5f);
    // The held reference keeps the object readable after it has closed, so Alive can still be
    // asked.
    EXPECT_FALSE(lesson->Alive());

    auto death = ui.CreateUiObject(New<DeathTutorialOverlay>(), canvas.Get());
    Step(2);
    Tap(*death, "Box/Buttons/Extra/CharactersButton");
    StepSeconds(0.5f);
    EXPECT_FALSE(death->Alive());
    EXPECT_TRUE(ui.CheckWindowExists<CharacterWindowUI>());
    ui.CloseWindowImmediately<CharacterWindowUI>();
}

/// A lesson after a fall fades as it closes: a second tap of the button that led on, while it fades, opens
/// nothing more.
TEST_F(Lessons, ASecondTapOfTheDeathLessonWhileItClosesLeadsNowhereElse) {
    LogCapture log;
    for (const std::string_view button : {"CharactersButton", "GachaButton"}) {
        SCOPED_TRACE(button);
        auto death = ui.CreateUiObject(New<DeathTutorialOverlay>(), canvas.Get());
        Step(2);
        SceneObject& lead = Node(*death, fmt::format("Box/Buttons/Extra/{}", button));
        // The same button is tapped twice without looking it up again. The assertion between the
        // taps makes sure that the overlay is still there, so that the second tap really meets a
        // closing lesson and the reference to the button still holds.
        Tap(lead, 0);
        ASSERT_TRUE(death->Alive()) << "it fades first";
        Tap(lead, 0);
        StepSeconds(0.5f);
        EXPECT_FALSE(death->Alive());
        // One window is what the first tap opened; a second tap that also led on would make the
        // count 2.
        EXPECT_EQ(ui.Windows().size(), 1u);
        EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{});
        // The window opened in this round has to go, or the next button's round would count it
        // too.
        ui.CloseAllWindows(true);
        Step(2);
    }
}

/// The greeting and every lesson in both languages; every text fits, and the pictures stay for a person.
class GreetingGallery : public NewHeroes, public testing::WithParamInterface<const char*> {
protected:
    GreetingGallery() : NewHeroes(DisplayMode::Offscreen) {}

    void SetUp() override {
        NewHeroes::SetUp();
        // The language is loaded before a test opens a window, so the greeting and the lessons are
        // built with its texts.
        Await(Locale::LoadLocale(GetParam()));
    }

    void Inspect(std::string_view page) {
        // The same wait after which the greeting's controls are shown in the tests above, so the
        // picture and the text check include them.
        StepSeconds(1.2f);
        const auto folder = Application::BakedContentRoot().parent_path() / "screenshots";
        std::filesystem::create_directories(folder);
        Graphics::Instance().Screenshot().SavePng(folder /
                                                  fmt::format("Greeting_{}_{}.png", page, GetParam()));
        // Overflows are added as failures that do not stop the test, so one run reports them for
        // every page it visits.
        for (const Text* text : UISystem::Instance().FindOverflowingTexts())
            ADD_FAILURE() << page << ": " << text->GetSceneObject().Path() << " overflows with "
                          << const_cast<Text*>(text)->GetText();
    }

    template <class T>
    void Lesson(std::string_view page) {
        // Creates one lesson, inspects it, and only then measures its buttons, when the appearance
        // has had its time.
        auto lesson = ui.CreateUiObject(New<T>(), canvas.Get());
        Inspect(page);
        // One button or three, the buttons stand in the middle of their page.
        const Bounds approve = UIRect::Find(Node(*lesson, "Box/Buttons/ApproveButton"))->WorldBounds();
        // The row is measured from the leftmost visible button to the right edge of the approve
        // button, which therefore has to stand last. If the row ran from 0 to 100, its middle
        // would be 50, and the box's centre must lie within 1 of that. Hidden extra buttons are
        // skipped, as they would shift the left edge.
        float left = approve.min.x;
        for (const Ref<SceneObject>& button : Node(*lesson, "Box/Buttons/Extra").Children())
            if (button->IsActiveInHierarchy())
                left = std::min(left, UIRect::Find(*button)->WorldBounds().min.x);
        EXPECT_NEAR((left + approve.max.x) / 2, UIRect::Find(Node(*lesson, "Box"))->WorldBounds().Center().x,
                    1)
            << page;
        // The lesson is removed before the next one, so that its texts do not turn up in the next
        // page's check.
        ui.CloseUiObject(lesson.Get(), true);
    }
};

TEST_P(GreetingGallery, TheGreetingAndTheLessonsFitTheirTexts) {
    Join({"archer", "mage", "samurai", "tinker"});
    _greeting->TryShow(true);
    Inspect("NewHeroes");
    NewHeroOverlayUI& overlay = Deref(Overlay());
    Tap(overlay, "SkillButtonsPanel/Places/Place1/Button");
    Inspect("NewHeroesSkill");
    Tap(overlay, "TransparentAreaButton");
    // Going back from the first page wraps to the last, which shows the layout of a single card.
    Tap(overlay, "PrevButton");
    Inspect("NewHeroesLastPage");
    ui.CloseWindowImmediately<NewHeroOverlayUI>();

    Lesson<DeathTutorialOverlay>("Death");
    Lesson<DesintegrationTutorialOverlay>("Desintegration");
    Lesson<GachaTutorialOverlay>("Gacha");
    Lesson<PortalTutorialOverlay>("Portal");
    Lesson<QuickSlotsTutorialOverlay>("QuickSlots");
    Lesson<QuickSlotsUpgradeTutorialOverlay>("QuickSlotsUpgrade");
}

// The parameter is both the locale to load and the end of the picture's name, so the two runs do
// not overwrite each other's files.
INSTANTIATE_TEST_SUITE_P(Languages, GreetingGallery, testing::Values("en", "ru"));

} // namespace
} // namespace Saltwake::World
