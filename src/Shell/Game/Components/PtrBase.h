#pragma once

#include "Engine/Scene/Component.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// Leads from a scene object back to the game object that it shows, so that whoever hits a collider can
/// tell what was hit. The code that makes the game object sets it.
template <class T>
struct PtrBase : Component {
    Weak<T> Pointer;

    void OnDestroy() override { Pointer = nullptr; }
};

} // namespace Saltwake::Game
