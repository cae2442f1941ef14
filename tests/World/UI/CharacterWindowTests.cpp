#include "Engine/Input/InputSimulator.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Platform/Window.h"
#include "Engine/Render/Graphics.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/UseItem.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Services/Communication/CommunicationService.h"
#include "Shell/Game/Services/Communication/Providers/MockCommunicationProvider.h"
#include "Shell/Game/Services/View/ViewSynchronizationService.h"
#include "World/Game.World/Section/WorldSetup.h"
#include "World/Game.World/UI/Character/CharacterWindowUI.h"
#include "World/Game.World/UI/Character/EquipmentWindowUI.h"
#include "World/Game.World/UI/Character/HeroUpgradeUI.h"
#include "World/Game.World/UI/Character/MoreHeroInfoUI.h"
#include "World/Game.World/UI/Shared/HeroSlotUI.h"
#include "World/Game.World/UI/Shared/ItemsUI.h"
#include "World/Game.World/Utils/GetResourcesUtil.h"
#include "tests/World/UI/SharedWidgetsFixture.h"

namespace Saltwake::World {
namespace {

/// Answers every batch "ok" and keeps the ids of the commands, in order.
class RecordingProvider final : public ICommunicationProvider {
public:
    bool Mock() const override { return false; }
    Ref<IRequestFuture> SendRequest(const std::string&, const ICommand&, Delegate<bool()>) override {
        return New<MockRequestFuture>("ok");
    }
    Ref<IRequestFuture> SendCommands(const std::string&,
                                     const std::vector<Ref<ICommand>>& commands) override {
        for (const Ref<ICommand>& command : commands) Sent.push_back(command->Serialize());
        return New<MockRequestFuture>("ok");
    }

    std::vector<Json> Sent;
};

class CharacterWindowTest : public SharedWidgetsTest {
protected:
    explicit CharacterWindowTest(DisplayMode display = DisplayMode::None) : SharedWidgetsTest(display) {}

    void SetUp() override {
        SharedWidgetsTest::SetUp();
        for (const std::string& address : GetResourcesUtil::GetFullBodyCharactersResources())
            Preload(address);
        Preload("CharacterView");
        const auto services = Locator::Get(WorldSetup::Container);
        services->Register(New<ViewSynchronizationService>());
        _provider = New<RecordingProvider>();
        _service = New<CommunicationService>("character", _provider);
        _service->Attach(GetPlayer());
        services->Register(_service);
    }

    void TearDown() override { ui.DropAllUI(); }

    CharacterWindowUI& Open() {
        auto window = ui.CreateWindow(New<CharacterWindowUI>(), true, true);
        Step(3);
        return *window;
    }

    /// The ids of the commands queued since the last call.
    std::vector<std::string> Commands() {
        _service->Flush();
        Step();
        std::vector<std::string> ids;
        for (const Json& command : _provider->Sent) ids.push_back(command["id"].AsString());
        _provider->Sent.clear();
        return ids;
    }

    /// A node of a window's template, by its path below the root.
    static SceneObject& Node(const IUIObject& owner, std::string_view path) {
        SceneObject* node = owner.GetSceneObject().Find(path);
        if (!node) throw InvalidOperationError(fmt::format("no node {}", path));
        return *node;
    }
    static std::string TextOf(const IUIObject& owner, std::string_view path) {
        return Deref(Node(owner, path).GetComponent<Engine::Text>()).GetText();
    }

    void Tap(SceneObject& object) {
        const UISystem::TapPoint tap = UISystem::Instance().FindTapPoint(object);
        ASSERT_TRUE(tap.Point) << object.Path() << ": " << tap.Problem;
        InputSimulator::MouseMove(*tap.Point);
        InputSimulator::MouseDown(*tap.Point);
        Step();
        InputSimulator::MouseUp(*tap.Point);
        Step(2);
    }
    void Tap(Component& component) { Tap(component.GetSceneObject()); }

    Hero& HeroOf(std::string_view key) const {
        return Context().GetChild<HeroCollection>(BlEntityId::Heroes).Item(key);
    }
    int Gold() const {
        return Context().GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources)["gold"].GetAmount();
    }
    void SetGold(int amount) const {
        SimpleResource& gold =
            Context().GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources)["gold"];
        gold.Change(amount - gold.GetAmount());
    }

    Ref<RecordingProvider> _provider;
    Ref<CommunicationService> _service;
};

TEST_F(CharacterWindowTest, ListsTheReceivedHeroesWithTheControlledOneOnDisplay) {
    CharacterWindowUI& window = Open();
    Hero* controlled = Context().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).CurrentHero();
    ASSERT_NE(controlled, nullptr);
    EXPECT_EQ(&window.CurrentHero(), controlled);
    for (const auto& [hero, card] : window.HeroSlots()) EXPECT_EQ(hero->ReadyStatus(), Hero::StatusReady);
    EXPECT_EQ(window.ItemSlotWidgets().size(), 6u);
    EXPECT_EQ(TextOf(window, "Frame/Body/Main/Info/Level/LevelCurrent"),
              std::to_string(controlled->Level() + 1));
    EXPECT_EQ(TextOf(window, "Frame/Body/Main/Info/Level/LevelMax"),
              "/" + std::to_string(controlled->LevelCap() + 1));
}

} // namespace
} // namespace Saltwake::World

namespace Saltwake::World {
namespace {

struct Showing {
    int Width;
    int Height;
    const char* Language;
};

std::string NameOf(const Showing& showing) {
    return fmt::format("{}x{}_{}", showing.Width, showing.Height, showing.Language);
}

/// Opens the hero screen and each of its panels in both languages and three shapes of screen, checks that
/// every text fits and nothing leaves the screen, and leaves the pictures for a person to look at.
class CharacterWindowGallery : public CharacterWindowTest, public testing::WithParamInterface<Showing> {
protected:
    CharacterWindowGallery() : CharacterWindowTest(DisplayMode::Offscreen) {}

    void SetUp() override {
        if (Window* window = Window::Current()) window->Resize(GetParam().Width, GetParam().Height);
        else Screen::SetSize(GetParam().Width, GetParam().Height);
        CharacterWindowTest::SetUp();
        Await(Locale::LoadLocale(GetParam().Language));
    }

    void Inspect(std::string_view page) {
        StepSeconds(0.6f);
        const auto folder = Application::BakedContentRoot().parent_path() / "screenshots";
        std::filesystem::create_directories(folder);
        Graphics::Instance().Screenshot().SavePng(
            folder / fmt::format("Character_{}_{}.png", page, NameOf(GetParam())));
        for (const Text* text : UISystem::Instance().FindOverflowingTexts())
            ADD_FAILURE() << page << ": " << text->GetSceneObject().Path() << " overflows with "
                          << const_cast<Text*>(text)->GetText();
        const Bounds screen{{}, {GetParam().Width, GetParam().Height}};
        for (const UIRect* rect : canvas->GetComponentsInChildren<UIRect>()) {
            const SceneObject& object = rect->GetSceneObject();
            if (!object.IsActiveInHierarchy()) continue;
            const Bounds area = rect->WorldBounds();
            const bool isShown = screen.Contains(area.min + 0.5f) && screen.Contains(area.max - 0.5f);
            EXPECT_TRUE(isShown || object.GetComponentInParent<Mask>())
                << page << ": " << object.Path() << " leaves the screen";
        }
    }
};

TEST_P(CharacterWindowGallery, EveryPanelFitsTheScreenAndItsTextsFitTheirPlaces) {
    CharacterWindowUI& window = Open();
    Inspect("Heroes");

    Tap(Node(window, "Frame/Body/Main/Info/EquipItemsContainer/ChestSlot/SlotButton"));
    Inspect("Equipment");
    Tap(Node(window, "Frame/Body/EquipWindowRoot/Picker/Details/Buttons/BackButton"));

    Tap(Node(window, "Frame/Body/Main/Info/NameRow/MoreInfoButton"));
    Inspect("MoreInfo");
    Tap(Node(window, "Frame/MoreHeroInfoOverlay/Box/BackButton"));

    SetGold(100000);
    Tap(Node(window, "Frame/Body/Main/Info/Buttons/LevelUpButton"));
    Inspect("LevelUp");
}

INSTANTIATE_TEST_SUITE_P(Screens, CharacterWindowGallery,
                         testing::Values(Showing{1280, 720, "en"}, Showing{1280, 720, "ru"},
                                         Showing{1280, 960, "en"}, Showing{1280, 960, "ru"},
                                         Showing{1680, 720, "en"}, Showing{1680, 720, "ru"}),
                         [](const auto& info) { return NameOf(info.param); });

} // namespace
} // namespace Saltwake::World
