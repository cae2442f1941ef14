#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// The type of a parameter that names a scene object by whatever the caller has at hand: the object or one of
/// its components, as a reference, a pointer, a Ref or a Weak. It owns nothing, so it is never stored.
class AnySceneObject {
public:
    AnySceneObject(std::nullptr_t = nullptr) {}
    AnySceneObject(SceneObject& object) : _object(&object) {}
    AnySceneObject(const Component& component) : _object(&component.GetSceneObject()) {}
    template <class Handle>
        requires requires(const Handle& handle) { *handle; }
    AnySceneObject(const Handle& handle) : _object(handle ? AnySceneObject(*handle).Get() : nullptr) {}

    SceneObject* Get() const { return _object; }
    /// Throws when there is none.
    SceneObject& Require() const { return Deref(_object); }

private:
    SceneObject* _object = nullptr;
};

} // namespace Saltwake::Game
