/*
 * Saves reward results as JSON, builds them again from nodes and flattens them into leaves. A
 * container passes each call on, a wrapper to its one inner result and a composite to its results
 * in order, so one call on the root walks the whole tree. Loading goes the same way, with
 * `RewardResultFactory` building each inner result from its own node.
 */
#include "Model/BLFrameworkV3/Essentials/RewardResult.h"

#include "Model/BLFrameworkV3/Core/SerializeUtil.h"
#include "Model/BLFrameworkV3/Essentials/Kind.h"

namespace Saltwake::BL {

void RewardResult::AppendLeaves(std::vector<Object*>& leaves) {
    if (!_type.empty()) leaves.push_back(this);
}

WrappedRewardResult::WrappedRewardResult(std::string type, Ref<IRewardResult> rewardResult)
    : RewardResult(std::move(type)), _rewardResult(std::move(rewardResult)) {}

WrappedRewardResult::WrappedRewardResult(const RawNode& node, IContext& context) : RewardResult(node) {
    // A random result has saved its draw there instead.
    const RawNode inner = node.GetNode("result");
    // For a saved random result "result" is a number, say 0.25, so the factory gets the empty node
    // and the inner result is not restored. A result has to be set even then, since `Serialize`
    // and `AppendLeaves` dereference it.
    _rewardResult = RewardResultFactory::Create(inner.IsDictionary() ? inner : RawNode::EmptyNode(), context);
}

Json WrappedRewardResult::Serialize() {
    return SerializeUtil::SetArgs({{"type", Type()}, {"result", _rewardResult->Serialize()}});
}

RandomRewardResult::RandomRewardResult(std::string type, double result, Ref<IRewardResult> rewardResult)
    : WrappedRewardResult(std::move(type), std::move(rewardResult)), _result(result) {}

RandomRewardResult::RandomRewardResult(const RawNode& node, IContext& context)
    : WrappedRewardResult(node, context), _result(node.GetDouble("result")) {}

Json RandomRewardResult::Serialize() {
    // The later "result" replaces the one that the base has just written, so the draw is saved and
    // the inner result is not.
    return SerializeUtil::SetArgs(WrappedRewardResult::Serialize(), {{"result", _result}});
}

CompositeRewardResult::CompositeRewardResult(std::string type, std::vector<Ref<IRewardResult>> results)
    : RewardResult(std::move(type)), _results(std::move(results)) {}

CompositeRewardResult::CompositeRewardResult(const RawNode& node, IContext& context) : RewardResult(node) {
    for (const RawNode& result : node.GetRawNodeArray("results"))
        _results.push_back(RewardResultFactory::Create(result, context));
}

Json CompositeRewardResult::Serialize() {
    JsonArray results;
    for (const Ref<IRewardResult>& result : _results) results.push_back(result->Serialize());
    return SerializeUtil::SetArgs({{"type", Type()}, {"results", results}});
}

void CompositeRewardResult::AppendLeaves(std::vector<Object*>& leaves) {
    // A composite inside a composite is flattened too. The pointers are borrowed from `_results`,
    // which must outlive their use.
    for (const Ref<IRewardResult>& result : _results) result->AppendLeaves(leaves);
}

} // namespace Saltwake::BL
