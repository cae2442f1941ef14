/*
 * Runs the marker that leads the player to a quest's object. Creation settles the quest key and
 * listens for windows; once the sections are ready, initialization finds the trigger and builds
 * the pointer as a child of the object. From then on each late update refreshes the marks on a
 * timer, fades the sprites and places the pointer. The window handlers share `_hidden`, which
 * records that this component did the hiding. Completion destroys the pointer, and the weak
 * references to it then end the per-frame work.
 */
#include "World/Game.World/Quests/QuestPointerComponent.h"
#include "World/Game.World/InteractiveObjects/QuestMarkerInteractiveObjects.h"

#include "Engine/ApplicationStatic.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Time.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/Utils/VectorUtils.h"
#include "World/Game.World/FsmActions/QuestActions.h"
#include "World/Game.World/Quests/QuestReactionComponents.h"

namespace Saltwake::World {

void QuestPointerComponent::Describe(Fields& fields) {
    fields.Optional("questKey", _questKey);
    fields.Optional("showCanActivate", _showCanActivate);
    fields.Optional("showCanComplete", _showCanComplete);
    fields.Optional("checkForCompletion", _checkForCompletion);
}

// The key comes from the first source that has one: the field, a quest marker on the same object,
// then the nearest quest id at or above it. With none of them the key stays empty,
// `InitializationCheck` stays false and no pointer is built.
void QuestPointerComponent::OnCreate() {
    if (_questKey.empty()) {
        if (const auto* marker = GetSceneObject().GetComponent<QuestMarkerInteractiveObject>()) {
            _questKey = marker->QuestId();
        }
    }
    if (_questKey.empty()) QuestIdComponent::FindParentQuestIdComponent(GetSceneObject(), _questKey);
    GEvent::Attach(UIManager::UICloseWindow, {this, &QuestPointerComponent::OnWindowClose});
    GEvent::Attach(UIManager::UICreateWindow, {this, &QuestPointerComponent::OnWindowOpen});
}

// A window that was already open sent its event before this object listened, so the state is
// checked once here. Setting `_hidden` lets `OnWindowClose` bring the object back.
void QuestPointerComponent::OnComponentStart() {
    if (IsWindowOpened() && GetSceneObject().IsActive()) {
        GetSceneObject().SetActive(false);
        _hidden = true;
    }
}

bool QuestPointerComponent::IsWindowOpened() {
    return !UIManager::Instance().Windows().empty();
}

bool QuestPointerComponent::InitializationCheck() {
    return ActiveSections::AreAllInitialized() && !_questKey.empty();
}

void QuestPointerComponent::Initialize() {
    _trigger = &FindQuest(_questKey);
    // A quest already completed gets no handler and no pointer: `_subscribed` stays false for the
    // teardown, and the empty `_questPoint` makes `OnLateUpdate` return early.
    if (_trigger->Completed()) return;
    _trigger->Attach(_trigger->Categories().Completed, this, &QuestPointerComponent::OnComplete);
    _subscribed = true;

    const Ref<SceneObject> pointer = AssetManager::GetAsset<Template>(Prefab)->Instantiate(&GetSceneObject());
    // Kept inactive until its sprites are transparent and its parts are off, so that it does not
    // flash up fully drawn.
    pointer->SetActive(false);
    pointer->SetName(_questKey);
    pointer->SetLocalPosition({});
    _questPoint = pointer;
    // Inactive children are included, as the marks may be off in the template. Starting from alpha
    // 0 lets an off-screen pointer fade in.
    for (SpriteRenderer* sprite : pointer->GetComponentsInChildren<SpriteRenderer>(true)) {
        Color color = sprite->GetColor();
        color.a = 0;
        sprite->SetColor(color);
        _sprites.emplace_back(sprite);
    }
    _questPointRot = pointer->Find("Pointer");
    _activateState = pointer->Find("Activate");
    _completeState = pointer->Find("Complete");
    // All marks stay off until the first `RefreshMarks`, which comes with the first working late
    // update because `_wait` starts at 0.
    for (const Weak<SceneObject>& part : {_questPointRot, _activateState, _completeState}) {
        if (part) part->SetActive(false);
    }
    pointer->SetActive(true);
    if (IsWindowOpened()) {
        GetSceneObject().SetActive(false);
        pointer->SetActive(false);
        _hidden = true;
    }
    _camera = CameraHelper::Find(CameraHelper::Main);
}

void QuestPointerComponent::OnComplete(const TriggerHandlerArgs&) {
    if (_questPoint) _questPoint->Destroy();
}

void QuestPointerComponent::OnWindowOpen() {
    // An object that is already inactive was hidden by an earlier window or by something else.
    // Returning leaves `_hidden` as it was, so closing a window does not switch on what this
    // component did not switch off.
    if (!GetSceneObject().IsActive()) return;
    GetSceneObject().SetActive(false);
    if (_questPoint) _questPoint->SetActive(false);
    _hidden = true;
}

void QuestPointerComponent::OnWindowClose() {
    if (!std::exchange(_hidden, false)) return;
    GetSceneObject().SetActive(true);
    if (_questPoint) _questPoint->SetActive(true);
}

// Starts from everything off, then shows at most one state, since one needs the quest not
// activated and the other needs it activated. An activated quest that cannot be completed yet
// shows nothing, unless `_checkForCompletion` is off, which skips that test.
void QuestPointerComponent::RefreshMarks() {
    for (const Weak<SceneObject>& part : {_questPointRot, _activateState, _completeState}) {
        if (part) part->SetActive(false);
    }
    const auto show = [](const Weak<SceneObject>& part) {
        if (part) part->SetActive(true);
    };
    if (_showCanActivate && !_trigger->Activated()) {
        show(_questPointRot);
        show(_activateState);
    }
    if (_showCanComplete && _trigger->Activated() && !_trigger->Completed() &&
        (!_checkForCompletion || _trigger->CheckTriggerForCompletion())) {
        show(_questPointRot);
        show(_completeState);
    }
}

void QuestPointerComponent::OnLateUpdate() {
    if (!_camera || !IsReady() || !_questPoint) return;
    const float deltaTime = Time::DeltaTime();
    _wait -= deltaTime;
    // The marks are looked at every 0.2 seconds rather than on each frame, as they may run the
    // trigger's completion check; fading and placing below still happen on each frame.
    if (_wait <= 0) {
        RefreshMarks();
        _wait = RefreshTime;
    }

    const Vector3 camera = _camera->GetSceneObject().Position();
    // The pointer's rectangle is 5% smaller than the view, which keeps it a little inside the
    // edge. With an orthographic size of 5 and an aspect of 2, hx is 9.5 and hy 4.75.
    const float hx = _camera->OrthographicSize() * _camera->Aspect() * 0.95f;
    const float hy = _camera->OrthographicSize() * 0.95f;
    _rect = {{camera.x - hx, camera.y - hy}, {camera.x + hx, camera.y + hy}};

    const Vector3 position = GetSceneObject().Position();
    // The fade uses a wider box than `_rect`: 1.1 * 0.95 = 1.045 of the view. With hx 9.5 it
    // reaches 10.45 from the camera while the view ends at 10, so the object must be a little
    // outside before the pointer starts to appear.
    const float left = camera.x - 1.1f * hx;
    const float bottom = camera.y - 1.1f * hy;
    const bool onScreen = left <= position.x && position.x < left + 2.2f * hx && bottom <= position.y &&
                          position.y < bottom + 2.2f * hy;
    // At a speed of 3 a full fade takes a third of a second; the clamp below holds alpha at 0 or 1
    // afterwards.
    const float fade = (onScreen ? -FadeSpeed : FadeSpeed) * deltaTime;
    for (const Weak<SpriteRenderer>& sprite : _sprites) {
        if (!sprite) continue;
        Color color = sprite->GetColor();
        color.a = Math::Clamp01(color.a + fade);
        sprite->SetColor(color);
    }
    DrawMarker(MarkerPosition(position, camera, _rect), position, camera);
}

Vector3 QuestPointerComponent::MarkerPosition(Vector2 position, Vector2 camera, Bounds rect) {
    if (rect.min.x <= position.x && position.x < rect.max.x && rect.min.y <= position.y &&
        position.y < rect.max.y)
        return {position, 0};
    const Vector2 topLeft{rect.min.x, rect.max.y};
    const Vector2 bottomRight{rect.max.x, rect.min.y};
    // Only the edges on the object's side of the camera count, or the line could be matched with
    // the edge behind it. With a view from (-10, -5) to (10, 5), the camera at (0, 0) and the
    // object at (20, 5), the right and top edges count, and the right one is crossed at (10, 2.5).
    const struct {
        bool counts;
        Vector2 from;
        Vector2 to;
    } edges[] = {
        {camera.x < position.x, bottomRight, rect.max},
        {camera.y < position.y, topLeft, rect.max},
        {camera.y >= position.y, rect.min, bottomRight},
        {camera.x >= position.x, rect.min, topLeft},
    };
    for (const auto& edge : edges) {
        if (!edge.counts) continue;
        if (const auto crossing =
                VectorMathHelper::GetVectorsIntersection(edge.from, edge.to, camera, position))
            return {*crossing, 0};
    }
    return {};
}

float QuestPointerComponent::ArrowAngle(Vector2 direction) {
    // An object right at the camera gives no direction to measure, so the arrow keeps a plain 0.
    if (glm::length(direction) < 1e-15f) return 0;
    return Math::AngleOf(direction);
}

void QuestPointerComponent::DrawMarker(Vector3 markerPos, Vector3 worldMarkerPos, Vector3 camPos) {
    _questPoint->SetPosition(markerPos);
    // The arrow follows the line from the camera to the object, not to the marker, and turns only
    // the "Pointer" part.
    if (_questPointRot) _questPointRot->SetLocalRotation(ArrowAngle(Vector2(worldMarkerPos - camPos)));
}

void QuestPointerComponent::OnComponentDestroy() {
    GEvent::Detach(UIManager::UICloseWindow, {this, &QuestPointerComponent::OnWindowClose});
    GEvent::Detach(UIManager::UICreateWindow, {this, &QuestPointerComponent::OnWindowOpen});
    if (_questPoint) _questPoint->Destroy();
    // `_trigger` is set only by `Initialize`, so the flag also guards against using it when the
    // component is destroyed before that.
    if (std::exchange(_subscribed, false))
        _trigger->Detach(_trigger->Categories().Completed, this, &QuestPointerComponent::OnComplete);
}

} // namespace Saltwake::World
