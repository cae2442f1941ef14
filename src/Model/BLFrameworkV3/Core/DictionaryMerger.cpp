#include "Model/BLFrameworkV3/Core/DictionaryMerger.h"

#include "Model/BLFrameworkV3/Core/SerializeUtil.h"

namespace Saltwake::BL::DictionaryMerger {

Json Merge(const Json& base, const Json& overrides) {
    // Json is copied on write, so this is a deep copy in all but cost.
    Json result = SerializeUtil::Dict(base);
    if (overrides.IsNull()) return result;
    for (const auto& [key, value] : overrides.AsObject()) {
        const Json* inherited = result.Find(key);
        const bool bothAreObjects = inherited && inherited->IsObject() && value.IsObject();
        result.EditObject().Set(key, bothAreObjects ? Merge(*inherited, value) : value);
    }
    return result;
}

} // namespace Saltwake::BL::DictionaryMerger
