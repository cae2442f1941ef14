#pragma once

#include "Runtime/ZelmoFrameworkV2/Behaviours/ControlLoopBehaviour.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Components/WaitForInitializationComponent.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class Collider;
class ParticleEmitter;
} // namespace Saltwake::Engine

namespace Saltwake::World {

class InteractiveObjectButtonUIBase;
class WorldLevelData;

/// Something in the level that the hero can act on when near: a door, a boat, an NPC, a portal. Each frame it
/// tests whether the current hero is within `distance`; on the way in it raises `ObjectAdded`, on the way out
/// `ObjectRemoved`, and the HUD's `InteractiveObjectsUI` asks it for its button and shows it meanwhile.
class InteractiveObjectBase : public WaitForInitializationComponent {
public:
    static constexpr std::string_view ParticleVFX = "VFX/IOParticles";

    // With the object.
    static inline const std::string ObjectAdded = GEvent::GetUniqueCategory();
    static inline const std::string ObjectRemoved = GEvent::GetUniqueCategory();
    static inline const std::string ObjectStayed = GEvent::GetUniqueCategory();

    /// A new button, not yet shown; none while the object offers nothing. For `InteractiveObjectsUI` only.
    virtual Ref<InteractiveObjectButtonUIBase> CreateButton() = 0;

    /// True when the effect changed.
    bool PlayParticles(bool play);
    /// Whether the object's own position lies inside its `activeZone`, if it has one.
    bool CheckInColliderZone() const;
    void ActivateObjectVisual();
    void DeactivateObjectVisual();
    /// Takes the visuals back and raises `ObjectRemoved`.
    void DeactivateObject();
    /// Takes the button down while the hero stays near.
    void RemoveButton() { DeactivateObject(); }

    /// The hero is near, since the object last raised `ObjectAdded`.
    bool InZone() const { return _inZone; }
    bool HasButton() const { return _hasButton; }
    void SetHasButton(bool hasButton) { _hasButton = hasButton; }
    float Distance() const { return _distance; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override { _isApplicationQuit = true; }

protected:
    bool InitializationCheck() override;
    void Initialize() override;
    void OnComponentDestroy() override;

    virtual void OnZoneEnter() = 0;
    virtual void OnZoneExit() = 0;
    virtual void OnTick() {}
    virtual void OnDialogFinish(Object* dialog);
    virtual void OnDialogStart(Object* dialog);

    bool _addParticles = true;
    bool _createButton = true;
    float _distance = 1.5f;
    std::vector<Weak<SceneObject>> _activateIsNear;
    std::vector<Weak<SceneObject>> _activateIsFar;
    bool _lockActivationIsNear = false;
    bool _lockActivationIsFar = false;
    bool _checkWhenStayInZone = false;
    Weak<Collider> _activeZone;

private:
    void Tick();
    void Leave();

    Ref<WorldLevelData> _worldLevelData;
    Ref<ControlLoopTransit> _loopTransit;
    bool _inZone = false;
    bool _hasButton = false;
    bool _psWasStopped = false;
    Weak<ParticleEmitter> _particles;
    Ref<SceneObject> _particlesObject;
    bool _isApplicationQuit = false;
};

} // namespace Saltwake::World
