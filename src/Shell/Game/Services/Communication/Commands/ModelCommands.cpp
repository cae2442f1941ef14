/*
 * Links model events to commands. The constructor looks up parts of the model in the context and,
 * through `On`, subscribes a static `Handler` to each chosen event category. When such an event is
 * raised, a lambda calls the handler with the event's parameters and passes the result to the
 * `CommunicationService` unless it is null. Each subscription leaves a binder in `_binders`, which
 * `Detach` uses to end it. Commands such as `StartJobCommand` are not subscribed here, because
 * their `Create` queues them itself.
 */
#include "Shell/Game/Services/Communication/Commands/ModelCommands.h"

#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Crafting/Workbench.h"
#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Heroes/HeroHospital.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Locations/CurrentLocation.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Parties/HeroParty.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Shell/Game/Services/Communication/Commands/BuildingCommands.h"
#include "Shell/Game/Services/Communication/Commands/EncounterCommands.h"
#include "Shell/Game/Services/Communication/Commands/Healing.h"
#include "Shell/Game/Services/Communication/Commands/HeroCommands.h"
#include "Shell/Game/Services/Communication/Commands/ItemCommands.h"
#include "Shell/Game/Services/Communication/Commands/PartyCommands.h"
#include "Shell/Game/Services/Communication/Commands/ProductionCommands.h"
#include "Shell/Game/Services/Communication/Commands/TravelingCommands.h"
#include "Shell/Game/Services/Communication/CommunicationService.h"

namespace Saltwake::Game {

namespace {

// A handler may return null when there is nothing to send, as `EquipItemCommand::Handler` does
// when `SkipCommand` is set, so null stops here and never reaches the service.
void AddIfAny(CommunicationService& service, Ref<ICommand> command) {
    if (command) service.AddCommand(std::move(command));
}

} // namespace

// The lambda captures copies of `_service` and the handler pointer, not `this`. The service has to
// be alive whenever a subscribed event is raised, so `Detach` belongs before the end of its life.
void ModelCommands::On(IModel& model, const EventCategory& category,
                       Ref<ICommand> (*handler)(const CoreParams&)) {
    _binders.push_back(model.Attach(category, [service = _service, handler](const CoreParams& params) {
        AddIfAny(*service, handler(params));
    }));
}

// `std::type_identity_t` keeps the handler out of template deduction, so `Args` comes from the
// category alone. That lets an overloaded `Handler` be passed by address: once `Args` is known,
// just one overload fits the parameter type.
template <class Args>
void ModelCommands::On(IModel& model, const EventCategoryOf<Args>& category,
                       Ref<ICommand> (*handler)(const CoreParams&, const std::type_identity_t<Args>&)) {
    _binders.push_back(
        model.Attach(category, [service = _service, handler](const CoreParams& params, const Args& args) {
            AddIfAny(*service, handler(params, args));
        }));
}

// Each child looked up here has to be in the context already. The references serve only to
// subscribe; the handlers later find their models through the event's `ModelPath`.
ModelCommands::ModelCommands(IContext& context, CommunicationService& service) : _service(&service) {
    auto& heroes = context.GetChild<HeroCollection>(BlEntityId::Heroes);
    auto& enemies = context.GetChild<EnemyCollection>(BlEntityId::Enemies);
    auto& drop = context.GetChild<ItemCollection>(BlEntityId::Drop);
    auto& encounter = context.GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter);
    auto& encounters = context.GetChild<EncounterCollection>(BlEntityId::Encounters);
    auto& party = context.GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
    auto& location = context.GetChild<CurrentLocation>(BlEntityId::CurrentLocation);
    auto& parties = context.GetChild<HeroPartyCollection>(BlEntityId::HeroParties);
    auto& destructibles = context.GetChild<DestructibleObjectCollection>(BlEntityId::Destructibles);
    auto& buildings = context.GetChild<ShipBuildingCollection>(BlEntityId::ShipBuilding);
    auto& traveling = context.GetChild<Traveling>(BlEntityId::Traveling);
    auto& inventory = context.GetChild<Inventory>(BlEntityId::Inventory);
    auto& workbenches = context.GetChild<WorkbenchCollection>(BlEntityId::Workbenches);
    auto& hospital = context.GetChild<HeroHospital>(BlEntityId::Hospital);

    // The subscription sits on the whole collection, while the event comes from a single slot. The
    // handler therefore takes the slot from `GetSelf` and the hero from the same path.
    On(heroes, heroes.Categories().ItemSlots.EquipItem, &EquipItemCommand::Handler);
    On(heroes, heroes.Categories().ItemSlots.UnEquipItem, &UnequipItemCommand::Handler);
    On(heroes, heroes.Categories().ItemSlots.ExchangeItems, &ExchangeItemsCommand::Handler);
    On(enemies, enemies.Categories().Died, &KillEnemyCommand::Handler);
    On(drop, drop.Categories().PickedUp, &PickUpItemCommand::Handler);
    On(encounter, encounter.Categories().RanAway, &RunAwayCommand::Handler);
    On(encounters, encounters.Categories().CurrentRoomSet, &SetCurrentRoomCommand::Handler);
    On(party, party.Categories().Selected, &SelectCurrentHeroCommand::Handler);
    // Health updates from the encounter and from the location end in the same command. Their
    // argument types differ, so this line picks the `CurrentEncounterHandlerArgs` overload and the
    // next one the `CurrentLocationHandlerArgs` overload.
    On(encounter, encounter.Categories().UpdatedHealth, &SetPartyHealthCommand::Handler);
    On(location, location.Categories().UpdatedHealth, &SetPartyHealthCommand::Handler);
    On(parties, parties.Categories().Set, &SetPartyMemberCommand::Handler);
    On(parties, parties.Categories().Unset, &UnsetPartyMemberCommand::Handler);
    On(party, party.Categories().PartyWasSet, &SetCurrentPartyCommand::Handler);
    On(destructibles, destructibles.Categories().Destroyed, &DestroyDestructibleObjectCommand::Handler);
    On(buildings, buildings.Categories().PositionChanged, &SetBuildingPositionCommand::Handler);
    On(buildings, buildings.Categories().BuildingAdded, &AddBuildingCommand::Handler);
    On(buildings, buildings.Categories().Installed, &InstallBuildingCommand::Handler);
    On(buildings, buildings.Categories().Uninstalled, &UninstallBuildingCommand::Handler);
    On(buildings, buildings.Categories().Upgraded, &UpgradeBuildingCommand::Handler);
    On(traveling, traveling.Categories().Finished, &TravelFinishCommand::Handler);
    On(traveling, traveling.Categories().CellChanged, &TravelingCellChangedCommand::Handler);
    On(traveling, traveling.Categories().Started, &TravelingStartCommand::Handler);
    On(inventory, inventory.Categories().ItemRemovedSendCommand, &InventoryRemoveItemCommand::Handler);
    On(buildings, buildings.Categories().Slots.TaskAdded, &ProductionAddTaskCommand::Handler);
    On(buildings, buildings.Categories().Slots.GotItems, &ProductionTakeItemsCommand::Handler);
    On(buildings, buildings.Categories().Slots.Cancelled, &ProductionCancelCommand::Handler);
    On(workbenches, workbenches.Categories().ItemCreated, &CraftingCreateItemCommand::Handler);
    On(hospital, hospital.Categories().Healed, &UseHospitalCommand::Handler);
    On(heroes, heroes.Categories().LevelUp, &LevelUpHeroCommand::Handler);
    // This handler takes no event arguments, so the plain overload of `On` is chosen; the line
    // above needs the template, as its handler also reads the items that were used.
    On(heroes, heroes.Categories().Upgraded, &UpgradeHeroCommand::Handler);
}

void ModelCommands::Detach() {
    // The exchange empties `_binders` before the first binder is detached, and the loop runs over
    // the list that was taken out. A second call finds nothing and does nothing.
    for (const EventBinder& binder : std::exchange(_binders, {})) binder.Detach();
}

} // namespace Saltwake::Game
