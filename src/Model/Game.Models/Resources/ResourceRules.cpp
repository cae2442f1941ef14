/*
 * Implements the reward, requirement and price rules once for both kinds of resource. A reward
 * works in two steps: Calculate fixes a resource and an amount in a result, and OnAward later
 * applies that result through Change. The requirement only compares, and the price compares before
 * it takes. Both read through GetAmount, which for a renewable resource first counts the refill
 * and may raise Changed.
 */
#include "Model/Game.Models/Resources/ResourceRules.h"

#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Core/SerializeUtil.h"
#include "Model/BLFrameworkV3/Essentials/Amount.h"
#include "Model/Game.Models/Resources/RenewableResource.h"
#include "Model/Game.Models/Resources/SimpleResource.h"

namespace Saltwake::Models {

template <class TResource>
ResourceRewardResult<TResource>::ResourceRewardResult(std::string type, TResource& resource, int amount)
    : RewardResult(std::move(type)), Resource(&resource), Amount(amount) {}

template <class TResource>
ResourceRewardResult<TResource>::ResourceRewardResult(const RawNode& node, IContext& context)
    : RewardResult(node), Resource(&PathUtil::GetModel<TResource>(context, node.GetString("path"))),
      Amount(node.GetInt("amount")) {}

template <class TResource>
Json ResourceRewardResult<TResource>::Serialize() {
    return SerializeUtil::SetArgs(
        {{"type", Type()}, {"path", Resource->Description().GetPath()}, {"amount", Amount}});
}

template <class TResource, class TResult>
ResourceReward<TResource, TResult>::ResourceReward(const RawNode& node, IContext& context)
    : Reward(node, context), _amount(AmountFactory::Create(node.GetNode("amount"), context)) {}

template <class TResource, class TResult>
Ref<IRewardResult> ResourceReward<TResource, TResult>::Calculate() {
    // The amount is asked for once, so a random one is settled here and the award grants the
    // figure that the result carries.
    const int amount = _amount->Number();
    if (!_resource) _resource = &RewardUtil::GetModel<TResource>(Node(), GetContext());
    return New<TResult>(Type(), *_resource, amount);
}

template <class TResource, class TResult>
void ResourceReward<TResource, TResult>::OnAward(IRewardResult& result) {
    const auto& gain = CastTo<TResult>(result);
    gain.Resource->Change(gain.Amount);
}

// The resource is looked up on construction, whereas the price below waits until its first use.
template <class TResource>
ResourceRequirement<TResource>::ResourceRequirement(const RawNode& node, IContext& context)
    : Requirement(node, context), _resource(&PathUtil::GetModel<TResource>(context, node.GetString("path"))),
      _amount(node.GetInt("amount")) {}

template <class TResource>
bool ResourceRequirement<TResource>::Check() {
    return _resource->GetAmount() >= _amount;
}

template <class TResource>
TResource& ResourcePrice<TResource>::Resource() {
    if (!_resource) _resource = &PathUtil::GetModel<TResource>(GetContext(), Node().GetString("path"));
    return *_resource;
}

template <class TResource>
bool ResourcePrice<TResource>::Check() {
    return Resource().GetAmount() >= GetAmount();
}

template <class TResource>
void ResourcePrice<TResource>::OnPay() {
    // Without this check, a price of 5 against 3 held would make a simple resource throw at -2,
    // and would drain a renewable one to 0, since it clamps.
    if (Check()) Resource().Change(-GetAmount());
}

// The template bodies are in this source and not in the header, so other sources link against
// these instantiations. Another kind of resource needs its own lines here.
template struct ResourceRewardResult<SimpleResource>;
template struct ResourceRewardResult<RenewableResource>;
template class ResourceReward<SimpleResource, SimpleResourceRewardResult>;
template class ResourceReward<RenewableResource, RenewableResourceRewardResult>;
template class ResourceRequirement<SimpleResource>;
template class ResourceRequirement<RenewableResource>;
template class ResourcePrice<SimpleResource>;
template class ResourcePrice<RenewableResource>;

} // namespace Saltwake::Models
