/*
 * Opens a building door and moves the view between outdoors and indoors. A click starts the door's
 * movement and puts the hero's controller into its entering or leaving state. OnTick then narrows
 * the door frame by frame and finally calls the button's Open, which switches hero lights, camera
 * priorities and day-night intensity, swaps the scene objects and restores the door's size. The
 * exit flag picks the button, the hero state and the direction of the switch.
 */
#include "World/Game.World/InteractiveObjects/BuildingDoorInteractiveObject.h"

#include "Engine/ApplicationStatic.h"
#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Scene.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Audio/AudioSourcePool.h"
#include "World/Game.World/Characters/Player/FsmStates/HeroStateNames.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Level/Weather/DayNightCycleComponent.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {

namespace {

// Open gives these two out as a pair, so the cameras never share a priority: going in, the inside
// camera gets 15 and the outside one 6; going out, the reverse.
constexpr int FrontPriority = 15;
constexpr int BackPriority = 6;
constexpr float LightTime = 0.3f;
constexpr float OutsideLight = 1;
constexpr float InsideLight = 0.25f;

/// Shared by all door buttons. Weak, so that a level's end leaves them empty and the next door finds its own.
struct DoorCameras {
    Weak<VirtualCamera> Inside;
    Weak<VirtualCamera> Outside;
};
ApplicationStatic<DoorCameras> cameras;

VirtualCamera* FindCamera(std::string_view name) {
    for (VirtualCamera* camera : Scenes::FindComponents<VirtualCamera>(/*includeInactive=*/true)) {
        if (camera->GetSceneObject().Name() == name) return camera;
    }
    return nullptr;
}

// Covers the whole party, not just the current hero, so that members have matching lights. Heroes
// without a view or a "Lights" object are skipped.
void SetHeroLights(bool outside) {
    const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>();
    if (!level || !level->HeroParty) return;
    for (const Ref<CharacterView>& hero : level->HeroParty->Heroes().Values()) {
        if (!hero->View()) continue;
        SceneObject* lights = hero->View()->Root->Find("Lights");
        if (!lights) continue;
        if (SceneObject* area = lights->Find("LightArea")) area->SetActive(outside);
        if (SceneObject* area = lights->Find("InsideLightArea")) area->SetActive(!outside);
    }
}

} // namespace

void BuildingDoorInteractiveObject::Describe(Fields& fields) {
    InteractiveObjectBase::Describe(fields);
    fields.Optional("hide", _hide);
    fields.Optional("show", _show);
    fields.Optional("scaleObject", _scaleObject);
    fields.Optional("exit", _exit);
    fields.Optional("clip", _clip);
}

void BuildingDoorInteractiveObject::OnCreate() {
    InteractiveObjectBase::OnCreate();
    // Taken once, before any opening. Later scales are computed from it and not from the current
    // scale, so repeated openings do not add up.
    _initScale = ScaledObject().LocalScale();
}

SceneObject& BuildingDoorInteractiveObject::ScaledObject() const {
    return _scaleObject ? *_scaleObject : GetSceneObject();
}

Ref<InteractiveObjectButtonUIBase> BuildingDoorInteractiveObject::CreateButton() {
    if (_exit) return New<BuildingExitDoorInteractiveObjectButtonUI>(*this);
    return New<BuildingEnterDoorInteractiveObjectButtonUI>(*this);
}

// A call during a running movement restarts the clock and replaces the waiting callback, which is
// then not called.
void BuildingDoorInteractiveObject::OpenDoor(float scaleTo, float time, Action callback) {
    _work = true;
    _scaleTo = scaleTo;
    _time = time;
    _eta = 0;
    _callback = std::move(callback);
    const Vector3 at = ScaledObject().Position();
    AudioSourcePool::Instance().Play(_clip, AudioSourcePool::CalcSfxVolumeWithCamera({at.x, at.y}));
}

void BuildingDoorInteractiveObject::OnTick() {
    if (!_work) return;
    _eta += LTime::DeltaTime();
    const float k = _time > 0 ? std::clamp(_eta / _time, 0.f, 1.f) : 1.f;
    SceneObject& door = ScaledObject();
    Vector3 scale = door.LocalScale();
    // The last step sets the exact end scale instead of relying on the sum of frame times.
    if (k >= 1) {
        scale.x = _initScale.x * _scaleTo;
        door.SetLocalScale(scale);
        _work = false;
        // The movement is marked as done and the callback taken out of its field before the call,
        // so a callback may start OpenDoor again without its new one being wiped.
        if (const Action callback = std::exchange(_callback, nullptr)) callback();
        return;
    }
    // Only the width changes. For an initial width of 2 and a target of 0.5, halfway gives 2 * (1
    // - 0.5 * 0.5) = 1.5, and the end gives 1.
    scale.x = _initScale.x * (1 + (_scaleTo - 1) * k);
    door.SetLocalScale(scale);
}

void BuildingDoorInteractiveObject::OnComponentDestroy() {
    // The end action holds the button, which holds the door.
    _work = false;
    _callback = nullptr;
    InteractiveObjectBase::OnComponentDestroy();
}

void BuildingDoorInteractiveObject::RestoreScale() {
    ScaledObject().SetLocalScale(_initScale);
}

void BuildingDoorInteractiveObject::SwapSides() {
    if (_hide) _hide->SetActive(false);
    if (_show) _show->SetActive(true);
}

BuildingDoorInteractiveObjectButtonUI::BuildingDoorInteractiveObjectButtonUI(
    BuildingDoorInteractiveObject& interactiveObject)
    : _interactiveObject(&interactiveObject) {
    _dayNightCycle = Scenes::FindComponent<DayNightCycleComponent>();
    FindCameras();
}

void BuildingDoorInteractiveObjectButtonUI::FindCameras() {
    // The scene search is repeated if either camera is gone, and then both are looked up again so
    // that they come from the same search.
    if (cameras->Inside && cameras->Outside) return;
    cameras->Inside = FindCamera(InsideCameraName);
    cameras->Outside = FindCamera(OutsideCameraName);
}

// The door and the hero's state start together; the switch of camera and light follows in Open
// once the 0.2 s movement is over. Without a hero the door still opens.
void BuildingDoorInteractiveObjectButtonUI::InnerOnClick() {
    _interactiveObject->OpenDoor(BuildingDoorInteractiveObject::OpenScale,
                                 BuildingDoorInteractiveObject::OpenTime,
                                 {this, &BuildingDoorInteractiveObjectButtonUI::Open});
    const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>();
    if (const CharacterView* hero = level ? level->Hero() : nullptr) {
        if (auto* controller = As<HeroController>(hero->Controller().Get()))
            controller->GetFsm().SetState(_interactiveObject->IsExit() ? HeroStateNames::EnterOut
                                                                       : HeroStateNames::EnterIn);
    }
}

void BuildingDoorInteractiveObjectButtonUI::Open() {
    // Looked up again because the cameras found in the constructor may have been destroyed since.
    // Those still absent are skipped below.
    FindCameras();
    const bool outside = _interactiveObject->IsExit();
    SetHeroLights(outside);
    if (cameras->Inside) cameras->Inside->SetPriority(outside ? BackPriority : FrontPriority);
    if (cameras->Outside) cameras->Outside->SetPriority(outside ? FrontPriority : BackPriority);
    if (_dayNightCycle)
        _dayNightCycle->ChangeAdditionalIntensity(outside ? OutsideLight : InsideLight, LightTime);
    _interactiveObject->SwapSides();
    // The door is at half width by now; resetting it makes it ready for its next use.
    _interactiveObject->RestoreScale();
}

} // namespace Saltwake::World
