/*
 * Evaluates joined requirements by searching for the one answer that decides. An "and" looks for a
 * false member and an "or" for a true one, both through `AnyAnswers`, which hands any arguments on
 * unchanged.
 */
#include "Model/BLFrameworkV3/Essentials/Requirement.h"

#include "Base/TypeName.h"

namespace Saltwake::BL {

const void* RequirementArgs::Get(const std::type_info& type) const {
    // The record is held as an untyped pointer, so `As` may cast it only after this exact match; a
    // record of a derived type is refused too.
    if (type != _type)
        throw InvalidCastError("The requirement needs a " + TypeName(type) + ", not a " + TypeName(_type));
    return _args;
}

CompositeRequirement::CompositeRequirement(const RawNode& node, IContext& context)
    : Requirement(node, context),
      _requirements(node.GetNode("requirements"), context, &RequirementFactory::Create) {}

// Asked for false over true, false, true, it stops at the second member. With no members it
// returns false, so an empty "and" is met and an empty "or" is not.
bool CompositeRequirement::AnyAnswers(bool answer, const RequirementArgs* args) const {
    for (const auto [index, requirement] : _requirements) {
        if ((args ? requirement.Check(*args) : requirement.Check()) == answer) return true;
    }
    return false;
}

void CompositeRequirement::AppendLeaves(std::vector<Object*>& leaves) {
    for (const auto [index, requirement] : _requirements) requirement.AppendLeaves(leaves);
}

WrappedRequirement::WrappedRequirement(const RawNode& node, IContext& context)
    : Requirement(node, context),
      _innerRequirement(RequirementFactory::Create(node.GetNode("requirement"), context)) {}

std::vector<Ref<IRequirement>> RequirementUtil::Decompose(IRequirement& requirement,
                                                          std::vector<Ref<IRequirement>> requirements) {
    return LeavesOf(requirement, std::move(requirements));
}

} // namespace Saltwake::BL
