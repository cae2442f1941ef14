/*
 * Shifts the sorting order of an object's renderers, counting from their present order or from the
 * one remembered at the first shift.
 */
#include "World/Game.World/Utils/SortingOrderUtil.h"

#include "Engine/Render/Renderer.h"
#include "Engine/Scene/SceneObject.h"

namespace Saltwake::World::SortingOrderUtil {

constexpr int BackOffset = 30000;

void SetOrder(SceneObject& instance, SortingLayer sortingLayer, int sortingOrder, bool isBack,
              bool overrideLayer, InitialOrdering* initialOrdering) {
    for (Renderer* renderer : instance.GetComponentsInChildren<Renderer>()) {
        if (overrideLayer) renderer->SetSortingLayer(sortingLayer);
        int base = renderer->SortingOrder();
        // With a map, order 5 shifted by 10 and then by 20 ends at 25, because 5 stays stored;
        // without one it ends at 35.
        if (initialOrdering) base = initialOrdering->Set(renderer, initialOrdering->GetOr(renderer, base));
        renderer->SetSortingOrder(base + sortingOrder - (isBack ? BackOffset : 0));
    }
}

} // namespace Saltwake::World::SortingOrderUtil
