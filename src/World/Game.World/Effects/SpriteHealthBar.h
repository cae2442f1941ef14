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

/// A small bar of sprites over a breakable or a character: a root whose children are its visible parts, and
/// a fill that shrinks along x. It can hide itself a while after each change.
class SpriteHealthBar final : public DroppableObjectBase {
public:
    /// `hideAfter` 0 never hides by itself. The bar starts hidden.
    SpriteHealthBar(SceneObject& root, SceneObject& healthGo, float hideAfter);

    void SetHealthFactor(float f, bool show);
    void SetActive(bool active);
    bool IsShown() const { return _show; }

private:
    void Hide();
    void OnDrop() override;

    Ref<SceneObject> _root;
    Ref<SceneObject> _healthGo;
    Vector3 _init;
    float _hideAfter;
    Ref<ITimer> _timer;
    bool _show = false;
};

} // namespace Saltwake::World
