/*
 * Flattens an entry and the ancestors it names through "::" into one JSON value, first collecting
 * the chain and then merging it.
 */
#include "Model/BLFrameworkV3/Core/Inheritance.h"

#include "Base/Strings.h"
#include "Model/BLFrameworkV3/Core/DictionaryMerger.h"

#include <algorithm>

namespace Saltwake::BL::Inheritance {

std::optional<Json> Resolve(const RawNode& entry, const RawNode& collection, std::string_view where) {
    constexpr std::string_view InheritanceKey = "::";
    if (!entry.HasKey(InheritanceKey)) return std::nullopt;

    std::vector<RawNode> chain{entry};
    while (chain.back().HasKey(InheritanceKey)) {
        const std::string parentKey = chain.back().GetString(InheritanceKey);
        // The entry itself is in the chain too, so naming itself already throws; without this
        // check a loop would never end.
        if (std::ranges::find(chain, parentKey, &RawNode::Key) != chain.end()) {
            throw InvalidOperationError(fmt::format(R"(The "::" chain of "{}" in "{}" comes back to "{}")",
                                                    entry.Key(), where, parentKey));
        }
        chain.push_back(collection.GetNode(parentKey));
    }

    Json merged;
    // Runs from the farthest ancestor to the entry: for a, b, c the merges take c, then b, then a,
    // so nearer values win.
    for (auto link = chain.rbegin(); link != chain.rend(); ++link)
        merged = DictionaryMerger::Merge(merged, link->RawData());
    return merged;
}

} // namespace Saltwake::BL::Inheritance
