/*
 * Builds a rule or a reward result by looking its node's "type" up in a table of constructors, one
 * table per family. The first use of a family fills its table with the built-in kinds, and
 * `AddVariant` extends that same table for the rest of the process. A kind must therefore be added
 * before the first node that names it is built.
 */
#include "Model/BLFrameworkV3/Essentials/Kind.h"

#include "Model/BLFrameworkV3/Essentials.h"

namespace Saltwake::BL {
namespace {

template <class TFamily>
struct Family {
    std::string_view Name;
    OrderedMap<std::string, typename KindFactory<TFamily>::Constructor> Variants;
};

// The fold adds the kinds one by one under their `StaticType`, so a new built-in kind needs that
// constant and a place in its family's list below.
template <class TFamily, class... TKinds>
Family<TFamily> MakeFamily(std::string_view name) {
    Family<TFamily> family{name, {}};
    (family.Variants.Add(TKinds::StaticType, &KindFactory<TFamily>::template Construct<TKinds>), ...);
    return family;
}

// Has no general definition, so a new family needs a specialization of its own below.
template <class TFamily>
Family<TFamily> BuiltInKinds();

template <>
Family<Reward> BuiltInKinds() {
    return MakeFamily<Reward, RandomReward, CompositeReward>("the reward kinds");
}

template <>
Family<RewardResult> BuiltInKinds() {
    return MakeFamily<RewardResult, CompositeRewardResult, RandomRewardResult>("the reward result kinds");
}

template <>
Family<Requirement> BuiltInKinds() {
    return MakeFamily<Requirement, AndRequirement, OrRequirement, FalseRequirement, NotRequirement>(
        "the requirement kinds");
}

template <>
Family<Price> BuiltInKinds() {
    return MakeFamily<Price, CompositePrice>("the price kinds");
}

template <>
Family<Amount> BuiltInKinds() {
    return MakeFamily<Amount, CriticalAmount, RangeAmount, RleSetAmount, SetAmount, SimpleAmount>(
        "the amount kinds");
}

template <>
Family<PathChoice> BuiltInKinds() {
    return MakeFamily<PathChoice, RleSetPathChoice, SimplePathChoice>("the choice kinds");
}

template <class TFamily>
Family<TFamily>& GetFamily() {
    static Family<TFamily> family = BuiltInKinds<TFamily>();
    return family;
}

} // namespace

void Kind::AppendLeaves(std::vector<Object*>& leaves) {
    if (!_type.empty()) leaves.push_back(this);
}

template <class TFamily>
Ref<TFamily> KindFactory<TFamily>::Create(const RawNode& node, IContext& context) {
    const std::string type = node.GetString("type");
    if (!type.empty()) {
        const Family<TFamily>& family = GetFamily<TFamily>();
        const Constructor* constructor = family.Variants.Find(type);
        // An unknown name must not fall back to the base kind: that would turn a misspelt
        // requirement into one that is met and a misspelt price into a free one.
        if (!constructor) throw KeyNotFoundError("\"" + type + "\" is none of " + std::string(family.Name));
        return (*constructor)(node, context);
    }
    // The base kinds are built differently. A result takes no context, and a choice gets the empty
    // node instead of the given one, so it carries over none of that node's members.
    if constexpr (std::is_same_v<TFamily, RewardResult>) return New<RewardResult>(node);
    else if constexpr (std::is_same_v<TFamily, PathChoice>)
        return New<PathChoice>(RawNode::EmptyNode(), context);
    else return New<TFamily>(node, context);
}

template <class TFamily>
void KindFactory<TFamily>::AddVariant(std::string_view type, Constructor constructor) {
    GetFamily<TFamily>().Variants.Add(type, constructor);
}

// The members of the template are defined only in this source file, so each family must be
// instantiated here for other files to link.
template class KindFactory<Amount>;
template class KindFactory<PathChoice>;
template class KindFactory<Price>;
template class KindFactory<Requirement>;
template class KindFactory<Reward>;
template class KindFactory<RewardResult>;

} // namespace Saltwake::BL
