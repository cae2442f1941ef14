/*
 * Carries rewards from decision to effect. `Calculate` builds a tree of results shaped like the
 * tree of rewards, and `OnAward` walks both together, giving each reward the result that it made.
 * Chance is settled in the first step, so awarding a finished result does not repeat a random
 * reward's draw. The target helpers at the end turn a node's members into the model or description
 * that a reward acts on.
 */
#include "Model/BLFrameworkV3/Essentials/Reward.h"

#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Essentials/PathChoice.h"
#include "Model/BLFrameworkV3/Essentials/Random.h"

namespace Saltwake::BL {

// Returns the same object that `OnAward` was given, so the caller sees what was noted in it.
Ref<IRewardResult> Reward::Award(const Ref<IRewardResult>& result) {
    OnAward(*result);
    return result;
}

WrappedReward::WrappedReward(const RawNode& node, IContext& context)
    : Reward(node, context), _innerReward(RewardFactory::Create(node.GetNode("reward"), context)) {}

void WrappedReward::OnAward(IRewardResult& result) {
    IRewardResult& inner = CastTo<WrappedRewardResult>(result).GetRewardResult();
    // An empty type marks the plain result of a lost draw. The inner reward must not see it, since
    // its `OnAward` may expect its own result type, as the composite's cast does.
    if (!inner.Type().empty()) _innerReward->OnAward(inner);
}

RandomReward::RandomReward(const RawNode& node, IContext& context)
    : WrappedReward(node, context), _random(FindRandomStream(node, context)),
      _probability(node.GetDouble("probability")) {}

Ref<IRewardResult> RandomReward::Calculate() {
    // A missing stream is reported only here, so such a reward can still be built and decomposed.
    if (!_random) throw NullReferenceError("A random reward names no \"random\" stream");
    // Drawn before the inner reward calculates, and on a loss too, so the stream moves by one
    // either way. With probability 0.25, a draw of 0.127 wins; 0.6 loses, and the inner reward
    // then makes no draws. Changing this order would change later results.
    const double draw = _random->NextDouble();
    return New<RandomRewardResult>(Type(), draw,
                                   draw <= _probability ? InnerReward().Calculate() : New<RewardResult>());
}

CompositeReward::CompositeReward(const RawNode& node, IContext& context)
    : Reward(node, context), _rewards(node.GetNode("rewards"), context, &RewardFactory::Create) {}

Ref<IRewardResult> CompositeReward::Calculate() {
    std::vector<Ref<IRewardResult>> results;
    // Every member calculates before any is awarded, so a later member does not see the effects of
    // an earlier one.
    for (const auto [index, reward] : _rewards) results.push_back(reward.Calculate());
    return New<CompositeRewardResult>(Type(), std::move(results));
}

void CompositeReward::OnAward(IRewardResult& result) {
    int index = 0;
    // Results and rewards are matched by position alone, so a result must keep the order in which
    // `Calculate` listed it.
    for (const Ref<IRewardResult>& member : CastTo<CompositeRewardResult>(result).Results())
        _rewards[index++].OnAward(*member);
}

void CompositeReward::AppendLeaves(std::vector<Object*>& leaves) {
    for (const auto [index, reward] : _rewards) reward.AppendLeaves(leaves);
}

namespace RewardUtil {

std::vector<Ref<IReward>> Decompose(IReward& reward, std::vector<Ref<IReward>> rewards) {
    return LeavesOf(reward, std::move(rewards));
}

std::vector<Ref<IRewardResult>> Decompose(IRewardResult& result, std::vector<Ref<IRewardResult>> results) {
    return LeavesOf(result, std::move(results));
}

IModel& GetTargetModel(const RawNode& node, IContext& context, const TargetKeys& keys) {
    // A choice wins over a path when the node has both. It takes its stream from its own node, so
    // `keys.Stream` matters only for the plain path.
    if (node.HasKey(keys.Choice))
        return *ChoiceFactory::Create(node.GetNode(keys.Choice), context)->GetModel<IModel>();
    if (!node.HasKey(keys.Path)) throw Error("couldn't find model");
    return PathUtil::GetModel<IModel>(context, node.GetString(keys.Path),
                                      FindRandomStream(node, context, keys.Stream));
}

// Follows the same precedence as `GetTargetModel`, but a choice that picks nothing gives null
// here. Only a node with neither member throws.
IDescription* FindTargetDescription(const RawNode& node, IContext& context, const TargetKeys& keys) {
    if (node.HasKey(keys.Choice))
        return ChoiceFactory::Create(node.GetNode(keys.Choice), context)->FindDescription();
    if (!node.HasKey(keys.Path)) throw Error("couldn't find description");
    return PathUtil::FindDescription(context, node.GetString(keys.Path),
                                     FindRandomStream(node, context, keys.Stream));
}

} // namespace RewardUtil

} // namespace Saltwake::BL
