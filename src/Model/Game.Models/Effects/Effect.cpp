/*
 * Carries an effect through its life. The actors come from `SetActors` or from saved links,
 * `Apply` starts the clock and announces the effect, and `Join` or `Inflict` hands it to the
 * bearer's calculators. `Tick` then runs it until its time is up, and `Destroy` ends it once. The
 * start time `_ts` and `_durationMs` are shared by most of these steps, so `Inflict` settles the
 * duration before the effect joins its target.
 */
#include "Model/Game.Models/Effects/Effect.h"

#include "Base/Numbers.h"
#include "Model/BLFrameworkV3/Core/CollectionBase.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Core/SerializeUtil.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Curves/FuncUtil.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"

namespace Saltwake::Models {

namespace {

/// The two members under which a model that an effect refers to is saved.
struct LinkKeys {
    std::string_view Path;
    std::string_view Key;
};

// Both `OnInitialize` and `Serialize` use these names, so changing one would cut the links in
// states that are already saved.
constexpr LinkKeys OwnerKeys = {"_o", "_o-k"};
constexpr LinkKeys TargetKeys = {"_t", "_t-k"};
constexpr LinkKeys EntityKeys = {"_ui", "_ui-k"};

/// Null for an empty path. A path that leads to a collection goes on to its child with the key.
IModel* GetModel(IContext& context, const std::string& path, const std::string& key) {
    if (path.empty()) return nullptr;
    IModel& model = PathUtil::GetModel<IModel>(context, path);
    return Is<ICollection>(&model) ? &model.GetChild(key) : &model;
}

ICharacter* GetCharacter(IContext& context, const std::string& path, const std::string& key) {
    return Cast<ICharacter>(GetModel(context, path, key));
}

IUpgradableEntity* GetUpgradableEntity(IContext& context, const std::string& path, const std::string& key) {
    return Cast<IUpgradableEntity>(GetModel(context, path, key));
}

/// A model that is gone, or has left the tree since (a summon that was cleaned up), is written as none.
void WriteLink(Json& state, const LinkKeys& keys, IModel* model) {
    const std::string path = model ? model->GetPath(true) : "";
    SerializeUtil::SetArg(state, keys.Path, path);
    // A null model has an empty path, so this test also keeps `model->Key()` from being called on
    // null.
    SerializeUtil::SetArg(state, keys.Key, path.empty() ? "" : model->Key());
}

} // namespace

void Effect::OnInitialize() {
    const RawNode& state = InitNode();
    IContext& context = GetContext();
    _owner = GetCharacter(context, state.GetString(OwnerKeys.Path), state.GetString(OwnerKeys.Key));
    _target = GetCharacter(context, state.GetString(TargetKeys.Path), state.GetString(TargetKeys.Key));
    _upgradableEntity =
        GetUpgradableEntity(context, state.GetString(EntityKeys.Path), state.GetString(EntityKeys.Key));
}

void Effect::SetActors(ICharacter* owner, ICharacter* target) {
    _owner = owner;
    _target = target;
}

EffectExtraData& Effect::ExtraData() {
    if (!_extraData) _extraData = New<EffectExtraData>();
    return *_extraData;
}

int Effect::GetEffectLifetime() const {
    // Started at 1000 with a duration of 500, at 1200 it has 300 ms left. The result is negative
    // once the time has passed.
    return static_cast<int>(_ts + _durationMs - GetContext().UtcNow());
}

void Effect::Apply() {
    _ts = GetContext().UtcNow();
    _effectHandlerArgs = {_owner, _target, &ExtraData()};
    // Checked before the target may be replaced below, so the requirement judges the character
    // that was aimed at.
    _castRequirementPassed = Description().CastRequirement->Check(_effectHandlerArgs);
    // Only a target of another faction is swapped for the owner; one of the same faction keeps the
    // effect. With `TargetSelf` set, neither actor may be null.
    if (Description().TargetSelf && _owner->GetFaction() != _target->GetFaction()) _target = _owner;
    Call(Categories().Applied, _effectHandlerArgs);
}

void Effect::RestoreDuration() {
    // At the limit the stack stops growing, but the clock still starts again. With a limit of 3, a
    // stack of 2 goes to 3 and stays there.
    _stackNum = std::min(_stackNum + 1, Description().MaxStackNum);
    _ts = GetContext().UtcNow();
}

void Effect::Tick(int64_t unixTimeMs) {
    if (Description().Permanent) {
        OnTick(_ts, unixTimeMs);
        return;
    }
    if (_durationMs > 0) {
        // The time passed on never goes beyond the end. For a start of 1000, a duration of 500 and
        // a tick at 1600, `OnTick` gets 1500 and the effect is then destroyed. A tick at exactly
        // 1500 leaves it alive until the next one.
        OnTick(_ts, std::min(_ts + _durationMs, unixTimeMs));
        if (_ts + _durationMs >= unixTimeMs) return;
    }
    // An effect that is not permanent and has no duration comes straight here, without an
    // `OnTick`.
    Destroy();
}

float Effect::GetUpgradedAmount() const {
    throw NotImplementedError("Items do not scale an effect of type " + EnumName(Description().Type));
}

float Effect::GetUpgradedAmount(float baseAmount, int grade, int enchantment) {
    const float gradeBonus = FuncUtil::FY(static_cast<float>(std::max(grade, 0)), FuncsEnum::ItemGrade);
    const float graded = gradeBonus * baseAmount + baseAmount;
    // The enchantment scales the amount that the grade has already raised. A base of 100 with
    // bonuses of 0.2 and 0.1 gives 120 and then 132, not 130. A negative grade counts as 0, but
    // the enchantment is not clamped.
    return graded + FuncUtil::FY(static_cast<float>(enchantment), FuncsEnum::ItemEnchant) * graded;
}

float Effect::GetUpgradedAmount(float baseAmount, const IUpgradableEntity* upgradableEntity) {
    if (!upgradableEntity) return baseAmount;
    return GetUpgradedAmount(baseAmount, upgradableEntity->Grade(), upgradableEntity->Enchantment());
}

bool Effect::Join(ICharacter* bearer) {
    const bool isHeld = Deref(bearer).EffectCalculators().AddEffect(*this);
    // When this returns false the effect is already destroyed, so the caller must not go on using
    // it.
    if (!isHeld) Destroy();
    return isHeld;
}

bool Effect::Inflict(EffectStatus status) {
    // A cut of more than the whole duration would turn it negative, so it is held at 0. An effect
    // that is not permanent then ends at its first tick.
    _durationMs = std::max(0, DurationOnTarget(status));
    // A blocking or parrying target never gets the effect: it is destroyed before it reaches the
    // calculators.
    if (TargetHasMarker(MarkerEffectTag::Block) || TargetHasMarker(MarkerEffectTag::Parry)) {
        Destroy();
        return false;
    }
    return Join(_target);
}

bool Effect::TargetHasMarker(MarkerEffectTag tag) const {
    return _target->EffectCalculators().Calculate(MarkerCalculatorResult(tag)).Result;
}

int Effect::DurationOnTarget(EffectStatus status) const {
    const float cut =
        _target->EffectCalculators().Calculate(DecreaseStatusDurationMultCalculatorResult(status)).MultAmount;
    const int duration = Description().DurationMs;
    // The part taken away is cut to whole milliseconds: 0.25 of 1001 is 250.25, so 250 is removed
    // and 751 stays.
    return Numbers::WrappingSubtract(duration, Numbers::Truncate(cut * static_cast<float>(duration)));
}

void Effect::Destroy() {
    // The flag is set before anything is announced, so a listener that calls `Destroy` again
    // returns here instead of looping.
    if (std::exchange(_isDestroyed, true)) return;
    Call(Categories().Destroyed);
    // Cleared after the announcement, so listeners to `Destroyed` can still reach the item.
    _upgradableEntity = nullptr;
    ReferentialModelBase::Destroy();
}

Json Effect::Serialize() {
    Json state = SerializeUtil::SetArgs({{"_pek", _parentEffectKey}, {"_d", _isDisabled}, {"_ts", _ts}});
    WriteLink(state, OwnerKeys, _owner);
    WriteLink(state, TargetKeys, _target);
    // Owner and target are written even when there is none, but this link is left out altogether.
    if (_upgradableEntity) WriteLink(state, EntityKeys, Cast<IModel>(_upgradableEntity));
    return state;
}

} // namespace Saltwake::Models
