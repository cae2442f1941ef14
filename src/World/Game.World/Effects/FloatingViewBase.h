#pragma once

#include "Base/Math.h"
#include "Engine/Scene/Component.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/LoopBehaviour.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class Animator;
class SceneObject;
} // namespace Saltwake::Engine
namespace Saltwake::Game {
class MaterialInstanceAlphaCompositeFuture;
}

namespace Saltwake::World {

class CharacterView;

/// Where a companion floats and how fast it gets there; on the companion's template.
class FloatingSettingsComponentBase : public Component {
public:
    Weak<SceneObject> floatingPoint;
    float smoothTime = 0.1f;
    float maxSpeed = 30;

    void Describe(Fields& fields) override;
};

class FloatingMagicWeaponSettingsComponent final : public FloatingSettingsComponentBase {};

/// Sways its own object on a small ellipse about its parent.
class FloatingSwingComponent final : public Component {
public:
    float sinFactor = 0.5f;
    float cosFactor = 0.25f;
    /// Radians per second.
    float sinCosSpeed = 3;

    void Describe(Fields& fields) override;
    void OnUpdate() override;

private:
    float _a = 0;
};

/// Something that floats beside a character and follows it: a copy of a template that fades in and out,
/// faces left or right, and ticks in the character's loop.
class FloatingViewBase : public LoopBehaviour {
public:
    FloatingViewBase(CharacterView& character, SceneObject& floatingTemplate);

    virtual void Tick() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    /// Makes a new copy and fades it in.
    void Appear();
    /// Fades the copy out from where its fade-in got to, and destroys it.
    void Disappear();
    void SetDirection(float x);
    void SetStartDirection();
    /// Drops it without a fade.
    void DropImmediately();

    SceneObject* GetCopy() const { return go; }

    /// One step of the standard critically damped approach, from a standing start.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);

protected:
    void OnDrop() override;

    Weak<CharacterView> character;
    Ref<SceneObject> go;
    Weak<SceneObject> root;
    Weak<SceneObject> rootView;

private:
    Weak<SceneObject> _template;
    Ref<MaterialInstanceAlphaCompositeFuture> _alphaFuture;
    bool _immediately = false;
};

/// The magic weapon that floats by a hero whose weapon's view names one, and strikes with each shot.
class FloatingMagicWeapon final : public FloatingViewBase {
public:
    static constexpr std::string_view Attack1 = "Attack";

    FloatingMagicWeapon(CharacterView& characterView, SceneObject& weaponTemplate);

    void CreateWeapon();
    void Attack();
    void Show() override;
    void Hide() override;
    void Tick() override;

    bool IsLocked() const { return _lock; }

private:
    void OnDialogStart();
    void OnDialogFinish();
    void Unsubscribe();
    void OnDrop() override;

    Weak<FloatingMagicWeaponSettingsComponent> _settings;
    bool _lock = true;
    float _lockDirection = 0;
    Weak<Animator> _animator;
};

} // namespace Saltwake::World
