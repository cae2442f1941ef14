/*
 * Plays a long game of random moves on the real data and reloads from a save now and then. Steps
 * lists the moves with their weights, the test draws one, and Try runs it and sorts the result
 * into done, not possible or refused; other errors fail the test. The moves use Require for
 * conditions that a screen would impose before offering them, and leave the rest to the rules. The
 * walk's own draws come from UnsavedRandom, seeded before the start so that they can be repeated.
 */
#include "Base/Lists.h"
#include "Base/UnsavedRandom.h"
#include "Model/Game.Models/Crafting/RecipeDescription.h"
#include "Model/Game.Models/Crafting/Workbench.h"
#include "Model/Game.Models/Damage/DamagePipeline.h"
#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Encounters/EncounterRoom.h"
#include "Model/Game.Models/Factions/Faction.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/DropItem.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Jobs/Job.h"
#include "Model/Game.Models/Locations/CurrentLocation.h"
#include "Model/Game.Models/Locations/Location.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/MapPoints/WorldDungeonMapPoint.h"
#include "Model/Game.Models/Markets/Market.h"
#include "Model/Game.Models/Parties/ConsumableSlot.h"
#include "Model/Game.Models/Parties/HeroParty.h"
#include "Model/Game.Models/QuestBoards/QuestBoard.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/Ship/Boiler.h"
#include "Model/Game.Models/Ship/ShipGradeInfo.h"
#include "Model/Game.Models/ShipBuildings/ProductionSlot.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Model/Game.Models/Shops/IAShop.h"
#include "Model/Game.Models/Shops/IAShopOffer.h"
#include "Model/Game.Models/Story/Comics.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Model/Game.Models/Triggers/ActiveTriggers.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Model/Game.Models/WorldDungeons/WorldDungeon.h"
#include "tests/Model/Game.Models/Support/PlayerTest.h"

#include <map>

namespace Saltwake::Models {
namespace {

/// The step that was drawn has nothing to act on, or is not offered to a player here and now.
struct NotPossible {};

// Leaves the whole step by an exception that Try catches. A step that has changed something by
// then keeps the change but is not counted as taken.
void Require(bool condition) {
    if (!condition) throw NotPossible();
}

// The count must be positive. The upper bound of Range is excluded, so OneIn(1) is true each time.
bool OneIn(int count) {
    return UnsavedRandom::Range(0, count) == 0;
}

template <class TList>
auto Pick(const TList& list) {
    // An empty list makes the step impossible instead of reading past its end. The element is
    // returned as a copy, so the list may be a temporary.
    Require(!list.empty());
    return *std::next(list.begin(), UnsavedRandom::Range(0, CountOf(list)));
}

template <class TCollection>
auto& PickFrom(TCollection& collection) {
    // The vector is gone after this line, but its elements only point to the models, so the
    // reference stays good as long as the collection keeps them.
    return *Pick(collection.GetSortedCollection().ToVector());
}

/// The rules refuse with these. Any other error is a fault, in the code or in the data.
bool IsRefusal(const Error& error) {
    // Compares exact types, because a catch by base class would also let more special errors pass
    // as refusals.
    return typeid(error) == typeid(Error) || typeid(error) == typeid(InvalidOperationError) ||
           typeid(error) == typeid(ArgumentError);
}

/// Plays the shipped game at random, without a screen.
class RandomWalk : public PlayerTest {
protected:
    struct Step {
        std::string_view Name;
        // The number of lots the step gets in the draw.
        int Weight;
        void (RandomWalk::*Take)();
    };

    // The generator is shared, so it is put back to a fixed seed and tests that run later do not
    // depend on where the walk ended.
    ~RandomWalk() override { UnsavedRandom::Seed(1); }

    static std::vector<Step> Steps() {
// Takes the name and the method pointer from one word, so the two cannot drift apart.
#define STEP(name, weight)                                                                                   \
    Step { #name, weight, &RandomWalk::name }
        // The weights add up to 108, so Fight with 24 is drawn about twice in nine tries and Shop
        // about once in 108. A new step needs an entry here, and a weight high enough to take
        // place at least once in the walk.
        return {STEP(Wait, 2),        STEP(FindTreasure, 3), STEP(DropCargo, 6),  STEP(BreakDown, 2),
                STEP(ChangeGear, 3),  STEP(ImproveGear, 2),  STEP(Train, 3),      STEP(ChangeParty, 2),
                STEP(Consume, 2),     STEP(Craft, 3),        STEP(Trade, 2),      STEP(Shop, 1),
                STEP(Refit, 2),       STEP(Build, 4),        STEP(Produce, 6),    STEP(RunErrand, 3),
                STEP(Sail, 6),        STEP(GoAshore, 8),     STEP(EnterVault, 4), STEP(ReturnAboard, 1),
                STEP(Explore, 3),     STEP(Fight, 24),       STEP(Smash, 3),      STEP(Loot, 8),
                STEP(FollowQuest, 2), STEP(VisitBoard, 2),   STEP(ReadComic, 1)};
#undef STEP
    }

    /// Whether the step took place.
    bool Try(const Step& step) {
        try {
            (this->*step.Take)();
            return true;
        } catch (const NotPossible&) {
            return false;
        } catch (const Error& error) {
            // A refusal is an ordinary outcome and just does not count. For other errors the
            // failure is recorded, and the test's loop stops on HasFailure.
            if (!IsRefusal(error)) ADD_FAILURE() << step.Name << ": " << error.what();
            return false;
        }
    }

private:
    template <class TCollection>
    auto& Any(std::string_view key) const {
        return PickFrom(Child<TCollection>(key));
    }

    Inventory& Hold() const { return Inventory::Of(Context()); }
    Traveling& Ship() const { return Child<Traveling>(BlEntityId::Traveling); }
    CurrentMapPoint& Place() const { return Child<CurrentMapPoint>(BlEntityId::CurrentMapPoint); }
    CurrentEncounter& Raid() const { return Child<CurrentEncounter>(BlEntityId::CurrentEncounter); }
    // Null when the player is not at a location, which the steps use to choose between island and
    // encounter.
    Location* Island() const { return Child<CurrentLocation>(BlEntityId::CurrentLocation).Current(); }
    MapPoint& ShipPoint() const { return ModelAt<MapPoint>("map-points.ship"); }
    void RequireAboard() const { Require(Place().Current() == &ShipPoint()); }

    Hero& AnyOwnedHero() const {
        Hero& hero = Any<HeroCollection>(BlEntityId::Heroes);
        Require(hero.CheckAvailable());
        return hero;
    }

    Hero& AnyLivingPartyHero() const {
        Hero& hero = *Pick(Party().Current().GetAll());
        Require(!hero.IsDead());
        return hero;
    }

    template <class TItem = InventoryItem>
    TItem& AnyHeld(ItemCategory category) const {
        // The cast gives null for an item of another class, and the step is then dropped.
        auto* item = As<TItem>(Pick(Hold().GetItemsByCategory(category)).Get());
        Require(item);
        return *item;
    }

    InventoryItem& AnySpareItem() const {
        using enum ItemCategory;
        InventoryItem& item =
            AnyHeld(Pick(std::array{Equipment, Mats, Consumable, HeroUpgrade, Cursed, Quest}));
        // The hold may contain items that cannot be given away just now.
        Require(Hold().IsItemAvailableForRemoving(item));
        return item;
    }

    // Must be called only where an encounter is meant; without one the step ends here, before the
    // room is read.
    EncounterRoom& Room() const {
        Require(Raid().Current());
        return *Raid().Current()->CurrentRoom();
    }

    // Nine times in ten a pause of less than five seconds, otherwise anything up to eight hours,
    // so that both short and long processes get to move.
    void Wait() { Pass(OneIn(10) ? UnsavedRandom::Range(0, 8 * 3'600'000) : UnsavedRandom::Range(0, 5'000)); }

    /// Stands for the hours of play that would otherwise be needed to afford the dearer steps.
    void FindTreasure() {
        Any<SimpleResourceCollection>(BlEntityId::SimpleResources).Change(5'000);
        if (OneIn(20)) Any<HeroCollection>(BlEntityId::Heroes).Enable(Hold());
        const auto* item =
            As<InventoryItemDescription>(&Any<ItemCollection>(BlEntityId::Items).Description());
        // The resource above stays with the player even if the item drawn turns out to be unfit
        // for the hold.
        Require(item && item->Category != ItemCategory::None);
        Hold().PutItems(*item, item->Category == ItemCategory::Equipment ? 1 : 20);
    }

    void DropCargo() {
        // Clears space only when the hold is more than half full, so the materials for other steps
        // are not thrown away as fast as they come.
        Require(Hold().CountItems() > ShipGradeInfo::GetStockCapacity(Context()) / 2);
        InventoryItem& item = AnySpareItem();
        Hold().RemoveItems(item, item.GetAmount());
    }

    void BreakDown() { Hold().DesintegrateItems(AnySpareItem(), 1); }

    void ChangeGear() {
        ItemSlot& slot = PickFrom(AnyOwnedHero().ItemSlots());
        // Returns as soon as something is equipped, so the loop does not go on over a list that
        // equipping may have changed. The coin toss lets later items have a turn, and when none is
        // chosen the slot is emptied instead.
        for (const auto& item : Hold().GetItemsByCategory(ItemCategory::Equipment)) {
            auto& gear = CastTo<EquipItem>(*item);
            if (!gear.Owner() && gear.Description().SlotType == slot.Description().ItemSlotType &&
                slot.IsItemTagCompatible(gear) && OneIn(2))
                return slot.Equip(gear);
        }
        // Skills sit in slots as well and are not to be taken off.
        Require(slot.GetItem() && slot.GetItem()->Description().Category == ItemCategory::Equipment);
        slot.UnEquip();
    }

    void ImproveGear() {
        auto& gear = AnyHeld<EquipItem>(ItemCategory::Equipment);
        // Gear without a next grade goes to enchanting each time.
        if (gear.FindNextGrade() && OneIn(2)) gear.Upgrade();
        else gear.Enchant();
    }

    // Tries a slot upgrade first. A hero at the level cap cannot use books, so there only a new
    // grade helps, and below the cap up to three books of one kind are spent.
    void Train() {
        Hero& hero = AnyOwnedHero();
        ItemSlot& slot = PickFrom(hero.ItemSlots());
        if (slot.GetItem() && slot.HasNextGrade()) return slot.Upgrade();
        if (hero.Level() == hero.LevelCap()) {
            Require(!hero.IsMaxGrade());
            return hero.Upgrade();
        }
        auto& book = AnyHeld<UseItem>(ItemCategory::HeroUpgrade);
        UpgradeItemCounts books;
        books.Add(&book, std::min(book.GetAmount(), 3));
        hero.LevelUp(books);
    }

    void ChangeParty() {
        const int slot = UnsavedRandom::Range(0, HeroParty::Max);
        if (OneIn(4)) Party().Current().Unset(slot);
        else Party().Current().Set(slot, AnyOwnedHero());
    }

    void Consume() {
        auto& item = AnyHeld<UseItem>(ItemCategory::Consumable);
        // One time in three the item goes into a party slot for later, otherwise it is used at
        // once on a living hero.
        if (OneIn(3)) Pick(Party().Current().GetSlots().ToVector())->EquipItem(item);
        else item.Use(EffectGroupType::Auto, AnyLivingPartyHero());
    }

    void Craft() {
        Workbench& bench = Any<WorkbenchCollection>(BlEntityId::Workbenches);
        bench.CreateItem(PickFrom(*bench.Description().Recipes).Key(), 1);
    }

    void Trade() {
        Market& market = Any<MarketCollection>(BlEntityId::Markets);
        // Brings the offers up to the present time before one of them is drawn.
        market.Generate(Context().UtcNow());
        market.BuyItem(Pick(market.Offers()).first, 1);
    }

    void Shop() { PickFrom(Child<IAShopCollection>(BlEntityId::IAShops).GetCurrent().Offers()).Buy(); }

    void Refit() {
        Boiler& boiler = Ship().GetBoiler();
        if (OneIn(2)) return boiler.Consume(PickFrom(*boiler.Description().Recipes), 1);
        ShipUpgrade& upgrade = Any<ShipUpgradeCollection>(BlEntityId::ShipUpgrades);
        // A finished upgrade has no further level to offer.
        Require(!upgrade.IsLevelMax());
        upgrade.LevelUp();
    }

    void Build() {
        ShipBuilding& building = Any<ShipBuildingCollection>(BlEntityId::ShipBuilding);
        const int x = UnsavedRandom::Range(0, 30);
        // Leads a building through its life: built, installed, then upgraded until no grade is
        // left, and after that only moved. Taking it down is rare, since Produce needs it
        // installed. Positions that do not fit are left to the rules to refuse.
        if (!building.Built()) building.Build(x, 0);
        else if (!building.Installed()) building.Install(x, 0);
        else if (OneIn(10)) building.Uninstall();
        else if (building.HasNextGrade()) building.Upgrade();
        else building.SetPosition(x, 0);
    }

    void Produce() {
        ShipBuilding& building = Any<ShipBuildingCollection>(BlEntityId::ShipBuilding);
        Require(building.Installed());
        // Even with a free slot, half of the draws go on to look at a running one, so that
        // products are also collected.
        if (ProductionSlot* free = building.FindFreeProductionSlot(); free && OneIn(2))
            return free->AddTask(PickFrom(*building.Description().Recipes), UnsavedRandom::Range(1, 4));
        ProductionSlot& slot = PickFrom(building.Slots());
        // A slot without a recipe has nothing to cancel or take.
        Require(slot.GetRecipeDescription());
        if (OneIn(4)) slot.Cancel(true);
        else slot.TakeItems();
    }

    void RunErrand() {
        Job& job = Any<JobCollection>(BlEntityId::Jobs);
        if (job.IsCompleted()) return job.GetReward();
        if (job.Pending()) {
            // Cancels only one time in four, so that some jobs live long enough to be completed.
            Require(OneIn(4));
            return job.CancelJob();
        }
        std::vector<Ref<Hero>> crew;
        while (CountOf(crew) < job.Description().Slots) {
            Hero& hero = AnyOwnedHero();
            // A hero drawn twice ends the step. Drawing again instead could go on for ever when a
            // job has more slots than the player has heroes.
            Require(!Contains(crew, &hero));
            crew.emplace_back(&hero);
        }
        job.StartJob(crew);
    }

    void Sail() {
        RequireAboard();
        // A new voyage starts only when the last is over; otherwise the step just carries the
        // present one further.
        if (Ship().IsFinished()) {
            const MapPoint& goal = Any<MapPointCollection>(BlEntityId::MapPoints);
            Require(goal.IsVisible());
            Ship().Start(Ship().PosX(), Ship().PosY(), goal.X(), goal.Y());
        }
        AdvanceTime(UnsavedRandom::Range(0, 120'000));
        // The clock has moved by up to two minutes, and this lets the ship catch up with it.
        Ship().DoOfflineTraveling();
    }

    void GoAshore() {
        // On an island the only way further is its inner point, if it has one. From the ship, the
        // point is the one found at the ship's position.
        if (Island()) {
            Require(Island()->InnerMapPoint());
            return Place().Enter(*Island()->InnerMapPoint());
        }
        RequireAboard();
        MapPoint* point = Ship().FindMapPoint();
        Require(point);
        // A warp point is switched on and not entered.
        if (point->Description().Type == MapPointType::Warp) point->Activate();
        else Place().Enter(*point);
    }

    void EnterVault() {
        RequireAboard();
        WorldDungeon& dungeon = Any<WorldDungeonCollection>(BlEntityId::WorldDungeons);
        // If the dungeon has an entrance on the map, the ship is set down there, standing in for
        // the voyage; that is allowed only between voyages and one time in five. A dungeon without
        // an entrance passes through the loop untouched.
        for (MapPoint& point : Child<MapPointCollection>(BlEntityId::MapPoints).GetSortedCollection()) {
            const auto* entrance = As<WorldDungeonMapPoint>(&point);
            if (!entrance || entrance->Description().WorldDungeonKey != dungeon.Key()) continue;
            Require(Ship().IsFinished() && OneIn(5));
            Ship().SetPosition(point.X(), point.Y());
        }
        // An expired dungeon is reset before one of its slots is entered.
        if (dungeon.CheckDungeonExpired()) dungeon.ResetDungeon();
        dungeon.EnterToSlot(PickFrom(dungeon.DungeonSlots()).Key());
    }

    void ReturnAboard() {
        Require(Place().Current() != &ShipPoint());
        // Leaves an encounter by running away one time in three, and otherwise straight from the
        // middle of it.
        if (Raid().Current() && OneIn(3)) Raid().RunAway();
        Place().Enter(ShipPoint());
    }

    void Explore() {
        Require(Raid().Current());
        Raid().Current()->SetCurrentRoom(*Pick(Raid().Current()->Rooms()));
    }

    void Fight() {
        // On an island the enemies come from the location, elsewhere from the current room, and
        // without either the step is dropped.
        Enemy& enemy = *Pick(Island() ? Island()->Enemies() : Room().Enemies);
        Hero& hero = AnyLivingPartyHero();
        Require(!enemy.IsDead());
        // If the gear refuses to be used, the step ends here and no blow follows.
        if (EquipItem* gear = PickFrom(hero.ItemSlots()).GetItem()) gear->Use(EffectGroupType::Auto, enemy);
        // One time in eight the enemy strikes for 5; otherwise the hero deals 1 to 399, so fights
        // end quickly enough for the walk to get on.
        if (OneIn(8)) DamagePipeline::Do(enemy, hero, DamageType::Melee, 5);
        else DamagePipeline::Do(hero, enemy, DamageType::Melee, UnsavedRandom::Range(1, 400));
    }

    void Smash() {
        Pick(Island() ? Island()->DestructibleObjects() : Room().DestructibleObjects)->Damage(20);
    }

    void Loot() {
        Require(Island() || Raid().Current());
        // Held by a Ref of its own, because picking up can take the drop off the list it was drawn
        // from.
        const Ref<DropItem> drop = Pick(Island() ? Island()->Items() : Raid().Current()->Items()).Get();
        drop->PickUp();
    }

    void FollowQuest() {
        Trigger& quest = *Pick(Child<ActiveTriggers>(BlEntityId::ActiveTriggers).Triggers());
        // Much of the story waits for a scene or a dialog to complete it.
        if (OneIn(4)) quest.ForceComplete();
        else quest.Complete();
    }

    void VisitBoard() {
        QuestBoard& board = Any<QuestBoardCollection>(BlEntityId::QuestBoards);
        Faction& faction = board.GetFaction();
        // Brings in up to 49 reputation per visit, so that rewards and levels come within reach
        // during the walk. It stays even when the rest of the step is not possible.
        faction.ChangeReputation(UnsavedRandom::Range(0, 50));
        // A refresh that is due comes first, and the visit ends with it.
        if (board.CheckRefresh()) return board.GenerateQuests();
        switch (UnsavedRandom::Range(0, 4)) {
        case 0: return board.TakeRewards();
        case 1: return TakeDueReward(faction);
        case 2: return CancelQuest(*Pick(board.Triggers()));
        default: Pick(board.Triggers())->Activate();
        }
    }

    /// One by one, as the board's reward buttons offer them.
    static void TakeDueReward(Faction& faction) {
        const int index = UnsavedRandom::Range(0, Faction::RewardsOnLevel);
        const QuestBoardReward& reward =
            At(faction.Description().Rewards.At(faction.ReputationLevel()), index);
        // Checks what the button would: not yet received, and enough reputation. A level that
        // starts at 100 with an offset of 30 needs 130.
        Require(!faction.IsRewardReceived(index) &&
                faction.Reputation() >=
                    faction.GetReputationThreshold(reward.ReputationLevel) + reward.ReputationOffset);
        faction.TakeReward(faction.ReputationLevel(), index);
    }

    /// The quests window lets a board's quest be given up once it is accepted.
    static void CancelQuest(Trigger& quest) {
        Require(quest.Activated());
        quest.Dismiss();
    }

    void ReadComic() { Any<ComicsCollection>(BlEntityId::Comics).TakeReward(); }
};

// A move that was not possible costs nothing, and the loop draws again until 10'000 have taken
// place. Wait asks for no condition, so there is normally something left to do.
TEST_F(RandomWalk, EverySaveOnTheWayLoads) {
    constexpr int Operations = 10'000;
    std::vector<Step> lots;
    // Puts each step in as often as its weight says, so that an even draw from the lots is a
    // weighted draw of steps.
    for (const Step& step : Steps()) lots.insert(lots.end(), static_cast<size_t>(step.Weight), step);
    // The names come from string literals, so the views stay valid after the list of steps is
    // gone.
    std::map<std::string_view, int> taken;

    UnsavedRandom::Seed(2026);
    Start();
    for (int done = 0; done < Operations && !HasFailure();) {
        const Step step = Pick(lots);
        if (!Try(step)) continue;
        ++done;
        ++taken[step.Name];
        // About fifty reloads in a full walk. Play goes on from the loaded game, so damage done by
        // a save can also show in later steps.
        if (OneIn(200)) ASSERT_NO_THROW(SaveAndReload()) << "after " << step.Name << ", operation " << done;
    }

    // A step that was never possible would otherwise go unnoticed; reading a missing name from the
    // map gives 0.
    for (const Step& step : Steps()) EXPECT_GT(taken[step.Name], 0) << step.Name << " never took place";
}

} // namespace
} // namespace Saltwake::Models
