#pragma once

#include "Base/Delegate.h"
#include "Base/Math.h"
#include "Shell/Game/Components/WaitForInitializationComponent.h"
#include "World/Game.World/Library.h"

#include <vector>

namespace Saltwake::Engine {
class Camera;
class SpriteRenderer;
} // namespace Saltwake::Engine
namespace Saltwake::Models {
class Trigger;
struct TriggerHandlerArgs;
} // namespace Saltwake::Models

namespace Saltwake::World {

/// Tells the player that a quest can be taken ("Activate") or handed in ("Complete") at its object. On screen
/// the pointer sits on the object and fades out; off screen it waits at the edge of the view, fades in and
/// points the way. It goes for good with the quest's completion, and hides while a window is open.
class QuestPointerComponent final : public WaitForInitializationComponent {
public:
    static constexpr std::string_view Prefab = "Quests/QuestPointer";
    static constexpr float RefreshTime = 0.2f;
    static constexpr float FadeSpeed = 3;

    /// Where the pointer of an object at `position` stands, inside the view rectangle `rect` (minimum corner
    /// and size) seen from `camera`: at the object while it lies inside, else where the line from the camera
    /// to it leaves the view.
    static Vector3 MarkerPosition(Vector2 position, Vector2 camera, Bounds rect);
    /// Degrees from the +x axis to the direction, counter-clockwise; 0 for no direction.
    static float ArrowAngle(Vector2 direction);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnLateUpdate() override;

    SceneObject* Pointer() const { return _questPoint.Get(); }

private:
    bool InitializationCheck() override;
    void Initialize() override;
    void OnComponentStart() override;
    void OnComponentDestroy() override;

    static bool IsWindowOpened();
    void OnComplete(const TriggerHandlerArgs& args);
    void OnWindowOpen();
    void OnWindowClose();
    void RefreshMarks();
    void DrawMarker(Vector3 markerPos, Vector3 worldMarkerPos, Vector3 camPos);

    std::string _questKey;
    bool _showCanActivate = true;
    bool _showCanComplete = true;
    bool _checkForCompletion = true;

    Ref<Trigger> _trigger;
    Weak<SceneObject> _questPoint;
    Weak<SceneObject> _questPointRot;
    Weak<SceneObject> _activateState;
    Weak<SceneObject> _completeState;
    Weak<Camera> _camera;
    Bounds _rect;
    float _wait = 0;
    bool _hidden = false;
    bool _subscribed = false;
    std::vector<Weak<SpriteRenderer>> _sprites;
};

} // namespace Saltwake::World
