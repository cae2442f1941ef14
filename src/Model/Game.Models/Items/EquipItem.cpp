/*
 * Ties the effects of a piece of equipment to its wearer and its grades. A grade draws one affix,
 * for free in `AutoUpgrade` or for a price in `Upgrade`. Permanent effects and affixes are put on
 * the wearer and linked in `_effects`, the list from which removal, destruction and saving work;
 * the temporary affixes are applied anew by `Use`. `_grade` is the highest grade reached, and the
 * code counts on an affix being drawn for each grade from 0 up to it.
 */
#include "Model/Game.Models/Items/EquipItem.h"

#include "Base/Lists.h"
#include "Base/ScopeExit.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Effects/Effect.h"
#include "Model/Game.Models/Effects/EffectCollection.h"
#include "Model/Game.Models/Projectiles/EmitterDescription.h"

namespace Saltwake::Models {

void EquipItemDescription::Initialize() {
    EquipItemGrades = New<EquipItemGradeDataSource>(Node().GetNode("grades"), GetContext());
    AddChild(EquipItemGrades);
}

EmitterDescription& EquipItemDescription::GetEmitterDescription() const {
    // The path is resolved on the first call only, and the pointer is kept for later ones.
    if (!_emitter) {
        const std::string& path = EmitterPaths.empty() ? EmitterPath : EmitterPaths.front();
        _emitter = PathUtil::GetDescription<EmitterDescription>(GetContext(), path);
    }
    return Deref(_emitter);
}

void EquipItem::OnInitialize() {
    UseItem::OnInitialize();
    _grades = New<EquipItemGradeCollection>(InitNode().GetNode("grades"), Categories().EquipItemGrade,
                                            GetContext(), *Description().EquipItemGrades);
    AddChild(_grades);
    // Needs `_grades`, so it runs only once the collection exists.
    AutoUpgrade();

    for (Effect& effect :
         DeserializeUtil::GetModelsByPathLinks<Effect>(InitNode().GetNode("effects"), GetContext())) {
        _effects.emplace_back(&effect);
    }
}

Json EquipItem::Serialize() {
    // An effect that the wearer refused or lost is in no collection, and a link to it would not load.
    std::erase_if(_effects, [](const Link<Effect>& effect) { return effect->IsDestroyed(); });
    const Json effects = _effects.empty() ? Json() : SerializeUtil::GetPathLinks(_effects);
    return SerializeUtil::SetArgs(
        UseItem::Serialize(),
        {{"effects", effects}, {"grades", _grades->Serialize()}, {"g", _grade}, {"e", _enchantment}});
}

void EquipItem::Destroy() {
    // The item holds mere links to these effects, so it has to end them itself while it still has
    // the list.
    RemovePermanentEffects(false);
    UseItem::Destroy();
}

bool EquipItem::IsReady() const {
    // Mana equal to the cost is enough. The flag waives the mana alone, not the base class's own
    // condition.
    return UseItem::IsReady() && (Deref(Owner()).Mana() >= Description().ManaCost || _ignoreMana);
}

AppliedEffects EquipItem::Use(EffectGroupType group, ICharacter& target, EffectExtraData* data,
                              bool ignoreMana) {
    ICharacter& wearer = Deref(Owner());
    RequireAvailable(wearer);
    // No value means that the item did not act, which callers can tell from an empty list: it
    // acted but applied nothing.
    if (wearer.IsDead() || target.IsDead()) return std::nullopt;

    // `IsReady` takes no argument, so the waiver reaches it through a member. The guard resets it
    // on the early return too; left set, it would make later checks ignore mana.
    _ignoreMana = ignoreMana;
    const ScopeExit heedMana([this] { _ignoreMana = false; });
    if (!IsReady()) return std::nullopt;

    std::vector<Ref<Effect>> applied;
    if (group == EffectGroupType::Auto) {
        for (const EquipItemGrade* affix : GetGeneratedAffixes()) {
            EffectInstanceCollection& effects = EffectsOf(*affix);
            // Permanent affixes are skipped, because they already rest on the wearer and would
            // otherwise be added again with each use.
            if (!effects.Description().Permanent) applied.emplace_back(&ApplyEffect(effects, target, data));
        }
    }
    if (const AppliedEffects own = UseItem::Use(group, target, data))
        applied.insert(applied.end(), own->begin(), own->end());

    if (Description().ManaCost > 0 && !ignoreMana) wearer.ChangeMana(-Description().ManaCost);
    return applied;
}

void EquipItem::AddPermanentEffects(EffectGroupType group, bool onlyPartyEffect) {
    if (!HasEffects(group)) return;

    for (const Link<EffectInstanceCollection>& effects : EffectCollections().At(group)) {
        const EffectDescription& description = effects->Description();
        if (!description.Permanent || (onlyPartyEffect && !description.IsPartyEffect)) continue;

        Effect& effect = AddEffectOnWearer(*effects);
        // Set before `Apply`, so that the effect knows the item whose grade and enchantment scale
        // it when it starts.
        effect.SetUpgradableEntity(this);
        effect.Apply();
    }
}

void EquipItem::AddPermanentAffixes() {
    for (const EquipItemGrade* affix : GetGeneratedAffixes()) AddPermanentAffix(*affix);
}

void EquipItem::AddPermanentAffix(const EquipItemGrade& affix) {
    EffectInstanceCollection& effects = EffectsOf(affix);
    if (effects.Description().Permanent) AddEffectOnWearer(effects).Apply();
}

// Only prepares and records the effect; the caller still has to call `Apply`. The link in
// `_effects` is what lets `RemovePermanentEffects` find it later.
Effect& EquipItem::AddEffectOnWearer(EffectInstanceCollection& effects) {
    Effect& effect = effects.AddChild();
    effect.SetActors(Owner(), Owner());
    _effects.emplace_back(&effect);
    return effect;
}

void EquipItem::RemovePermanentEffects(bool onlyPartyEffect) {
    // Walks a copy, since the loop removes entries from `_effects` itself.
    for (const Link<Effect>& effect : Snapshot(_effects)) {
        if (onlyPartyEffect && !effect->Description().IsPartyEffect) continue;
        RemoveFirst(_effects, effect);
        effect->Destroy();
    }
}

EquipItemGrade& EquipItem::GradeAt(int grade) const {
    return _grades->Item(std::to_string(grade));
}

EffectInstanceCollection& EquipItem::EffectsOf(const EquipItemGrade& affix) const {
    return PathUtil::GetModel<EffectInstanceCollection>(GetContext(), affix.EffectPath());
}

std::vector<EquipItemGrade*> EquipItem::GetGeneratedAffixes() const {
    std::vector<EquipItemGrade*> affixes;
    // At grade -1 the loop does not run and the list is empty; at grade 2 it holds the affixes of
    // 0, 1 and 2.
    for (int grade = 0; grade <= _grade; ++grade) affixes.push_back(&GradeAt(grade));
    return affixes;
}

EquipItemGrade* EquipItem::FindNextGrade() const {
    return Description().EquipItemGrades->HasKey(std::to_string(_grade + 1)) ? &GradeAt(_grade + 1) : nullptr;
}

void EquipItem::AutoUpgrade() {
    if (_grade >= Description().InitGrade) return;

    for (int grade = 0; grade <= Description().InitGrade; ++grade) {
        // Starts from 0 but passes over affixes already drawn, as `Generate` throws on a second
        // draw. An item saved at grade 0 whose description starts at 2 keeps its first affix and
        // draws those of 1 and 2.
        if (EquipItemGrade& affix = GradeAt(grade); affix.EffectPath().empty()) affix.Generate();
    }
    _grade = Description().InitGrade;
}

void EquipItem::Upgrade() {
    EquipItemGrade* next = FindNextGrade();
    // Having no next grade is an error of the caller, unlike being short of the price, which just
    // returns.
    if (!next) throw InvalidOperationError("Grade not found");
    IPrice& price = *next->Description().Price;
    if (!price.Check()) return;

    price.Pay();
    next->Generate();
    ++_grade;
    // An item that nobody wears gets the affix later, when `AddPermanentAffixes` goes through all
    // grades reached.
    if (Owner()) AddPermanentAffix(*next);
    Call(Categories().Upgraded);
}

} // namespace Saltwake::Models
