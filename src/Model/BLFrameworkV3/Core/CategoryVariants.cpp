/*
 * Searches linearly and compares the type_info objects by value, because one type's address may
 * differ between modules.
 */
#include "Model/BLFrameworkV3/Core/CategoryVariants.h"

namespace Saltwake::BL {

void* CategoryVariants::Get(const std::type_info& type, std::shared_ptr<void> (*make)()) {
    for (const Variant& variant : _categories) {
        if (*variant.Type == type) return variant.Categories.get();
    }
    _categories.push_back({&type, make()});
    return _categories.back().Categories.get();
}

} // namespace Saltwake::BL
