/*
 * Builds the world that the HUD tests run in and takes it down again. StartHud goes from player
 * data through services, preloaded prefabs and the level to the section, the canvases and the
 * party; OpenWorldScreen adds the full screen on top and needs the canvas that StartHud spawned.
 * The remaining helpers move the hero, search the object tree, switch the language and take
 * pictures. UI manager, links, canvases and sections are shared between tests, so the destructor
 * has to clear each of them.
 */
#include "tests/World/HudObjects/HudObjectsTest.h"

#include "Engine/Platform/Window.h"
#include "Engine/Render/Graphics.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/GUI/CanvasHelper.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Services/Communication/CommunicationService.h"
#include "Shell/Game/Services/Communication/Providers/MockCommunicationProvider.h"
#include "Shell/Game/Services/View/ViewSynchronizationService.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "Shell/Game/ViewDescriptions/TriggerViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/Section/WorldExtensions.h"
#include "World/Game.World/Section/WorldSetup.h"
#include "World/Game.World/UI/Hud/HudLinks.h"
#include "World/Game.World/UI/Hud/HudWidgets.h"
#include "World/Game.World/WorldSection.h"
#include "tests/Shell/Support/TestSection.h"

namespace Saltwake::World {

HudObjectsTest::~HudObjectsTest() {
    // The main buttons exist only once a world screen has been created, so their presence decides
    // whether there is one to close. This has to be asked before DropAllUI empties the manager.
    if (UIManager::Instance().GetScreenUIObject<IUIObject>(WorldScreenTypes::MainButtons))
        WorldExtensions::Instance().ClosingMainScreen();
    UIManager::Instance().DropAllUI();
    HudLinks::Instance() = {};
    for (const std::string_view canvas : {WorldSection::WorldCanvas, WorldSection::FlyingDamageCanvas})
        CanvasHelper::Remove(canvas);
    // _section is set only in StartHud, so a fixture that never got that far removes no section.
    if (std::exchange(_section, nullptr)) ActiveSections::RemoveSection(SectionName::World);
}

void HudObjectsTest::StartHud(std::string_view dataPatch, std::string_view statePatch) {
    StartPlayer(dataPatch, statePatch);
    ViewBag::Bind<TriggerDescription, TriggerViewDescription>();
    const auto services = Locator::Get(WorldSetup::Container);
    services->Register(New<ViewSynchronizationService>());
    services->Register(New<CommunicationService>("hud", New<MockCommunicationProvider>()));
    // Prefabs and atlases are loaded ahead of the level and the widgets, so that Open can make a
    // part without waiting for its content.
    for (const std::string& address : UIRegistry::PrefabPaths("Game.World")) Preload(address);
    for (const std::string_view address : {"UIAtlases/UIAtlas0", "UIAtlases/Portraits", "VFX/IOParticles"})
        Preload(address);
    StartLevel();

    const auto section = New<TestSection>();
    section->SetInitialized(true);
    ActiveSections::AddSection(SectionName::World, *section);
    _section = section;

    _worldCanvas = Spawn(R"({"name": "WorldCanvas", "use": "UI/Kit#Canvas"})");
    _flyingCanvas = Spawn(R"({"name": "FlyingDamageCanvas", "use": "UI/Kit#Canvas"})");
    CanvasHelper::Add(WorldSection::WorldCanvas);
    CanvasHelper::Add(WorldSection::FlyingDamageCanvas);
    // The helper is handed names and not the spawned objects; the destructor takes the same two
    // names out again.
    CanvasHelper::SetCurrentCanvas(WorldSection::WorldCanvas);

    StartParty(Spot("Start"));
}

// Puts the view there at once, with no walk and no frame stepped. A caller that wants triggers or
// widgets to notice has to step afterwards.
void HudObjectsTest::MoveHero(Vector3 position) {
    HeroView().View()->SetPosition(position);
}

Hero& HudObjectsTest::CurrentHero() const {
    return Deref(GetPlayer().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).CurrentHero());
}

// Looks at the direct children first and then searches each child in turn, never matching the root
// itself. A deep match under an early child beats a shallower one under a later child: with A/B/X
// and C/X below the root, "X" gives A/B/X.
SceneObject& HudObjectsTest::Part(const SceneObject& root, std::string_view name) {
    for (const Ref<SceneObject>& child : root.Children()) {
        if (child->Name() == name) return *child;
    }
    for (const Ref<SceneObject>& child : root.Children()) {
        // A miss in one branch must not end the search, so its error is swallowed and the next
        // child is tried. Only the outermost error reaches the caller, and it names the root that
        // was asked for.
        try {
            return Part(*child, name);
        } catch (const KeyNotFoundError&) {
        }
    }
    throw KeyNotFoundError(fmt::format("{} has no part \"{}\"", root.Path(), name));
}

void HudObjectsTest::OpenWorldScreen() {
    RegisterHudWidgetParts();
    for (const std::string& address : UIRegistry::PrefabPaths("Game")) Preload(address);
    WorldExtensions::Instance().CreatingMainScreen(WorldCanvas());
    Step();
    // A failed ASSERT returns from this method only; the calling test carries on, so a missing
    // part can cause further failures there.
    ASSERT_NE(UIManager::Instance().GetScreenUIObject<IUIObject>(WorldScreenTypes::MainButtons), nullptr)
        << "no world screen";
    ASSERT_NE(UIManager::Instance().GetScreenUIObject<IUIObject>(WorldScreenTypes::HeroSelect), nullptr)
        << "no hero select";
    UIManager::Instance().ShowMainScreen(true);
    Step(2);
}

bool HudObjectsTest::Shows(const SceneObject& root, std::string_view text) {
    for (Text* shown : root.GetComponentsInChildren<Text>()) {
        // The whole text has to match, so a longer text that merely contains the wanted one does
        // not count.
        if (shown->GetText() == text) return true;
    }
    return false;
}

void HudObjectsTest::UseLanguage(std::string_view code) {
    Await(Locale::LoadLocale(std::string(code)));
}

void HudObjectsTest::Inspect(std::string_view name, FunctionRef<void()> arrange) {
    // The three shapes are 4:3, 16:9 and 21:9. With two languages that makes six pictures for each
    // call.
    constexpr Vector2Int Sizes[] = {{1280, 960}, {1280, 720}, {1680, 720}};
    const auto folder = Application::BakedContentRoot().parent_path() / "screenshots" / "Hud";
    std::filesystem::create_directories(folder);
    for (const std::string_view language : {"en", "ru"}) {
        UseLanguage(language);
        for (const Vector2Int& size : Sizes) {
            Deref(Window::Current()).Resize(size.x, size.y);
            // Runs after every change of language or size, six times in all, so a callback has to
            // cope with what its earlier rounds left behind. The two frames that follow let the
            // layout settle before the picture.
            arrange();
            Step(2);
            Screenshot("Hud/" + fmt::format("{}_{}x{}_{}", name, size.x, size.y, language));
            // ADD_FAILURE does not stop the loop, so one run reports the overflowing texts of
            // every size and language.
            for (const Text* text : UISystem::Instance().FindOverflowingTexts())
                ADD_FAILURE() << text->GetSceneObject().Path() << " overflows in " << language << " at "
                              << size.x << "x" << size.y;
        }
    }
    // Later steps of the same test may compare English texts or tap by position, so the language
    // and the window size are put back.
    UseLanguage("en");
    Deref(Window::Current()).Resize(1280, 720);
    Step();
}

} // namespace Saltwake::World
