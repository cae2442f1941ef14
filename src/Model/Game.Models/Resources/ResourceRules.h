#pragma once

#include "Model/BLFrameworkV3/Core/Link.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

class RenewableResource;
class SimpleResource;

// The rules are the same for both kinds of resource. Game data can name all three for simple resources, and
// the price for renewable ones.

/// The "type" of the rules about one kind of resource.
template <class TResource>
constexpr std::string_view ResourceRuleType = "simpleResource";
template <>
inline constexpr std::string_view ResourceRuleType<RenewableResource> = "renewableResource";

template <class TResource>
struct ResourceRewardResult : RewardResult {
    ResourceRewardResult(std::string type, TResource& resource, int amount);
    /// Reads what `Serialize` wrote.
    ResourceRewardResult(const RawNode& node, IContext& context);

    /// Awarding the result then grants this instead.
    void ChangeAmount(int amount) { Amount = amount; }
    Json Serialize() override;

    const Link<TResource> Resource;
    int Amount;
};

struct SimpleResourceRewardResult final : ResourceRewardResult<SimpleResource> {
    static constexpr std::string_view StaticType = ResourceRuleType<SimpleResource>;
    using ResourceRewardResult::ResourceRewardResult;
};

struct RenewableResourceRewardResult final : ResourceRewardResult<RenewableResource> {
    using ResourceRewardResult::ResourceRewardResult;
};

/// Gives an "amount", which is a rule of its own and may be random. The resource is chosen on first use, and
/// stays chosen.
template <class TResource, class TResult>
class ResourceReward : public Reward {
public:
    static constexpr std::string_view StaticType = ResourceRuleType<TResource>;

    ResourceReward(const RawNode& node, IContext& context);

    IAmount& GetAmount() const { return *_amount; }

    Ref<IRewardResult> Calculate() override;
    void OnAward(IRewardResult& result) override;

private:
    Ref<IAmount> _amount;
    Link<TResource> _resource;
};

class SimpleResourceReward final : public ResourceReward<SimpleResource, SimpleResourceRewardResult> {
public:
    using ResourceReward::ResourceReward;
};

class RenewableResourceReward final
    : public ResourceReward<RenewableResource, RenewableResourceRewardResult> {
public:
    using ResourceReward::ResourceReward;
};

/// At least an "amount" of the resource at "path" is held.
template <class TResource>
class ResourceRequirement : public Requirement {
public:
    static constexpr std::string_view StaticType = ResourceRuleType<TResource>;

    ResourceRequirement(const RawNode& node, IContext& context);

    bool Check() override;

private:
    Link<TResource> _resource;
    int _amount;
};

class SimpleResourceRequirement final : public ResourceRequirement<SimpleResource> {
public:
    using ResourceRequirement::ResourceRequirement;
};

class RenewableResourceRequirement final : public ResourceRequirement<RenewableResource> {
public:
    using ResourceRequirement::ResourceRequirement;
};

/// An "amount" of the resource at "path". Paying what the player does not have takes nothing and reports
/// nothing.
template <class TResource>
class ResourcePrice : public Price {
public:
    static constexpr std::string_view StaticType = ResourceRuleType<TResource>;
    using Price::Check;
    using Price::Price;

    TResource& Resource();

    bool Check() override;

private:
    void OnPay() override;

    Link<TResource> _resource;
};

class SimpleResourcePrice final : public ResourcePrice<SimpleResource> {
public:
    using ResourcePrice::ResourcePrice;
};

class RenewableResourcePrice final : public ResourcePrice<RenewableResource> {
public:
    using ResourcePrice::ResourcePrice;
};

} // namespace Saltwake::Models
