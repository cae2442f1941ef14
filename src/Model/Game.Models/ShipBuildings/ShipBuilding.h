#pragma once

#include "Model/Game.Models/ShipBuildings/ProductionSlot.h"

namespace Saltwake::Models {

struct ShipBuildingHandlerArgs {
    Link<ShipBuilding> AddedShipBuilding;
};

struct ShipBuildingCategories {
    EventCategory PositionChanged;
    EventCategoryOf<ShipBuildingHandlerArgs> BuildingAdded;
    EventCategoryOf<ShipBuildingHandlerArgs> Installed;
    EventCategory Uninstalled;
    EventCategory Upgraded;
    ProductionSlotCategories Slots;
};

/// A workshop or a cabin. Every building of the game data has a model: not built, on the deck, or built and
/// put in store. A refused operation changes nothing.
class ShipBuilding final : public ReferentialModelBase<ShipBuildingCategories, ShipBuildingDescription> {
public:
    using ReferentialModelBase::ReferentialModelBase;

    // The deck cell of the lower left corner.
    int X() const { return _x; }
    int Y() const { return _y; }
    bool Built() const { return _built; }
    bool Installed() const { return _installed; }

    /// The key of the grade, and the number that it spells.
    const std::string& CurrentGrade() const { return _currentGrade; }
    int CurrentGradeNumber() const;
    ShipBuildingGradeDescription& CurrentGradeDescription() const;
    bool HasNextGrade() const;
    ShipBuildingGradeDescription& GetNextGrade() const;

    ProductionSlotCollection& Slots() const { return *_slots; }
    /// The first open slot without a task, if any.
    ProductionSlot* FindFreeProductionSlot() const;
    /// The open slots, busy or not.
    int AvailableProductionSlotCount() const;

    /// Whether the whole building would lie on the deck there.
    bool FitsOnDeck(int x, int y) const;
    /// Whether it would overlap another building there. The place must be one that fits.
    bool CheckIntersection(int x, int y) const;

    /// Pays for the current grade and puts the building on the deck.
    void Build(int x, int y);
    void Install(int x, int y);
    void SetPosition(int x, int y);
    /// Puts the building in store. Its tasks are cancelled.
    void Uninstall();
    void Upgrade();

    Json Serialize() override;

private:
    void OnInitialize() override;
    std::string NextGradeKey() const;

    int _x = InitNode().GetInt("x");
    int _y = InitNode().GetInt("y");
    std::string _currentGrade = InitNode().GetString("grade", "0");
    bool _built = InitNode().GetBool("built");
    bool _installed = InitNode().GetBool("installed");
    Ref<ProductionSlotCollection> _slots;
};

class ShipBuildingCollection final
    : public ReferentialCollectionOf<ShipBuilding, ShipBuildingCategories, ShipBuildingDescription> {
public:
    /// The sum of the masks in each deck cell, by column and then row.
    using DeckMap = std::vector<std::vector<uint8_t>>;

    using ReferentialCollectionOf::ReferentialCollectionOf;

    /// Whether `target`, placed there, would overlap a building on the deck.
    bool CheckIntersection(int x, int y, const ShipBuilding& target);

    static void DrawBuildingMap(int cellX, int cellY, int sizeX, int sizeY,
                                const std::vector<int>& buildingMask, DeckMap& map);
    /// Whether some cell is taken more than once.
    static bool CheckMap(int deckSize, const DeckMap& map);
};

} // namespace Saltwake::Models
