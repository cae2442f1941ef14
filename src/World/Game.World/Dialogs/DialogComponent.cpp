/*
 * Holds one run of a dialog, from taking over the screen to giving everything back. `StartDialog`
 * quiets the bound characters, hides the common UI and starts the graph, whose actions then note
 * in the public lists what they load, raise, rescale or fill. `FinishDialog` reverses this and
 * hands the lists to `Clean`, and `_started` keeps the two in turn. The watcher and the place
 * marker at the end are small helpers that level objects carry.
 */
#include "World/Game.World/Dialogs/DialogComponent.h"

#include "Engine/Animation/Animator.h"
#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/StateMachines/FsmBindings.h"
#include "Shell/Game/StateMachines/FsmComponent.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/VisualEffects/Materials/MaterialFades.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Dialogs/CameraShuttersUI.h"
#include "World/Game.World/Dialogs/FsmDialogUtil.h"
#include "World/Game.World/UI/Hud/UIActivityController.h"
#include "World/Game.World/UI/Hud/WorldScreenTypes.h"
#include "World/Game.World/WorldLevelData.h"

#include <algorithm>

namespace Saltwake::World {

namespace {

constexpr AnimatorKey IdleBool{Animator::Hash("Idle")};

} // namespace

void DialogComponent::Describe(Fields& fields) {
    fields.Optional("startOnEnable", _startOnEnable);
}

bool DialogComponent::InitializationCheck() {
    return ActiveSections::AreAllInitialized();
}

void DialogComponent::Initialize() {
    _fsmComponent = GetSceneObject().GetComponent<FsmComponent>();
    if (_fsmComponent) _fsmComponent->CreateFsm();
    // Left disabled, so that a later enabling calls `OnEnable` and can start the dialog.
    SetEnabled(false);
}

void DialogComponent::OnEnable() {
    // The enabling that comes with the level's load finds the component not yet initialised.
    if (_startOnEnable) StartDialog("Start");
}

void DialogComponent::StartDialog(std::string_view fsmState) {
    if (!IsReady() || _started) return;
    // Has to come before the graph starts: it clears animator flags and would wipe those set by
    // the graph's first state.
    IdleBoundCharacters();
    // Set before anything is called that might ask for the dialog again, so that a nested start
    // returns at the check above.
    _started = true;

    UIActivityController::ActivateCommonUI(false);
    UIManager& ui = UIManager::Instance();
    ui.HideMainScreen(false);
    ui.ShowMainScreenUIObjects(WorldScreenTypes::Bubbles, false);

    Deref(_fsmComponent.Get()).StartFsm(std::string(fsmState));
    GEvent::Call(Start, this);
    if (const TextAsset* graph = _fsmComponent->FsmAsset()) {
        const auto name = New<Box<std::string>>(graph->Name());
        GEvent::Call("NPCTalk", name.Get());
    }
}

void DialogComponent::IdleBoundCharacters() {
    const auto* binding = GetSceneObject().GetComponent<FsmSceneObjectBinding>();
    if (!binding) return;
    for (const auto& [key, object] : binding->KeyValues()) {
        if (!object) continue;
        // Only animators that know the idle flag are reset, since clearing the others would leave
        // them without a pose to go to.
        if (Animator* animator = object->GetComponentInChildren<Animator>();
            animator && HasAnimatorBool(*animator, IdleBool.Hash)) {
            ClearAnimatorBools(*animator);
            animator->SetBool(IdleBool, true);
        }
        for (FsmComponent* host : object->GetComponentsInChildren<FsmComponent>()) {
            // Graphs of dialogs, this one's own included, are left alone. So are those without
            // auto-start, because `FinishDialog` starts whatever is listed here and would set them
            // going.
            if (host->GetSceneObject().GetComponent<DialogComponent>() || !host->AutoStart()) continue;
            _otherFsms.emplace_back(host);
        }
    }
    // Stopping waits until the list is complete, so that no graph is halted while the bound
    // objects are still being walked.
    for (const Weak<FsmComponent>& host : _otherFsms) {
        if (host) host->StopFsm();
    }
}

void DialogComponent::FinishDialog() {
    if (!IsReady() || !_started) return;
    for (const InitScale& record : InitScales) {
        // The figure may have been destroyed during the dialog, in which case there is nothing to
        // restore.
        if (record.Transform) record.Transform->SetLocalScale(record.Scale);
    }
    InitScales.clear();
    for (const Weak<FsmComponent>& host : _otherFsms) {
        if (host) host->StartFsm();
    }
    _otherFsms.clear();
    // Cleared before the graph is stopped: if an ending action calls `FinishDialog` again, that
    // call returns at once.
    _started = false;

    UIActivityController::ActivateCommonUI(true);
    UIManager::Instance().ShowMainScreen(false);
    // The stop comes before `Clean`, because an action may still use its place on the way out.
    // `FsmSpawnAssetAction::OnFinish`, for one, puts a figure there, which `Clean` then removes.
    if (_fsmComponent) _fsmComponent->StopFsm();
    Clean();
    // Raised last, so listeners find the UI, the hero and the other graphs restored.
    GEvent::Call(Finish, this);
}

// Each list is swapped for an empty one before it is walked, so a second call has nothing to undo
// twice.
void DialogComponent::Clean() {
    if (const Ref<CameraShuttersUI> shutters = std::exchange(_cameraShuttersUI, nullptr)) shutters->Drop();
    for (const std::string& address : std::exchange(LoadedAssets, {}))
        AssetManager::DecreaseReferenceCounterForAsset(address);
    for (const Weak<VirtualCamera>& camera : std::exchange(Cameras, {})) {
        if (camera) camera->SetPriority(0);
    }
    const Ref<Fsm> fsm = _fsmComponent ? _fsmComponent->GetFsm() : nullptr;
    for (const std::string& place : std::exchange(UsedPlaces, {})) {
        if (!fsm) break;
        // All children of a used place go, whether the dialog spawned them or not.
        if (const Ref<SceneObject> object = fsm->GetObject<SceneObject>("go!" + place))
            object->DestroyChildren();
    }
    ShowHeroAgain();
    // Comes after the counters are lowered and the figures destroyed, so that this run's assets
    // can be among those released.
    AssetManager::ReleaseAllZeroReferencedAssets()->Run();
}

// Repeats the fade-in of `FsmFinishDialogAction` on purpose of state, not looks: a run that ends
// by another way would otherwise leave the hero invisible.
void DialogComponent::ShowHeroAgain() const {
    const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>();
    CharacterView* hero = level ? level->Hero() : nullptr;
    if (!hero || !hero->View() || !hero->View()->Root) return;
    SceneObject& body = hero->View()->GetAnimator().GetSceneObject();
    FsmDialogUtil::EnableGaussian(body, true);
    New<MaterialInstanceAlphaCompositeFuture>(body, 0.f, 1.f, 0.f)->Run();
}

void DialogComponent::AddUsedPlace(std::string_view place) {
    // Two spawns into "left" list it once, so it is faded and emptied once.
    if (std::ranges::find(UsedPlaces, place) == UsedPlaces.end()) UsedPlaces.emplace_back(place);
}

void DialogComponent::RecordInitScale(SceneObject& transform) {
    // A figure rescaled twice in one run goes back to the scale it had before the first time.
    const bool known = std::ranges::any_of(
        InitScales, [&](const InitScale& record) { return record.Transform.Get() == &transform; });
    if (!known) InitScales.push_back(InitScale{&transform, transform.LocalScale()});
}

void DialogComponent::AddCamera(VirtualCamera& camera) {
    if (std::ranges::none_of(Cameras,
                             [&](const Weak<VirtualCamera>& known) { return known.Get() == &camera; }))
        Cameras.emplace_back(&camera);
}

void DialogComponent::SetCameraShuttersUI(Ref<CameraShuttersUI> shutters) {
    _cameraShuttersUI = std::move(shutters);
}

void DialogWatcherComponent::Describe(Fields& fields) {
    fields.Optional("hideOnDialogStart", _hideOnDialogStart);
    fields.Optional("showOnDialogFinish", _showOnDialogFinish);
}

void DialogWatcherComponent::OnCreate() {
    // Listens from creation to destruction, not by enabling, so a watcher on an inactive object
    // still hears the finish.
    if (_hideOnDialogStart)
        GEvent::Attach(DialogComponentBase::Start, {this, &DialogWatcherComponent::OnDialogStart});
    if (_showOnDialogFinish)
        GEvent::Attach(DialogComponentBase::Finish, {this, &DialogWatcherComponent::OnDialogFinish});
}

void DialogWatcherComponent::OnDestroy() {
    GEvent::Detach(DialogComponentBase::Start, {this, &DialogWatcherComponent::OnDialogStart});
    GEvent::Detach(DialogComponentBase::Finish, {this, &DialogWatcherComponent::OnDialogFinish});
}

void DialogSetPlaceScaleComponent::Describe(Fields& fields) {
    // Read by `FsmCameraShuttersAction` for figures already in the place and by
    // `FsmSpawnAssetAction` for new ones.
    fields.Optional("initScale", InitScale);
}

} // namespace Saltwake::World
