#pragma once

#include "Model/BLFrameworkV3/Core/Link.h"
#include "Model/BLFrameworkV3/Core/ReferentialCollectionBase.h"
#include "Model/Game.Models/Crafting/ProductionSlotHandlerArgs.h"
#include "Model/Game.Models/ShipBuildings/ShipBuildingDescription.h"

namespace Saltwake::Models {

class ShipBuilding;
struct RecipeDescription;

struct ProductionSlotCategories {
    EventCategoryOf<ProductionSlotHandlerArgs> ItemIsReady;
    EventCategoryOf<ProductionSlotHandlerArgs> GotItems;
    EventCategory Cancelled;
    EventCategory TaskAdded;
};

/// Runs one task of a building: a recipe, a number of times over. It holds the inputs from the start, turns
/// them into ready units as time passes, also while the game is closed, and keeps those until they are taken.
class ProductionSlot final
    : public ReferentialModelBase<ProductionSlotCategories, ProductionSlotDescription> {
public:
    ProductionSlot(const RawNode& initNode, ProductionSlotCategories& categories, ShipBuilding& shipBuilding,
                   ProductionSlotDescription& description, IContext& context);

    bool IsOpen() const;
    /// Null without a task.
    RecipeDescription* GetRecipeDescription() const { return _recipe; }
    /// The units not yet taken, ready or not; 0 without a task.
    int GetAmount() const { return _amount; }
    /// Oldest first.
    const std::vector<ProductionReadyItem>& ReadyItems() const { return _readyItems; }
    int ReadyItemsAmount() const { return static_cast<int>(_readyItems.size()); }
    bool InProduction() const { return _amount >= 1 && _amount != ReadyItemsAmount(); }
    /// Milliseconds for one unit at the building's grade.
    int ProductionTime() const;
    /// Seconds spent on the unit in production, as of the last tick.
    float Progress() const { return _progress; }
    /// When the last unit will be ready; 0 when none is in production.
    int64_t GetFinishTs() const;

    /// For a slot that the building's `FindFreeProductionSlot` gave, and one of the building's recipes.
    void AddTask(RecipeDescription& recipe, int amount);
    /// Finishes the units whose time has come.
    void Tick(int64_t unixTime);
    /// Moves the ready units into the inventory.
    void TakeItems();
    /// Takes the ready units and gives the unused inputs back. Raises `Cancelled` only with `call`.
    void Cancel(bool call);
    /// After a change of grade, keeps the share of the current unit that is done.
    void UpdateStartTime(float previousCraftTimeMult);

    Json Serialize() override;

private:
    void OnInitialize() override;
    float UnitTimeAt(float craftTimeMult) const;
    void FinishUnit(RecipeDescription& recipe);
    void UseUpInputs(const RecipeDescription& recipe);

    Weak<ShipBuilding> _shipBuilding;
    RecipeDescription* _recipe = nullptr;
    std::vector<AmountedItem> _reservedItems;
    std::vector<ProductionReadyItem> _readyItems;
    int _amount = InitNode().GetInt("amount");
    /// When the unit in production was started.
    int64_t _ts = InitNode().GetLong("ts");
    float _progress = 0;
};

class ProductionSlotCollection final
    : public ReferentialCollectionBase<ProductionSlot, ProductionSlotCategories, ProductionSlotDescription> {
public:
    ProductionSlotCollection(const RawNode& initNode, ProductionSlotCategories& categories,
                             ShipBuilding& shipBuilding, IContext& context, IDataSource& dataSource);

private:
    Ref<ProductionSlot> Factory(const RawNode& modelInitNode,
                                ProductionSlotDescription& description) override;

    Weak<ShipBuilding> _shipBuilding;
};

} // namespace Saltwake::Models
