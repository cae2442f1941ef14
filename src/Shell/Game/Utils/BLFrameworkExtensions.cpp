/*
 * Ties a subscription to its owner's Dropped signal; the handler holds its own copy of the binder
 * for the later Detach.
 */
#include "Shell/Game/Utils/BLFrameworkExtensions.h"

#include "Model/BLFrameworkV3/Core/Event.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"

namespace Saltwake::Game::BLFrameworkExtensions {

void Bind(const EventBinder& eventBinder, IDroppableObject* owner) {
    Deref(owner).Dropped.Add([eventBinder] { eventBinder.Detach(); });
}

} // namespace Saltwake::Game::BLFrameworkExtensions
