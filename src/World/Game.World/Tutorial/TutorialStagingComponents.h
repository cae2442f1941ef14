#pragma once

#include "Base/Math.h"
#include "Shell/Game/Components/WaitForInitializationComponent.h"
#include "World/Game.World/Library.h"

#include <vector>

namespace Saltwake::Engine {
class Animator;
class SplineFollower;
class SpriteRenderer;
} // namespace Saltwake::Engine

/// How the tutorial's levels stage their characters and marks. They complete no quests.
namespace Saltwake::World {

class WorldLevelData;

/// A scripted walk along a path, which plays once the curtain allows and is remembered in the save data once
/// it has ended: a remembered walk stands at its end on every later load.
class TutorialStartPlayingSplineComponent final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnRevealed();
    bool HasKeepKeys() const { return !_keepPositionPrimaryKey.empty() && !_keepPositionKey.empty(); }
    void Face(Vector3 position);

    Weak<SplineFollower> _walker;
    bool _waitSplashScreen = false;
    bool _waitSplashScreenRevealEvent = false;
    bool _faceDirection = false;
    std::string _keepPositionPrimaryKey;
    std::string _keepPositionKey;
    float _keepPositionNTime = 1;
    bool _start = false;
    bool _stop = false;
    bool _splashScreenState = false;
    bool _subscribed = false;
    Vector3 _prevPosition{};
    std::vector<Weak<SpriteRenderer>> _sprites;
};

/// An NPC that faces the hero a second after it last moved, and looks the default way during dialogs.
class TutorialTurnToPlayerIfNotMoved final : public WaitForInitializationComponent {
public:
    static constexpr float MovedCooldown = 1;

    void Describe(Fields& fields) override;
    void OnUpdate() override;

protected:
    void OnComponentStart() override;
    bool InitializationCheck() override;
    void Initialize() override;
    void OnComponentDestroy() override;

private:
    void OnDialogStart();
    void OnDialogFinish() { _lock = false; }
    void Face(bool left);

    Ref<WorldLevelData> _worldLevelData;
    float _movedCooldown = MovedCooldown;
    Vector3 _prevPosition{};
    bool _lock = false;
    std::vector<Weak<SpriteRenderer>> _sprites;
};

/// A mark that bobs up and down about where it was put.
class TutorialFloatingObjectComponent final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

    float Phase() const { return _rad; }

private:
    float _markSpeed = 4;
    float _markRadius = 0.1f;
    float _rad = 0;
    Vector3 _localPosition{};
};

/// Sets a bool of an animator each time its object is enabled.
class TutorialSetAnimatorBoolComponent final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;

private:
    bool _value = false;
    std::string _boolParam;
    Weak<Animator> _animator;
    bool _clearBefore = false;
};

} // namespace Saltwake::World
