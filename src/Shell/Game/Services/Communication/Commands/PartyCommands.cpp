/*
 * Builds the commands about parties and their slots. Consumables are moved by the `Create`
 * functions, which change the slot and then queue the command. The other commands come from
 * `Handler` functions, which read the event's path and arguments after the party, its leader or
 * its health has changed.
 */
#include "Shell/Game/Services/Communication/Commands/PartyCommands.h"

#include "Model/BLFrameworkV3/Core.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Items/UseItem.h"
#include "Model/Game.Models/Locations/CurrentLocation.h"
#include "Model/Game.Models/Parties/ConsumableSlot.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Parties/HeroParty.h"

namespace Saltwake::Game {

void EquipConsumableItemCommand::Create(ConsumableSlot& consumableSlot, UseItem& useItem) {
    consumableSlot.EquipItem(useItem);
    Queue(New<EquipConsumableItemCommand>(PathOf(consumableSlot), PathOf(useItem), useItem.Key()));
}

void UnEquipConsumableItemCommand::Create(ConsumableSlot& consumableSlot) {
    consumableSlot.UnEquipItem();
    // Only the slot is named, so the item that was in it need not be known.
    Queue(New<UnEquipConsumableItemCommand>(PathOf(consumableSlot)));
}

Ref<ICommand> SelectCurrentHeroCommand::Handler(const CoreParams& params) {
    // The index is read from the party when the event arrives, not carried by the event.
    return New<SelectCurrentHeroCommand>(params.ModelPath.GetSelf<CurrentHeroParty>().CurrentSlotIdx());
}

Ref<ICommand> SetCurrentPartyCommand::Handler(const CoreParams& params) {
    return New<SetCurrentPartyCommand>(params.ModelPath.GetSelf<CurrentHeroParty>().Current().Key());
}

Ref<ICommand> SetPartyHealthCommand::Handler(const CoreParams&, const CurrentEncounterHandlerArgs& args) {
    return New<SetPartyHealthCommand>(args.Data);
}

// Same result as the overload above; it exists because the location's event has its own argument
// type.
Ref<ICommand> SetPartyHealthCommand::Handler(const CoreParams&, const CurrentLocationHandlerArgs& args) {
    return New<SetPartyHealthCommand>(args.Data);
}

Ref<ICommand> SetPartyMemberCommand::Handler(const CoreParams& params, const HeroPartyHandlerArgs& args) {
    // Joining needs a hero in the arguments, whereas leaving sends just the party's key and the
    // slot index.
    return New<SetPartyMemberCommand>(params.ModelPath.GetSelf().Key(), args.SlotIdx,
                                      PathOf(Deref(args.Hero)));
}

Ref<ICommand> UnsetPartyMemberCommand::Handler(const CoreParams& params, const HeroPartyHandlerArgs& args) {
    return New<UnsetPartyMemberCommand>(params.ModelPath.GetSelf().Key(), args.SlotIdx);
}

} // namespace Saltwake::Game
