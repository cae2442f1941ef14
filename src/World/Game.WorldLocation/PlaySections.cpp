/*
 * Holds the steps that the play sections have in common: loading and unloading content scenes,
 * waiting for the world, registering camera and canvas, finding places in a level and handling a
 * lost fight. The functions keep no state of their own; they work on the loaded scenes, the global
 * helpers and the player's model. Content must be loaded before a place in it is sought, and
 * `RegisterPresentation` is undone by `UnregisterPresentation` with the same canvas.
 */
#include "World/Game.WorldLocation/PlaySections.h"

#include "Base/Errors.h"
#include "Base/Strings.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Story/Comics.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"
#include "Shell/Game/Common/GUI/CanvasHelper.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Common/Splash/SplashComponent.h"
#include "Shell/Game/Futures/EngineAsyncOperationFuture.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Sections/WayBack.h"
#include "Shell/Game/Sequences/SequenceLoader.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "Shell/Game/Transitions/TransitionManager.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/ComicsViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/WorldSection.h"

namespace Saltwake::WorldLocation::PlaySections {
namespace {

// Searches depth first and leaves out `object` itself, so callers test the root's name on their
// own. A match deep below the first child wins over a second child of that name.
SceneObject* FindBelow(const SceneObject& object, std::string_view name) {
    for (const Ref<SceneObject>& child : object.Children()) {
        if (child->Name() == name) return child.Get();
        if (SceneObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

// Takes its strings by value because the coroutine outlives the call that started it;
// `LoadContent` copies its views for the same reason.
Routine LoadContentSteps(std::string address, std::string name) {
    co_yield AssetManager::LoadAsset(address, /*scene=*/true)->Run();
    Scenes::SetActive(Deref(Scenes::Find(name)));
}

Routine UnloadContentSteps(std::string address, std::string name, SectionName section) {
    AssetManager::ResetReferenceCounterForAsset(address);
    co_yield AssetManager::ReleaseAllZeroReferencedAssets()->Run();
    // The release above may already have unloaded the scene, so it is unloaded by name only if it
    // is still there. The section's own scene goes last.
    if (Scenes::IsLoaded(name)) co_yield New<EngineAsyncOperationFuture>(Scenes::UnloadAsync(name))->Run();
    co_yield New<EngineAsyncOperationFuture>(Scenes::UnloadAsync(EnumName(section)))->Run();
}

} // namespace

// The world's scene is loaded only when it is absent. The load has to finish before the polling
// starts, because `FindWorldSection` requires the scene to exist.
Routine WaitForWorld(float pollSeconds) {
    const std::string world(EnumName(SectionName::World));
    if (!Scenes::IsLoaded(world)) {
        co_yield New<EngineAsyncOperationFuture>(Scenes::LoadAsync("Scenes/" + world))->Run();
    }
    while (!FindWorldSection().Initialized()) co_yield FutureUtil::Wait(pollSeconds)->Run();
}

Ref<IFuture> LoadContent(std::string_view address, std::string_view name) {
    return FutureUtil::Coroutine(LoadContentSteps(std::string(address), std::string(name)));
}

Ref<IFuture> UnloadContent(std::string_view address, std::string_view name, SectionName section) {
    return FutureUtil::Coroutine(UnloadContentSteps(std::string(address), std::string(name), section));
}

WorldSection& FindWorldSection() {
    const Scene& scene = Deref(Scenes::Find(EnumName(SectionName::World)));
    return Deref(scene.FindComponent<WorldSection>());
}

void RegisterPresentation(std::string_view canvas, SectionName section) {
    Camera* camera = nullptr;
    for (const Ref<Scene>& scene : Scenes::All()) {
        for (const Ref<SceneObject>& root : scene->Roots()) {
            // Only the first object named "Camera" under each root is considered; if it has no
            // camera component, the search moves on to the next root.
            SceneObject* object = root->Name() == "Camera" ? root.Get() : FindBelow(*root, "Camera");
            if (object && (camera = object->GetComponent<Camera>())) break;
        }
        if (camera) break;
    }
    // Thrown before anything is registered, so a failure leaves the helpers unchanged.
    if (!camera) throw ContentError("No loaded scene has an object \"Camera\" with a camera");
    CameraHelper::Add(CameraHelper::Main, camera);
    CanvasHelper::Add(canvas);
    CanvasHelper::SetCurrentCanvas(canvas);
    TransitionManager::SetCurrentActive(section);
}

void UnregisterPresentation(std::string_view canvas) {
    CameraHelper::Remove(CameraHelper::Main);
    UIManager& ui = UIManager::Instance();
    ui.HideMainScreen(false);
    // The canvas object may already be gone with its scene. Its UI is closed before the canvas is
    // removed from the helper.
    if (SceneObject* object = Scenes::FindObject(canvas)) ui.CloseAllUIObjects(object);
    CanvasHelper::Remove(canvas);
}

// The scene's name is the second part of the address: "Levels/Harbor/Main" gives "Harbor", while
// "Levels" alone throws.
std::string SceneNameOf(std::string_view address) {
    const std::vector<std::string> parts = Strings::Split(address, '/');
    if (parts.size() < 2 || parts[1].empty())
        throw ContentError(fmt::format("The level's address \"{}\" names no scene", address));
    return parts[1];
}

// Gives null both when the scene is not loaded and when it has no such object.
SceneObject* FindInScene(std::string_view sceneName, std::string_view objectName) {
    const Scene* scene = Scenes::Find(sceneName);
    if (!scene) return nullptr;
    for (const Ref<SceneObject>& root : scene->Roots()) {
        if (root->Name() == objectName) return root.Get();
        if (SceneObject* found = FindBelow(*root, objectName)) return found;
    }
    return nullptr;
}

SceneObject& StartPoint(std::string_view sceneName) {
    const MapPoint& here = Deref(Player::GetCurrentMapPoint(GlobalState::GetPlayer()).Current());
    // A recorded exit point takes precedence. If there is none, or the scene has no object of that
    // name, the party begins at "Start", which every level used here must therefore contain.
    if (const std::string exit = WayBack::TakeExitPoint(here); !exit.empty())
        if (SceneObject* point = FindInScene(sceneName, exit)) return *point;
    SceneObject* start = FindInScene(sceneName, "Start");
    if (!start) throw ContentError(fmt::format("The level \"{}\" has no object \"Start\"", sceneName));
    return *start;
}

// Returns true only when the whole party is down, and only then writes the flag to the
// preferences. With one of three heroes still standing it returns false and stores nothing.
bool RecordFall(const HeroPartyView& party) {
    if (party.CurrentParty().CheckIsAnybodyAlive()) return false;
    Preferences::SetInt(HeroPartyView::PartyIsDead, 1);
    return true;
}

void WakeOnTheShip() {
    // The way out of a lost fight is always the ship, and the model goes there with the party.
    EnterMapPointCommand::Create(
        GlobalState::GetPlayer().GetChild<MapPointCollection>(BlEntityId::MapPoints)["ship"]);
    TransitionManager::Switch(SectionName::Ship);
}

} // namespace Saltwake::WorldLocation::PlaySections
