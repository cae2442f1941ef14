/*
 * Owns the one binder behind the ViewBag templates: Init builds it, GetBinder hands it out, and
 * Clear drops it, after which GetBinder throws until the next Init.
 */
#include "Shell/Game/ViewDescriptions/ViewBag.h"

#include "Engine/ApplicationStatic.h"

namespace Saltwake::Game::ViewBag {
namespace {

ApplicationStatic<std::optional<DescriptionToViewBinder>> descriptionBinder;

} // namespace

void Init(const RawNode& repositories) {
    descriptionBinder->emplace(repositories);
}

void Clear() {
    descriptionBinder->reset();
}

DescriptionToViewBinder& GetBinder() {
    if (!*descriptionBinder) throw InvalidOperationError("ViewBag: not initialised");
    return **descriptionBinder;
}

} // namespace Saltwake::Game::ViewBag
