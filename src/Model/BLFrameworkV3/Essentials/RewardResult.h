#pragma once

#include "Model/BLFrameworkV3/Library.h"

#include <string>
#include <vector>

namespace Saltwake::BL {

/// What a reward gives or gave. A plain value that whoever needs it keeps; one without a type gives nothing.
class RewardResult : public Object {
public:
    RewardResult() = default;
    explicit RewardResult(std::string type) : _type(std::move(type)) {}
    explicit RewardResult(const RawNode& node) : _type(node.GetString("type")) {}

    const std::string& Type() const { return _type; }
    virtual Json Serialize() { return {}; }

    /// Appends this result unless it has no type; wrappers and composites append what they hold instead.
    virtual void AppendLeaves(std::vector<Object*>& leaves);

private:
    std::string _type;
};

/// The result of a reward that may give another reward.
class WrappedRewardResult : public RewardResult {
public:
    WrappedRewardResult(std::string type, Ref<IRewardResult> rewardResult);
    WrappedRewardResult(const RawNode& node, IContext& context);

    /// Has no type when the inner reward was not given.
    IRewardResult& GetRewardResult() const { return *_rewardResult; }

    Json Serialize() override;
    void AppendLeaves(std::vector<Object*>& leaves) override { _rewardResult->AppendLeaves(leaves); }

private:
    Ref<IRewardResult> _rewardResult;
};

class RandomRewardResult final : public WrappedRewardResult {
public:
    static constexpr std::string_view StaticType = "random";

    RandomRewardResult(std::string type, double result, Ref<IRewardResult> rewardResult);
    RandomRewardResult(const RawNode& node, IContext& context);

    /// The number drawn. In the saved form it takes the place of the inner result.
    double Result() const { return _result; }

    Json Serialize() override;

private:
    double _result;
};

class CompositeRewardResult final : public RewardResult {
public:
    static constexpr std::string_view StaticType = "composite";

    CompositeRewardResult(std::string type, std::vector<Ref<IRewardResult>> results);
    CompositeRewardResult(const RawNode& node, IContext& context);

    /// One for each member of the reward, in order.
    const std::vector<Ref<IRewardResult>>& Results() const { return _results; }

    Json Serialize() override;
    void AppendLeaves(std::vector<Object*>& leaves) override;

private:
    std::vector<Ref<IRewardResult>> _results;
};

} // namespace Saltwake::BL
