/*
 * Moves a group of reflections along with the main camera and turns the camera's movement and a
 * steady drift into one scroll value for their pattern. Window events set a covered flag after a
 * short wait, and the late update loop reads that flag, with the water level, to switch the object
 * on or off. Reflections are held weakly and tested at each use.
 */
#include "Shell/Game/VisualEffects/Water/WaterControllerComponent.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Fields.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/VisualEffects/Water/WaterReflection.h"

namespace Saltwake::Game {
namespace {

constexpr float CoverDelay = 0.2f;

} // namespace

void WaterControllerComponent::SetColor(Color color) {
    for (WaterReflection* reflection : _reflections) {
        if (reflection) reflection->Tint = color;
    }
}

float WaterControllerComponent::GetHighestPoint() const {
    float highest = -10000;
    for (const WaterReflection* reflection : _reflections) {
        if (reflection)
            highest = std::max(highest, Deref(reflection->GetSpriteRenderer()).WorldBounds().max.y);
    }
    return highest;
}

void WaterControllerComponent::Describe(Fields& fields) {
    fields.Optional("waterSpeed", WaterSpeed);
    fields.Optional("speedDivider", _speedDivider);
    fields.Optional("waterSpeedMult", _waterSpeedMult);
    fields.Optional("windStrengthMax", WindStrengthMax);
    fields.Optional("turbulencesStrengthMax", TurbulencesStrengthMax);
    fields.Optional("weatherMult", WeatherMult);
    fields.Optional("CutWater", CutWater);
}

void WaterControllerComponent::OnComponentStart() {
    GEvent::Attach(UIManager::UIShowWindowEnd, {this, &WaterControllerComponent::OnWindowShowEnd});
    GEvent::Attach(UIManager::UICloseWindow, {this, &WaterControllerComponent::OnWindowClose});
}

bool WaterControllerComponent::InitializationCheck() {
    return GlobalState::Initialized() && CameraHelper::Find(CameraHelper::Main);
}

void WaterControllerComponent::Initialize() {
    _mainCamera = CameraHelper::Find(CameraHelper::Main);
    const auto reflections = GetSceneObject().GetComponentsInChildren<WaterReflection>();
    _reflections.assign(reflections.begin(), reflections.end());
    _loopTransit = New<LoopTransit>();
    _loopTransit->LoopOn(Loops::LateUpdate, {this, &WaterControllerComponent::FollowCamera});
    // The loop moves the object along x alone, so one measurement of the level serves.
    _waterLevelY = GetHighestPoint();
}

void WaterControllerComponent::OnComponentDestroy() {
    GEvent::Detach(UIManager::UIShowWindowEnd, {this, &WaterControllerComponent::OnWindowShowEnd});
    GEvent::Detach(UIManager::UICloseWindow, {this, &WaterControllerComponent::OnWindowClose});
    // A pending timer or a running loop would otherwise call back into a destroyed component.
    DropTimer();
    if (const auto transit = std::exchange(_loopTransit, nullptr)) transit->Drop();
}

void WaterControllerComponent::OnWindowShowEnd() {
    // A second window neither restarts the wait nor covers the water twice.
    if (_isCovered || _coverTimer) return;
    _coverTimer = TimerUtil::Create(Loops::Update, CoverDelay, {this, &WaterControllerComponent::Cover},
                                    /*once=*/true, true);
}

void WaterControllerComponent::Cover() {
    _isCovered = true;
    _coverTimer = nullptr;
}

void WaterControllerComponent::OnWindowClose() {
    // With windows still open the water stays covered, or its timer keeps running.
    if (!UIManager::Instance().Windows().empty()) return;
    // When the last window closes within the delay, Cover must not run afterwards, with no window
    // left whose closing would uncover the water.
    DropTimer();
    _isCovered = false;
}

void WaterControllerComponent::DropTimer() {
    if (const auto timer = std::exchange(_coverTimer, nullptr)) timer->Drop();
}

// Compares the water's top edge with the bottom of the view: a camera at y 0 with an orthographic
// size of 5 sees down to -5, so a level of -6 is out of sight. The camera is not tested here, as
// FollowCamera has done so.
bool WaterControllerComponent::IsOutOfSight() const {
    return _isCovered ||
           _waterLevelY < _mainCamera->GetSceneObject().Position().y - _mainCamera->OrthographicSize();
}

void WaterControllerComponent::FollowCamera() {
    if (!_mainCamera) return;
    SceneObject& object = GetSceneObject();
    object.SetActive(!(CutWater && IsOutOfSight()));
    if (!object.IsActive()) return;

    const float cameraX = _mainCamera->GetSceneObject().Position().x;
    const float deltaTime = EngineLoopManager::GetLoopTime(Loops::LateUpdate)->DeltaTime();
    // Moving right by 5 with a divider of 50 adds 0.1. While the water is hidden _lastCameraX
    // stands still, so the whole shift is made up on return, whereas the drift of that time is
    // not.
    _scroll -= (_lastCameraX - cameraX) / _speedDivider;
    // The remainder keeps its sign, so the scroll stays between -1 and 1 whichever way it runs.
    _scroll = std::fmod(_scroll + WaterSpeed * deltaTime * _waterSpeedMult, 1.0f);
    for (WaterReflection* reflection : _reflections) {
        if (reflection) reflection->HorizontalUvX = _scroll / reflection->HorizontalUvXDivider;
    }
    object.SetPosition({cameraX, object.Position().y, object.Position().z});
    _lastCameraX = cameraX;
}

} // namespace Saltwake::Game
