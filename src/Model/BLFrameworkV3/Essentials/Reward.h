#pragma once

#include "Model/BLFrameworkV3/Core/LazyCollections.h"
#include "Model/BLFrameworkV3/Core/ModelBase.h"
#include "Model/BLFrameworkV3/Essentials/Kind.h"
#include "Model/BLFrameworkV3/Essentials/RewardResult.h"

namespace Saltwake::BL {

/// Something that the player is given, in two steps: `Calculate` decides what, drawing from the random
/// streams where chance is involved, and `OnAward` applies that. The base kind gives nothing.
class Reward : public Kind {
public:
    using Kind::Kind;

    virtual Ref<IRewardResult> Calculate() { return New<RewardResult>(); }
    /// Applies a result of this reward's `Calculate`, and may note in it what came of that.
    virtual void OnAward(IRewardResult&) {}

    Ref<IRewardResult> Award() { return Award(Calculate()); }
    Ref<IRewardResult> Award(const Ref<IRewardResult>& result);
};

/// Gives its "reward" or nothing. A kind decides which in `Calculate`, and returns a WrappedRewardResult.
class WrappedReward : public Reward {
public:
    WrappedReward(const RawNode& node, IContext& context);

    IReward& InnerReward() const { return *_innerReward; }

    /// Awards the inner result unless that has no type.
    void OnAward(IRewardResult& result) override;
    void AppendLeaves(std::vector<Object*>& leaves) override { _innerReward->AppendLeaves(leaves); }

private:
    Ref<IReward> _innerReward;
};

/// Gives its "reward" with a "probability", by one draw from the stream "random".
class RandomReward final : public WrappedReward {
public:
    static constexpr std::string_view StaticType = "random";

    RandomReward(const RawNode& node, IContext& context);

    double Probability() const { return _probability; }

    Ref<IRewardResult> Calculate() override;

private:
    Ref<IRandom> _random;
    double _probability;
};

/// Gives all its "rewards", in order.
class CompositeReward final : public Reward {
public:
    static constexpr std::string_view StaticType = "composite";

    CompositeReward(const RawNode& node, IContext& context);

    const LazyArray<Reward>& Rewards() const { return _rewards; }

    Ref<IRewardResult> Calculate() override;
    void OnAward(IRewardResult& result) override;
    void AppendLeaves(std::vector<Object*>& leaves) override;

private:
    LazyArray<Reward> _rewards;
};

namespace RewardUtil {

/// The single rewards or results within, appended to the given list. Chances and conditions are ignored.
std::vector<Ref<IReward>> Decompose(IReward& reward, std::vector<Ref<IReward>> rewards = {});
std::vector<Ref<IRewardResult>> Decompose(IRewardResult& result,
                                          std::vector<Ref<IRewardResult>> results = {});

/// Those of them that are a `T`.
template <class T>
std::vector<Ref<T>> Filter(IReward& reward) {
    return LeavesOf<T>(reward);
}
template <class T>
std::vector<Ref<T>> Filter(IRewardResult& result) {
    return LeavesOf<T>(result);
}

/// The members by which a reward's node names its target: a path choice, or else a path with, optionally, the
/// stream for its selectors.
struct TargetKeys {
    std::string_view Path = "path";
    std::string_view Stream = "random";
    std::string_view Choice = "choice";
};

IModel& GetTargetModel(const RawNode& node, IContext& context, const TargetKeys& keys);
IDescription* FindTargetDescription(const RawNode& node, IContext& context, const TargetKeys& keys);

/// The model that a reward's node names, chosen anew by every call.
template <class T>
T& GetModel(const RawNode& node, IContext& context, const TargetKeys& keys = {}) {
    return CastTo<T>(GetTargetModel(node, context, keys));
}

/// The same for a description; empty when a selector finds no candidate.
template <class T>
Ref<T> GetDescription(const RawNode& node, IContext& context, const TargetKeys& keys = {}) {
    IDescription* description = FindTargetDescription(node, context, keys);
    return description ? &CastTo<T>(*description) : nullptr;
}

} // namespace RewardUtil

} // namespace Saltwake::BL
