#pragma once

#include "Model/BLFrameworkV3/Library.h"
#include "Shell/Game/Library.h"

namespace Saltwake::BL {
class EventBinder;
}

namespace Saltwake::Zelmo {
class IDroppableObject;
}

namespace Saltwake::Game::BLFrameworkExtensions {

/// Ends a subscription to a model's event when `owner` is dropped.
void Bind(const EventBinder& eventBinder, IDroppableObject* owner);

} // namespace Saltwake::Game::BLFrameworkExtensions
