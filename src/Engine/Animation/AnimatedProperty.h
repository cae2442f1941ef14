#pragma once

#include "Base/Math.h"

#include <functional>

namespace Saltwake::Engine {

class SceneObject;
class Track;

/// The way to what a track animates in one tree of objects. It does nothing once that is destroyed.
struct AnimatedProperty {
    std::function<Vector4()> Read;
    std::function<void(Vector4)> Write;

    /// Throws when the tree has nothing that fits the track.
    static AnimatedProperty Find(SceneObject& root, const Track& track);
};

} // namespace Saltwake::Engine
