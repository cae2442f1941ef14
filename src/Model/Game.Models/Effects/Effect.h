#pragma once

#include "Model/BLFrameworkV3/Core/CategoryVariants.h"
#include "Model/BLFrameworkV3/Core/Link.h"
#include "Model/BLFrameworkV3/Core/ReferentialModelBase.h"
#include "Model/Game.Models/Effects/EffectDescription.h"
#include "Model/Game.Models/Effects/EffectExtraData.h"
#include "Model/Game.Models/Effects/IUpgradableEntity.h"

namespace Saltwake::Models {

/// The circumstances of one application. `Applied` carries them, and effect requirements test them.
struct EffectHandlerArgs {
    Link<ICharacter> Owner;
    /// As the caller gave it, also when the effect then turned on its owner.
    Link<ICharacter> Target;
    Ref<EffectExtraData> ExtraData;
};

struct EffectCategories {
    /// The categories of the kinds that have events of their own.
    CategoryVariants Variants;
    EventCategoryOf<EffectHandlerArgs> Applied;
    EventCategory Destroyed;
};

/// One application of an entry of "effects", by an owner to a target: a hit, a timed bonus, a poisoning.
///
/// Make one with `EffectCollection::Create`, set what else is known, and `Apply` it once. It then stays in
/// one of the target's calculators until it expires or is removed, or it destroys itself at once.
class Effect : public ReferentialModelBase<EffectCategories, EffectDescription> {
public:
    using ReferentialModelBase::ReferentialModelBase;

    /// Null after a load when the owner was gone by the time of the save.
    ICharacter* Owner() const { return _owner; }
    ICharacter* Target() const { return _target; }
    void SetActors(ICharacter* owner, ICharacter* target);

    /// The item that applied the effect, if any.
    IUpgradableEntity* UpgradableEntity() const { return _upgradableEntity; }
    void SetUpgradableEntity(IUpgradableEntity* entity) { _upgradableEntity = entity; }

    /// Empty unless it was set.
    EffectExtraData& ExtraData();
    void SetExtraData(Ref<EffectExtraData> extraData) { _extraData = std::move(extraData); }

    /// Whether it came with a projectile that was sent back.
    bool IsReflected() const { return _isReflected; }
    void SetIsReflected(bool isReflected) { _isReflected = isReflected; }

    /// The key of the party effect of which this is another hero's copy.
    const std::string& ParentEffectKey() const { return _parentEffectKey; }
    void SetParentEffectKey(std::string key) { _parentEffectKey = std::move(key); }
    bool IsShared() const { return !_parentEffectKey.empty(); }

    /// A disabled effect is held, but counts in no answer.
    bool IsDisabled() const { return _isDisabled; }
    void Disable() { _isDisabled = true; }
    void Enable() { _isDisabled = false; }

    bool IsDestroyed() const { return _isDestroyed; }
    bool CastRequirementPassed() const { return _castRequirementPassed; }

    // Neither is saved: a load brings back the description's duration and an empty stack.
    int DurationMs() const { return _durationMs; }
    int StackNum() const { return _stackNum; }
    /// Milliseconds left; negative once it has expired.
    int GetEffectLifetime() const;

    /// Starts the effect. Every kind calls this first, and then does its own work.
    virtual void Apply();
    /// Starts the duration anew, because the same entry was applied again.
    virtual void RestoreDuration();
    /// Lets the effect act, and destroys it once it has expired.
    void Tick(int64_t unixTimeMs);

    /// The description's amount as the item scales it. Only the kinds that items scale have one.
    virtual float GetUpgradedAmount() const;
    static float GetUpgradedAmount(float baseAmount, int grade, int enchantment);
    static float GetUpgradedAmount(float baseAmount, const IUpgradableEntity* upgradableEntity);

    void Destroy() override;
    Json Serialize() override;

protected:
    void OnInitialize() override;
    /// `unixTimeMs` never lies past the end of the effect.
    virtual void OnTick(int64_t /*startTs*/, int64_t /*unixTimeMs*/) {}

    const EffectHandlerArgs& HandlerArgs() const { return _effectHandlerArgs; }
    void SetDurationMs(int durationMs) { _durationMs = durationMs; }

    /// Offers the effect to the character's calculators, and destroys it unless one takes it.
    bool Join(ICharacter* bearer);
    /// Joins the target for as long as it suffers that status, unless it blocks or parries.
    bool Inflict(EffectStatus status);
    bool TargetHasMarker(MarkerEffectTag tag) const;
    /// The description's duration less the target's resistance to the status; it may come out negative.
    int DurationOnTarget(EffectStatus status) const;

private:
    int64_t _ts = InitNode().GetLong("_ts");
    Link<ICharacter> _owner;
    Link<ICharacter> _target;
    Link<IUpgradableEntity> _upgradableEntity;
    std::string _parentEffectKey = InitNode().GetString("_pek");
    EffectHandlerArgs _effectHandlerArgs;
    Ref<EffectExtraData> _extraData;
    int _durationMs = Description().DurationMs;
    int _stackNum = 0;
    bool _isDisabled = InitNode().GetBool("_d");
    bool _isDestroyed = false;
    bool _isReflected = false;
    bool _castRequirementPassed = false;
};

} // namespace Saltwake::Models
