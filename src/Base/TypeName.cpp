/*
 * Demangles a type's name through the C++ ABI, then strips namespaces and template arguments from
 * it.
 */
#include "Base/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Saltwake {

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates with malloc, so free must release it; on failure it gives null.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    std::string name;
    int templateDepth = 0;
    // A colon outside angle brackets drops what came before: "A::B<C::D>" gives "B".
    for (const char character : FullTypeName(type)) {
        if (character == '<') ++templateDepth;
        else if (character == '>') --templateDepth;
        else if (templateDepth > 0) continue;
        else if (character == ':') name.clear();
        else name += character;
    }
    return name;
}

} // namespace Saltwake
