#pragma once

#include "Base/Color.h"
#include "Base/Math.h"

#include <optional>

namespace Saltwake::Engine {

class Mask;

/// What an object inherits from the elements above it on its canvas.
struct UIContext {
    /// Opacity included.
    Color Tint = Color::White();
    /// A displacement that is only painted, in world units.
    Vector2 Nudge;
    /// In world units.
    std::optional<Bounds> Clip;
    const Mask* AlphaMask = nullptr;
    int SortingLayerId = 0;
    int SortingOrder = 0;
    bool IsShown = true;
    bool TakesInput = true;
    /// False where the pointer is stopped but nothing answers it.
    bool Answers = true;

    void ClipTo(const Bounds& area) { Clip = Clip ? Clip->Intersection(area) : area; }

    bool operator==(const UIContext&) const = default;
};

} // namespace Saltwake::Engine
