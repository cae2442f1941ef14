/*
 * Merges two JSON objects by recursion, working on a copy of the base so that neither input
 * changes.
 */
#include "Model/BLFrameworkV3/Core/DictionaryMerger.h"

#include "Model/BLFrameworkV3/Core/SerializeUtil.h"

namespace Saltwake::BL::DictionaryMerger {

Json Merge(const Json& base, const Json& overrides) {
    if (base.IsNull()) return DeepCopy(overrides);
    Json result = DeepCopy(base);
    if (overrides.IsNull()) return result;
    for (const auto& [key, value] : overrides.AsObject()) {
        const Json* inherited = result.Find(key);
        const bool bothAreObjects = inherited && inherited->IsObject() && value.IsObject();
        // Over {"a": {"x": 1, "y": 2}}, the override {"a": {"y": 3}} gives {"a": {"x": 1, "y":
        // 3}}; an override {"a": 5} would replace the whole object.
        result.EditObject().Set(key, bothAreObjects ? Merge(*inherited, value) : DeepCopyItem(value));
    }
    return result;
}

Json DeepCopy(const Json& dict) {
    return SerializeUtil::Dict(dict);
}

Json DeepCopyItem(const Json& item) {
    return item;
}

} // namespace Saltwake::BL::DictionaryMerger
