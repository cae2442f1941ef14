#pragma once

#include "Model/BLFrameworkV3/Core/DescriptionBase.h"

#include <string>
#include <vector>

namespace Saltwake::BL {

/// A rule that game data chooses by the "type" of its node. It holds no player state and lives as long as the
/// description that made it.
class Kind : public DescriptionBase {
public:
    Kind(const RawNode& node, IContext& context)
        : DescriptionBase(node, context), _type(node.GetString("type")) {}

    /// Empty for the base kind of a family, which stands for an absent rule.
    const std::string& Type() const { return _type; }

    /// Appends this rule unless it is of the base kind; wrappers and composites append what they hold
    /// instead.
    virtual void AppendLeaves(std::vector<Object*>& leaves);

private:
    std::string _type;
};

/// Appends those leaves of a rule or a reward result that are a `T`, depth first.
template <class T, class TRoot>
std::vector<Ref<T>> LeavesOf(TRoot& root, std::vector<Ref<T>> matches = {}) {
    std::vector<Object*> leaves;
    root.AppendLeaves(leaves);
    for (Object* leaf : leaves) {
        if (T* match = dynamic_cast<T*>(leaf)) matches.emplace_back(match);
    }
    return matches;
}

/// Makes the kinds of one family. The built-in kinds are always there; the game adds its own once per
/// process.
template <class TFamily>
class KindFactory {
public:
    using Constructor = Ref<TFamily> (*)(const RawNode& node, IContext& context);

    /// The kind that the node's "type" names; the family's base kind when it has none.
    static Ref<TFamily> Create(const RawNode& node, IContext& context);

    static void AddVariant(std::string_view type, Constructor constructor);
    template <class TKind>
    static void AddVariant(std::string_view type = TKind::StaticType) {
        AddVariant(type, &Construct<TKind>);
    }

    template <class TKind>
    static Ref<TFamily> Construct(const RawNode& node, IContext& context) {
        return New<TKind>(node, context);
    }
};

using AmountFactory = KindFactory<Amount>;
using ChoiceFactory = KindFactory<PathChoice>;
using PriceFactory = KindFactory<Price>;
using RequirementFactory = KindFactory<Requirement>;
using RewardFactory = KindFactory<Reward>;
using RewardResultFactory = KindFactory<RewardResult>;

} // namespace Saltwake::BL
