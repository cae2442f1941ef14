/*
 * Turns entries of a game data node into descriptions on demand and keeps them as children.
 * `Build` resolves inheritance, has the subclass create the description and registers it;
 * `BuildWithInitialization` then initialises it, once it can be found by key.
 */
#include "Model/BLFrameworkV3/Core/DataSourceBase.h"

#include "Model/BLFrameworkV3/Core/Inheritance.h"

namespace Saltwake::BL {

IDescription& DataSource::BuildWithInitialization(std::string_view key) {
    // Asked before `Build`, which makes it true. An entry built earlier through `Build` alone is
    // therefore not initialised here.
    const bool wasCreated = IsCreated(key);
    IDescription& description = Build(key);
    if (!wasCreated) description.Initialize();
    return description;
}

IDescription& DataSource::Build(std::string_view key) {
    // The class is named to bypass this class's override, which would call `Build` again without
    // end.
    if (IsCreated(key)) return DescriptionBase::GetChild(key);
    if (!HasKey(key)) throw KeyNotFoundError("Key(" + std::string(key) + ") not found");
    const Ref<IDescription> description = CreateDescription(ResolveInheritance(Node().GetNode(key)));
    AddChild(description);
    return *description;
}

RawNode DataSource::ResolveInheritance(const RawNode& entry) const {
    std::optional<Json> merged = Inheritance::Resolve(entry, Node(), GetPath());
    return merged ? RawNode(std::move(*merged), entry.Key()) : entry;
}

SequenceSource DataSource::SortedDescriptions() {
    const auto keys = Node().GetSortedKeys();
    // Only the keys are gathered now; an entry is built when its index is asked for. The Ref keeps
    // this source alive until then.
    return {keys.size(), [self = Ref<DataSource>(this), keys](size_t index) -> Object& {
                return self->GetChild(keys[index]);
            }};
}

} // namespace Saltwake::BL
