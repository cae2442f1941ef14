/*
 * Ties a droppable to the life of a scene object, through a component that holds it and drops it
 * on destruction.
 */
#include "Shell/Game/Components/DroppablePullerComponent.h"

#include "Engine/Scene/SceneObject.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"

namespace Saltwake::Game {

void DroppablePullerComponent::OnDestroy() {
    // Emptied before the drop, so that a call leading back here finds nothing to drop twice.
    const Ref<IDroppableObject> droppable = std::exchange(_droppable, nullptr);
    if (droppable && droppable->Alive() && !droppable->DropProcessing()) droppable->Drop();
}

void DroppableObjectExtensions::AttachDroppable(SceneObject& object, Ref<IDroppableObject> droppable) {
    object.AddComponent<DroppablePullerComponent>().Setup(std::move(droppable));
}

} // namespace Saltwake::Game
