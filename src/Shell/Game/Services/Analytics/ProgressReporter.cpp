/*
 * Sends analytics events for growth: heroes, their slots, equipment, ship parts, rooms and jobs.
 * The constructor observes model collections, and each handler reads the changed entity from the
 * path it is given, adding old and new values from the handler arguments where a difference is
 * wanted. Heroes and ship buildings are kept as fields because some handlers need the whole
 * collection and not just the changed entity. Building grades go through one helper, which also
 * decides whether an event is sent at all.
 */
#include "Base/Numbers.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Jobs/ActiveJobs.h"
#include "Model/Game.Models/Jobs/Job.h"
#include "Model/Game.Models/Ship/Boiler.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Shell/Game/Services/Analytics/AnalyticsReporter.h"

namespace Saltwake::Game {
namespace {

/// Counted from 1; nothing for a grade whose key is no number.
std::optional<int> ShownGrade(const ShipBuilding& building) {
    // Model grades are text counted from 0: "0" gives 1 and "2" gives 3. A key that does not parse
    // gives nullopt, and the callers then send no event.
    const std::optional<int> grade = Numbers::TryParseInt(building.CurrentGrade());
    return grade ? std::optional(*grade + 1) : std::nullopt;
}

class ProgressReporter final : public AnalyticsReporter {
public:
    ProgressReporter(AnalyticsService& service, IContext& context) : AnalyticsReporter(service, context) {
        // Both fields used here are already bound, since member initializers run after the base
        // constructor and before this body.
        Observe(_heroes, _heroes.Categories().Opened, &ProgressReporter::OnHeroOpened);
        Observe(_heroes, _heroes.Categories().LevelUp, &ProgressReporter::OnHeroLevelUp);
        Observe(_heroes, _heroes.Categories().Upgraded, &ProgressReporter::OnHeroUpgraded);
        Observe(_heroes, _heroes.Categories().ItemSlots.Upgraded, &ProgressReporter::OnSlotUpgraded);

        auto& items = Child<ItemCollection>(BlEntityId::Items);
        Observe(items, items.Categories().Upgraded, &ProgressReporter::OnItemUpgraded);
        Observe(items, items.Categories().EnchantmentChanged, &ProgressReporter::OnItemEnchanted);
        auto& inventory = Child<Inventory>(BlEntityId::Inventory);
        Observe(inventory, inventory.Categories().ItemDisintegrated, &ProgressReporter::OnItemDisintegrated);

        auto& parts = Child<ShipUpgradeCollection>(BlEntityId::ShipUpgrades);
        Observe(parts, parts.Categories().LevelUp, &ProgressReporter::OnShipUpgraded);
        Observe(parts, parts.Categories().CategoryVariants.Get<BoilerCategories>().Consumed,
                &ProgressReporter::OnBoilerStoked);
        // A new building and a raised one share a handler, so construction appears as a room
        // upgrade: a building added at grade "0" is sent with grade 1.
        Observe(_buildings, _buildings.Categories().BuildingAdded, &ProgressReporter::OnBuildingRaised);
        Observe(_buildings, _buildings.Categories().Upgraded, &ProgressReporter::OnBuildingRaised);
        Observe(_buildings, _buildings.Categories().Slots.TaskAdded, &ProgressReporter::OnTaskAdded);
        auto& jobs = Child<JobCollection>(BlEntityId::Jobs);
        Observe(jobs, jobs.Categories().StartJob, &ProgressReporter::OnJobStarted);
    }

private:
    void OnHeroOpened(const CoreParams& params) {
        // The first flag is true only when exactly this many heroes are ready, counted at the time
        // of the event. With 4 ready it is true; with 3 or 5 it is false.
        constexpr int CrewAtFirstRecruit = 4;
        int ready = 0;
        for (const Hero& hero : _heroes.GetSortedCollection())
            ready += hero.ReadyStatus() == Hero::StatusReady;
        Send("prog.character_obtain", {{"character", params.ModelPath.GetSelf<Hero>().Description().Key()},
                                       {"first", ready == CrewAtFirstRecruit},
                                       {"source", SourceOfNewHero()}});
    }

    // The encounter is tested first, so a hero gained during one counts as "encounter" even if the
    // shop window is open. The source is inferred from the current situation, not read from the
    // event.
    std::string SourceOfNewHero() const {
        if (GetCurrentEncounterId() != NoEncounter) return "encounter";
        return Service().ShopWindowOpen() ? "shop" : "other";
    }

    void OnHeroLevelUp(const CoreParams& params, const HeroHandlerArgs& args) {
        // One event covers a jump of several levels: from 3 to 5 it sends level 5 and level_count
        // 2.
        Send("prog.character_level_up", {{"character", params.ModelPath.GetSelf<Hero>().Description().Key()},
                                         {"level", args.NewLevel},
                                         {"level_count", args.NewLevel - args.OldLevel}});
    }

    void OnHeroUpgraded(const CoreParams& params) {
        const Hero& hero = params.ModelPath.GetSelf<Hero>();
        Send("prog.character_upgrade", {{"character", hero.Description().Key()}, {"grade", hero.Grade()}});
    }

    void OnSlotUpgraded(const CoreParams& params) {
        const ItemSlot& slot = params.ModelPath.GetSelf<ItemSlot>();
        Send("prog.character_ability_upgrade",
             {{"character", slot.Owner().CharacterDescription().Key()},
              {"character_ability", EnumName(slot.Description().ItemSlotType)},
              {"grade", slot.Grade()}});
    }

    void OnItemUpgraded(const CoreParams& params) {
        // The Upgraded category is observed on the whole item collection, so the path is asked for
        // an EquipItem and the event is skipped when it gives none.
        if (const Ref<EquipItem> item = params.ModelPath.Get<EquipItem>())
            Send("prog.equipment_upgrade",
                 {{"equipment", item->Description().Key()}, {"grade", item->Grade()}});
    }

    void OnItemEnchanted(const CoreParams& params, const EquipItemHandlerArgs& args) {
        Send("prog.equipment_enchant",
             {{"equipment", params.ModelPath.GetSelf<EquipItem>().Description().Key()},
              {"level", args.NewEnchantment},
              {"level_count", args.NewEnchantment - args.OldEnchantment}});
    }

    void OnItemDisintegrated() { Send("ship.disenchant_item_success"); }

    void OnShipUpgraded(const CoreParams& params) {
        const ShipUpgrade& part = params.ModelPath.GetSelf<ShipUpgrade>();
        Send("prog.ship_upgrade",
             {{"map_point", CurrentMapPointKey()}, {"upgrade", part.Key()}, {"level", part.Level()}});
    }

    void OnBoilerStoked(const CoreParams& params, const BoilerHandlerArgs& args) {
        // The time is divided by 1000 and its fraction dropped: 12999 is sent as 12.
        Send("ship.boiler_use", {{"level", params.ModelPath.GetSelf<Boiler>().Level()},
                                 {"time", Numbers::Truncate(args.NewTime / 1000)}});
    }

    void OnBuildingRaised(const CoreParams& params) { SendBuilding("prog.room_upgrade", params); }
    void OnTaskAdded(const CoreParams& params) { SendBuilding("ship.item_craft", params); }

    // Used for building and task events alike, which differ only in the event name. The path must
    // lead to a ShipBuilding, because the result is dereferenced without a check.
    void SendBuilding(const std::string& eventName, const CoreParams& params) {
        const ShipBuilding& building = *params.ModelPath.Get<ShipBuilding>();
        if (const std::optional<int> grade = ShownGrade(building))
            Send(eventName, {{"building", building.Description().Key()}, {"grade", *grade}});
    }

    void OnJobStarted(const CoreParams& params) {
        // The grade sent is that of the Cabin building, looked up in the collection, because the
        // path of this event leads to the job. If that grade is not a number, the job start goes
        // unreported.
        if (const std::optional<int> grade = ShownGrade(_buildings[ActiveJobs::Cabin]))
            Send("ship.wardroom_use",
                 {{"job", params.ModelPath.GetSelf<Job>().Description().Key()}, {"grade", *grade}});
    }

    // References to the model's own collections, not copies, so lookups in handlers see the
    // current heroes and buildings.
    HeroCollection& _heroes = Child<HeroCollection>(BlEntityId::Heroes);
    ShipBuildingCollection& _buildings = Child<ShipBuildingCollection>(BlEntityId::ShipBuilding);
};

} // namespace

// Observation starts inside the constructor, so no further call is needed to begin reporting.
Ref<AnalyticsReporter> ReportProgress(AnalyticsService& service, IContext& context) {
    return New<ProgressReporter>(service, context);
}

} // namespace Saltwake::Game
