#include "Model/BLFrameworkV3/Core/DataSourceBase.h"

#include "Model/BLFrameworkV3/Core/DictionaryMerger.h"

#include <algorithm>

namespace Saltwake::BL {
namespace {

constexpr std::string_view InheritanceKey = "::";

} // namespace

IDescription& DataSource::GetChild(std::string_view key) {
    if (IsCreated(key)) return DescriptionBase::GetChild(key);
    IDescription& description = Build(key);
    description.Initialize();
    return description;
}

IDescription& DataSource::Build(std::string_view key) {
    if (IsCreated(key)) return DescriptionBase::GetChild(key);
    if (!HasKey(key)) throw KeyNotFoundError("Key(" + std::string(key) + ") not found");
    const Ref<IDescription> description = CreateDescription(ResolveInheritance(Node().GetNode(key)));
    AddChild(description);
    return *description;
}

RawNode DataSource::ResolveInheritance(const RawNode& entry) const {
    if (!entry.HasKey(InheritanceKey)) return entry;

    std::vector<RawNode> chain{entry};
    while (chain.back().HasKey(InheritanceKey)) {
        const std::string parentKey = chain.back().GetString(InheritanceKey);
        if (std::ranges::find(chain, parentKey, &RawNode::Key) != chain.end()) {
            throw InvalidOperationError("The \"::\" chain of \"" + entry.Key() + "\" in \"" + GetPath() +
                                        "\" comes back to \"" + parentKey + "\"");
        }
        chain.push_back(Node().GetNode(parentKey));
    }

    Json merged;
    for (auto link = chain.rbegin(); link != chain.rend(); ++link)
        merged = DictionaryMerger::Merge(merged, link->RawData());
    return RawNode(std::move(merged), entry.Key());
}

SequenceSource DataSource::SortedDescriptions() {
    const auto keys = Node().GetSortedKeys();
    return {keys.size(), [self = Ref<DataSource>(this), keys](size_t index) -> Object& {
                return self->GetChild(keys[index]);
            }};
}

} // namespace Saltwake::BL
