#pragma once

#include "Engine/Scene/Component.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Zelmo {
class IDroppableObject;
}

namespace Saltwake::Game {

/// Drops an object when its own scene object is destroyed.
class DroppablePullerComponent final : public Component {
public:
    void Setup(Ref<IDroppableObject> droppable) { _droppable = std::move(droppable); }

    void OnDestroy() override;

private:
    Ref<IDroppableObject> _droppable;
};

namespace DroppableObjectExtensions {

/// Has `droppable` end with `object`, provided that this has ever been active.
void AttachDroppable(SceneObject& object, Ref<IDroppableObject> droppable);

} // namespace DroppableObjectExtensions

} // namespace Saltwake::Game
