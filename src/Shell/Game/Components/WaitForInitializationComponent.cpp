#include "Shell/Game/Components/WaitForInitializationComponent.h"

#include "Engine/ApplicationStatic.h"

namespace Saltwake::Game {
namespace {

/// An entry that is done with stays until the end of a pass; that of a destroyed component is empty.
ApplicationStatic<std::vector<Weak<WaitForInitializationComponent>>> components;

bool IsPending(const Weak<WaitForInitializationComponent>& component) {
    return component && !component->IsReady();
}

} // namespace

void WaitForInitializationComponent::Process() {
    // By index, because an initialisation may lead to the start of further components.
    for (size_t index = 0; index < components->size(); ++index) {
        WaitForInitializationComponent* component = (*components)[index];
        if (!IsPending(component) || !component->IsActiveAndEnabled() || !component->InitializationCheck())
            continue;
        component->_isReady = true;
        component->Initialize();
    }
    std::erase_if(*components, std::not_fn(IsPending));
}

bool WaitForInitializationComponent::Finished() {
    return std::ranges::none_of(*components, IsPending);
}

void WaitForInitializationComponent::OnStart() {
    components->emplace_back(this);
    OnComponentStart();
}

void WaitForInitializationComponent::OnDestroy() {
    OnComponentDestroy();
}

} // namespace Saltwake::Game
