#pragma once

#include "Model/Game.Models/Items/AmountedItem.h"
#include "Model/Game.Models/Items/InventoryItem.h"

namespace Saltwake::Models {

class Hero;
struct RecipeDescription;

struct InventoryDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;
};

struct InventoryHandlerArgs {
    /// `PutItem`.
    InventoryItem* NewItem = nullptr;
    /// The other events.
    InventoryItem* RemovedItem = nullptr;
    /// The units that came or went; 0 for `TookItem`.
    int Amount = 0;
};

struct InventoryCategories {
    EventCategoryOf<InventoryHandlerArgs> TookItem;
    EventCategoryOf<InventoryHandlerArgs> PutItem;
    EventCategoryOf<InventoryHandlerArgs> ItemRemoved;
    /// Follows `ItemRemoved` when the server must be told of the removal by itself.
    EventCategoryOf<InventoryHandlerArgs> ItemRemovedSendCommand;
    EventCategory ItemDisintegrated;
};

/// The record of what the player carries, worn equipment included. The items themselves live in the root
/// child "items"; this lists the instances that are held, and counts them by description.
///
/// An item that does not stack always moves as one unit, whatever amount is asked for. An operation that is
/// refused changes nothing.
class Inventory final : public ModelBase {
public:
    /// As the amount of a price or a removal in the game data.
    static constexpr int AllHeld = -1;

    /// The root child "items" must be there already.
    Inventory(const RawNode& initNode, InventoryCategories& categories, Ref<InventoryDescription> description,
              IContext& context);

    static Inventory& Of(IContext& context);

    InventoryCategories& Categories() const { return _categories; }
    InventoryDescription& Description() const { return *_description; }

    int GetItemAmount(const InventoryItemDescription& description) const {
        return _items2Amount.GetOr(&description);
    }
    /// All units of all items: the load of the ship's hold.
    int CountItems() const;
    /// The first that was put in; null when none is held.
    InventoryItem* FindItemByDescription(const InventoryItemDescription& description) const;
    bool IsItemInInventory(const InventoryItem& item) const;
    /// In the order in which they were put in.
    std::vector<Ref<InventoryItem>> GetItemsByCategory(ItemCategory category) const;
    /// False while somebody wears it.
    bool IsItemAvailableForRemoving(const InventoryItem& item) const;

    /// Whether the inputs for `mult` units are held.
    bool CheckRecipeItemsAmount(const RecipeDescription& recipe, int mult) const;
    /// For how many units, up to `max`, they are held.
    int CalcRecipeMaxProducedAmount(const RecipeDescription& recipe, int max) const;

    /// Adds to the stack, or makes a new instance.
    InventoryItem& PutItems(const InventoryItemDescription& description, int amount);
    void PutItems(InventoryItem& item, int amount);
    /// Moves units out without ending them, so that they can be put back.
    AmountedItem TakeItems(InventoryItem& item, int amount);
    /// Ends units for good. An emptied stack stays in its collection; any other item is destroyed.
    void RemoveItems(InventoryItem& item, int amount, bool sendCommand = false);
    void RemoveItems(const InventoryItemDescription& description, int amount, bool sendCommand = false);
    /// Removes units, and gives what their description says they break down into.
    void DesintegrateItems(InventoryItem& item, int amount);
    /// Stops holding an item that its slot is about to destroy, if it is held. Raises no event.
    void Forget(InventoryItem& item);

    /// Takes in the equipment that a newly opened hero wears, which makes the hero ready.
    void AddDefaultItemsInInventory(Hero& hero);

    Json Serialize() override;

private:
    void OnInitialize() override;
    void OnRemoveFromInventory(const CoreParams& params);

    void RequireRemovable(const InventoryItem& item, int amount) const;
    void RequireHeld(const InventoryItem& item, int units) const;
    /// Unlists the item when these are its last units.
    void Withdraw(InventoryItem& item, int units);
    void UpdateItemAmount(const InventoryItemDescription& description, int amount);

    InventoryCategories& _categories;
    Ref<InventoryDescription> _description;
    std::vector<Link<InventoryItem>> _items;
    /// Holds only positive amounts.
    OrderedMap<const InventoryItemDescription*, int> _items2Amount;
};

} // namespace Saltwake::Models
