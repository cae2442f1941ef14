/*
 * Moves a group of canvases through the sorting orders together. A canvas's order is its own
 * offset plus _currentOrder, and the offset is not stored but worked out from the two when the
 * group moves.
 */
#include "Shell/Game/Common/GUI/CanvasOrderingManager.h"

#include "Base/Lists.h"
#include "Engine/UI/Canvas.h"

namespace Saltwake::Game {

void CanvasOrderingManager::AddCanvas(Canvas* canvas) {
    if (!canvas || !canvas->OverridesSorting() || Contains(_canvases, canvas)) return;
    _canvases.emplace_back(canvas);
    canvas->SetSortingLayerId(_currentSortingLayerId);
    canvas->SetSortingOrder(canvas->SortingOrder() + _currentOrder);
}

void CanvasOrderingManager::RemoveCanvas(Canvas* canvas) {
    if (canvas) RemoveFirst(_canvases, canvas);
}

void CanvasOrderingManager::SetSortingOrder(int order) {
    // With the group at 10, a canvas at 13 has the offset 3; moving the group to 50 gives 50 + 13
    // - 10 = 53. _currentOrder must therefore change only after the loop.
    for (Canvas* canvas : Canvases()) canvas->SetSortingOrder(order + canvas->SortingOrder() - _currentOrder);
    _currentOrder = order;
}

void CanvasOrderingManager::SetSortingLayerId(int id) {
    for (Canvas* canvas : Canvases()) canvas->SetSortingLayerId(id);
    _currentSortingLayerId = id;
}

void CanvasOrderingManager::SetActive(bool isActive) {
    for (Canvas* canvas : Canvases()) canvas->SetEnabled(isActive);
}

const std::vector<Weak<Canvas>>& CanvasOrderingManager::Canvases() {
    std::erase_if(_canvases, [](const Canvas* canvas) { return !canvas; });
    return _canvases;
}

} // namespace Saltwake::Game
