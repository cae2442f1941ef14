#pragma once

#include "Engine/Scene/Component.h"

#include <string>
#include <string_view>

namespace Saltwake::Engine {

/// Lets templates and clips use a component class under `name`, which starts with a capital.
/// Registering the same pair again is harmless; giving one name to two classes throws.
void RegisterComponent(std::string_view name, const ComponentType& type);

template <class T>
void RegisterComponent(std::string_view name) {
    RegisterComponent(name, ComponentTypeOf<T>());
}

/// Null when nothing is registered under the name.
const ComponentType* FindComponentType(std::string_view name);

/// The registered name, or else the name of the class.
std::string NameOf(const ComponentType& type);

} // namespace Saltwake::Engine
