#pragma once

#include "Engine/Audio/AudioClip.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectBase.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectButtonUIBase.h"

namespace Saltwake::Engine {
class VirtualCamera;
}

namespace Saltwake::World {

class DayNightCycleComponent;

/// A door into a building or out of it. Its button swings the door open with the door's creak, walks the
/// hero through and changes the camera and the light between inside and out.
class BuildingDoorInteractiveObject final : public InteractiveObjectBase {
public:
    static constexpr float OpenScale = 0.5f;
    static constexpr float OpenTime = 0.2f;

    Ref<InteractiveObjectButtonUIBase> CreateButton() override;

    bool IsExit() const { return _exit; }
    /// Squeezes the door across to `scaleTo` of its width in `time` seconds, sounding its clip, then calls
    /// back once.
    void OpenDoor(float scaleTo, float time, Action callback);
    void RestoreScale();
    /// Hides the one and shows the other, for the open step of the button.
    void SwapSides();

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    void OnZoneEnter() override {}
    void OnZoneExit() override {}
    void OnTick() override;
    void OnComponentDestroy() override;

    SceneObject& ScaledObject() const;

    Weak<SceneObject> _hide;
    Weak<SceneObject> _show;
    Weak<SceneObject> _scaleObject;
    bool _exit = false;
    Ref<AudioClip> _clip;

    bool _work = false;
    float _scaleTo = 1;
    float _time = 0;
    float _eta = 0;
    Vector3 _initScale{1, 1, 1};
    Action _callback;
};

class BuildingDoorInteractiveObjectButtonUI : public InteractiveObjectButtonUIBase {
public:
    static constexpr std::string_view InsideCameraName = "InsideVirtualCamera";
    static constexpr std::string_view OutsideCameraName = "VirtualCamera";

    explicit BuildingDoorInteractiveObjectButtonUI(BuildingDoorInteractiveObject& interactiveObject);

    ButtonOrder GetOrder() const override { return ButtonOrder::Movement; }

private:
    void InnerOnClick() override;
    void Open();
    /// The cameras of the level that is running; looked for again after a change of level.
    static void FindCameras();

    Ref<BuildingDoorInteractiveObject> _interactiveObject;
    Weak<DayNightCycleComponent> _dayNightCycle;
};

class BuildingEnterDoorInteractiveObjectButtonUI final : public BuildingDoorInteractiveObjectButtonUI {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/InteractiveObjects/Enter"};
    using BuildingDoorInteractiveObjectButtonUI::BuildingDoorInteractiveObjectButtonUI;
};

class BuildingExitDoorInteractiveObjectButtonUI final : public BuildingDoorInteractiveObjectButtonUI {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/InteractiveObjects/Exit"};
    using BuildingDoorInteractiveObjectButtonUI::BuildingDoorInteractiveObjectButtonUI;
};

} // namespace Saltwake::World
