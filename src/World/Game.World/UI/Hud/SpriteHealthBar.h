#pragma once

#include "Base/Math.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class SceneObject;
}
namespace Saltwake::Zelmo {
class ITimer;
}

namespace Saltwake::World {

/// A small bar of sprites over something in the world: the fill is scaled along x by the fraction. The direct
/// children of the root are what shows. With a delay above 0 it hides again that long after an update.
class SpriteHealthBar final : public DroppableObjectBase {
public:
    SpriteHealthBar(SceneObject& root, SceneObject& healthGo, float hideAfter);

    void SetHealthFactor(float f, bool show);
    void SetActive(bool active);
    bool IsShown() const { return _show; }

private:
    void Hide(ITimer& timer);
    void OnDrop() override;

    Weak<SceneObject> _root;
    Weak<SceneObject> _healthGo;
    Vector3 _init;
    float _hideAfter;
    Ref<ITimer> _timer;
    bool _show = false;
};

} // namespace Saltwake::World
