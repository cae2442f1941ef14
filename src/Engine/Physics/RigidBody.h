#pragma once

#include "Base/Math.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Saltwake::Engine {

class Collider;

/// Two colliders in touch, as the owner of one of them sees it.
struct Collision {
    Ref<Collider> Own;
    Ref<Collider> Other;
    Vector2 Point;
    /// Points away from the other collider.
    Vector2 Normal;
};

/// For components that want to hear when a body begins and ceases to touch something. They sit on
/// the object of the body, or on that of the collider which it meets.
class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;
    virtual void OnCollisionEnter(const Collision& collision) = 0;
    virtual void OnCollisionExit(const Collision& collision) = 0;
};

/// Lets its object fall and walk. The solid colliders at and below the object stop at those of the
/// layers that they collide with. It does not turn, bounce, rub or push anything else.
class RigidBody final : public Component {
public:
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    struct Touch {
        Collision Contact;
        float Depth = 0;
    };

    void Step(float deltaTime);
    void Move(Vector2 shift);
    void LeaveObstacles();
    std::vector<Touch> FindTouches() const;
    void Report(std::vector<Touch> touches);
    void Notify(void (ICollisionListener::*event)(const Collision&), const Collision& collision) const;

    Vector2 _velocity;
    float _gravityScale = 1;
    std::vector<Touch> _touches;
};

} // namespace Saltwake::Engine
