/*
 * Builds the HUD over a test level and takes it down again. StartHud puts the services and prefabs
 * in place, makes a canvas current, lets WorldExtensions create the main screen on it and then
 * shows it if asked. The lookup helpers read the state that this leaves in the UI manager and the
 * scene, so they need StartHud to have run.
 */
#include "tests/World/Hud/HudTest.h"

#include "Engine/Input/InputSimulator.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/GUI/CanvasHelper.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Services/Communication/CommunicationService.h"
#include "Shell/Game/Services/Communication/Providers/MockCommunicationProvider.h"
#include "Shell/Game/Settings/ClientSettingsService.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "World/Game.World/Section/WorldExtensions.h"
#include "World/Game.World/Section/WorldSetup.h"
#include "World/Game.World/WorldSection.h"
#include "tests/Shell/Support/TestSection.h"

namespace Saltwake::World {

HudTest::~HudTest() {
    // A test may end without having started the HUD, so the main screen and the world section are
    // taken down only if they are there.
    if (UIManager::Instance().GetScreenUIObject<IUIObject>(WorldScreenTypes::MainButtons))
        WorldExtensions::Instance().ClosingMainScreen();
    UIManager::Instance().CloseAllUIObjects();
    CanvasHelper::ClearAll();
    if (ActiveSections::FindSection(SectionName::World)) ActiveSections::RemoveSection(SectionName::World);
}

void HudTest::StartHud(bool show, bool withParty) {
    StartLevel();
    if (withParty) StartParty(Spot("Start"));
    // The world is running, as it does beneath every level.
    const Ref<TestSection> world = New<TestSection>();
    world->SetInitialized(true);
    ActiveSections::AddSection(SectionName::World, *world);
    // Offline, as the shipped game plays: what the HUD's taps send is answered at once.
    const Ref<ILocatorContainer> services = Locator::Get(WorldSetup::Container);
    // Registered before the main screen is created, so the HUD's parts can find the service from
    // the beginning.
    services->Register(New<CommunicationService>("", New<MockCommunicationProvider>()));
    // The main menu's settings read and write the player's preferences through it.
    const Ref<ClientSettingsService> settings = New<ClientSettingsService>();
    services->Register(settings);
    settings->Initialize();
    for (const std::string& address : UIRegistry::PrefabPaths("Game.World")) Preload(address);
    for (const std::string& address : UIRegistry::PrefabPaths("Game")) Preload(address);
    Preload("UIAtlases/UIAtlas0");

    const Ref<SceneObject> canvas = Spawn(R"({"name": "WorldCanvas", "use": "UI/Kit#Canvas", "Canvas": 2})");
    CanvasHelper::Add(WorldSection::WorldCanvas);
    // The canvas is added under its name and made current before the main screen is created on it.
    CanvasHelper::SetCurrentCanvas(WorldSection::WorldCanvas);
    WorldExtensions::Instance().CreatingMainScreen(*canvas);
    Step();
    if (show) UIManager::Instance().ShowMainScreen(true);
    Step(2);
}

WorldScreenUI& HudTest::Screen() const {
    // The screen is reached as the parent of its main buttons, so those must already exist.
    return *As<WorldScreenUI>(
        UIManager::Instance().GetScreenUIObject<IUIObject>(WorldScreenTypes::MainButtons)->ParentUIObject());
}

SceneObject& HudTest::Node(std::string_view name) {
    std::vector<SceneObject*> found;
    for (UIRect* rect : Scenes::FindComponents<UIRect>(false)) {
        if (rect->GetSceneObject().Name() == name) found.push_back(&rect->GetSceneObject());
    }
    // None is an error as well as several: a hidden object counts as 0, and a name used twice
    // would leave the choice to chance.
    if (found.size() != 1)
        throw InvalidOperationError(fmt::format("{} active objects are named {}", found.size(), name));
    return *found.front();
}

void HudTest::Tap(Vector2 point) {
    InputSimulator::TouchDown(0, point);
    // The frame between the two lets the press be seen before its release.
    Step();
    InputSimulator::TouchUp(0, point);
    Step();
}

bool HudTest::IsShown(const IUIObject& part) {
    // A part can count as shown while a parent object is switched off, so both are asked.
    return part.IsShowed() && part.GetSceneObject().IsActiveInHierarchy();
}

} // namespace Saltwake::World
