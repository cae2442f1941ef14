/*
 * Holds which hero stands in which slot, and guards changes to that. Set and Unset check the place
 * and their other conditions first, empty the slot through Vacate, and only then raise their own
 * event followed by Updated, so listeners already see the new line-up. CurrentHeroParty listens to
 * these events to move shared effects and to repair the selection.
 */
#include "Model/Game.Models/Parties/HeroParty.h"

#include "Base/Lists.h"
#include "Model/BLFrameworkV3/Core.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"

namespace Saltwake::Models {

void HeroPartyDescription::Initialize() {
    ConsumablesSlots =
        New<ConsumableSlotDataSource>(Node().GetNode(BlEntityId::ConsumablesSlots), GetContext());
    AddChild(ConsumablesSlots);
}

void HeroParty::OnInitialize() {
    // Entries beyond the slots are passed over: they are no reason to refuse a whole save.
    const std::vector<std::string> paths = InitNode().GetStringArray("set");
    for (size_t i = 0; i < std::min(paths.size(), _characters.size()); ++i) {
        if (!paths[i].empty()) _characters[i] = &PathUtil::GetModel<Hero>(GetContext(), paths[i]);
    }

    _consumableSlots = New<ConsumableSlotCollection>(InitNode().GetNode(BlEntityId::ConsumablesSlots),
                                                     Categories().ConsumablesSlots, GetContext(),
                                                     *Description().ConsumablesSlots);
    AddChild(_consumableSlots);
}

Json HeroParty::Serialize() {
    // An empty slot is written as an empty string, not left out, so that the others keep their
    // index: a hero alone in slot 2 gives two empty strings and then its path.
    JsonArray paths;
    for (Hero* hero : _characters) paths.emplace_back(hero ? hero->GetPath(false) : std::string());
    return SerializeUtil::SetArgs(
        {{"set", paths}, {BlEntityId::ConsumablesSlots, _consumableSlots->Serialize()}});
}

std::vector<Hero*> HeroParty::GetAll() const {
    std::vector<Hero*> heroes(_characters.begin(), _characters.end());
    std::erase(heroes, nullptr);
    return heroes;
}

int HeroParty::Count() const {
    return CountOf(GetAll());
}

bool HeroParty::IsCurrent() const {
    return &GetContext().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).Current() == this;
}

void HeroParty::Set(int toSlotIdx, Hero& hero) {
    if (!IsInSafePlace()) throw InvalidOperationError("HeroParty::SetPartyMember/Not on ship");
    if (!hero.CheckAvailable())
        throw InvalidOperationError("CharacterGroup::SetPartyMember/Hero unavailable");
    // Putting a hero where it already stands raises no events and leaves its temporary effects
    // alone.
    if (At(_characters, toSlotIdx) == &hero) return;

    Hero* oldHero = Vacate(toSlotIdx);
    At(_characters, toSlotIdx) = &hero;
    Call(Categories().Set, {.SlotIdx = toSlotIdx, .Hero = &hero, .OldHero = oldHero});
    Call(Categories().Updated);
}

void HeroParty::Unset(int slotIdx) {
    if (!IsInSafePlace()) throw InvalidOperationError("HeroParty::UnsetPartyMember/Not on ship");
    // A party that is not current may be emptied, but CurrentHeroParty::SetCurrent then refuses
    // it.
    if (At(_characters, slotIdx) && IsCurrent() && Count() == 1) {
        throw InvalidOperationError("HeroParty::UnsetPartyMember/Last party member");
    }

    // Unsetting an empty slot raises both events too, with a null hero, which handlers must allow
    // for.
    Call(Categories().Unset, {.SlotIdx = slotIdx, .Hero = Vacate(slotIdx)});
    Call(Categories().Updated);
}

Hero* HeroParty::Vacate(int slotIdx) {
    Hero* hero = At(_characters, slotIdx);
    // Whoever leaves a slot loses its temporary effects, whether replaced or removed.
    if (hero) hero->EffectCalculators().RemoveAllTemporaryEffects(false);
    At(_characters, slotIdx) = nullptr;
    return hero;
}

bool HeroParty::IsInSafePlace() const {
    return GetContext().GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint).IsSafePlace();
}

// The collection is keyed by text, so index 0 is looked up as "0".
ConsumableSlot& HeroParty::GetSlot(int index) const {
    return _consumableSlots->Item(std::to_string(index));
}

} // namespace Saltwake::Models
