#pragma once

#include "Base/Object.h"
#include "Shell/Game/Library.h"

#include <vector>

namespace Saltwake::Engine {
class Canvas;
}

namespace Saltwake::Game {

/// Moves the canvases of one UI object through the sorting orders as a group, each keeping the offset that
/// its template gave it.
class CanvasOrderingManager {
public:
    /// Takes a canvas that overrides sorting, once, and shifts it to where the group now is.
    void AddCanvas(Canvas* canvas);
    /// Leaves its sorting as it is.
    void RemoveCanvas(Canvas* canvas);

    void SetSortingOrder(int order);
    void SetSortingLayerId(int id);
    /// Switches the canvas components, not their objects.
    void SetActive(bool isActive);

private:
    /// Those that have not been destroyed.
    const std::vector<Weak<Canvas>>& Canvases();

    int _currentSortingLayerId = 0;
    int _currentOrder = 0;
    std::vector<Weak<Canvas>> _canvases;
};

} // namespace Saltwake::Game
