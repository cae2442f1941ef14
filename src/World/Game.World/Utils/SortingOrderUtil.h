#pragma once

#include "Base/OrderedMap.h"
#include "Engine/Render/SortingLayer.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class Renderer;
class SceneObject;
} // namespace Saltwake::Engine

namespace Saltwake::World::SortingOrderUtil {

/// The order that each renderer had when it was first shifted.
using InitialOrdering = OrderedMap<Ref<Renderer>, int>;

/// Shifts the draw order of the active renderers of a spawned object; `isBack` puts them behind everything
/// else in their layer. Repeated shifts add up, unless they share an `initialOrdering`.
void SetOrder(SceneObject& instance, SortingLayer sortingLayer, int sortingOrder, bool isBack,
              bool overrideLayer, InitialOrdering* initialOrdering = nullptr);

} // namespace Saltwake::World::SortingOrderUtil
