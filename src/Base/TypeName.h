#pragma once

#include <string>
#include <typeinfo>

namespace Saltwake {

/// The class name with its namespaces, as in "Saltwake::Engine::Button".
std::string FullTypeName(const std::type_info& type);

/// The class name alone, without namespaces or template arguments, as in "Button".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

} // namespace Saltwake
