/*
 * Moves a building between the deck and the store and raises its grade; each operation makes all
 * its checks before it pays or changes a field. A place is tested first against the deck's bounds
 * and then for overlap, for which the collection adds up the masks of the installed buildings and
 * the candidate on a grid. The slots read their craft time through the building's grade, so
 * Upgrade has to shift their start times as well. Taking a building off the deck ends its tasks.
 */
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"

#include "Base/Numbers.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/SerializeUtil.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Ship/ShipGradeInfo.h"

namespace Saltwake::Models {

namespace {

void RefuseIf(bool isRefused, const char* reason) {
    if (isRefused) throw InvalidOperationError(reason);
}

} // namespace

void ShipBuilding::OnInitialize() {
    // A slot ticks while it initializes and reads this building's grade then, which the field
    // initializers have set by now.
    _slots = New<ProductionSlotCollection>(InitNode().GetNode("slots"), Categories().Slots, *this,
                                           GetContext(), *Description().Slots);
    AddChild(_slots);
}

int ShipBuilding::CurrentGradeNumber() const {
    return Numbers::ParseInt(_currentGrade);
}

ShipBuildingGradeDescription& ShipBuilding::CurrentGradeDescription() const {
    return Description().Grades->Item(_currentGrade);
}

std::string ShipBuilding::NextGradeKey() const {
    // Grade "2" gives "3". The sum is made in 64 bits so that the largest int cannot overflow. A
    // gap in the numbering ends the upgrades, because HasNextGrade finds no such key.
    return std::to_string(int64_t{CurrentGradeNumber()} + 1);
}
bool ShipBuilding::HasNextGrade() const {
    return Description().Grades->HasKey(NextGradeKey());
}
ShipBuildingGradeDescription& ShipBuilding::GetNextGrade() const {
    return Description().Grades->Item(NextGradeKey());
}

ProductionSlot* ShipBuilding::FindFreeProductionSlot() const {
    for (ProductionSlot& slot : _slots->GetSortedCollection()) {
        // Finished units that nobody has taken still count in the amount, so they keep a slot
        // busy.
        if (slot.IsOpen() && slot.GetAmount() == 0) return &slot;
    }
    return nullptr;
}

int ShipBuilding::AvailableProductionSlotCount() const {
    int count = 0;
    for (const ProductionSlot& slot : _slots->GetSortedCollection()) {
        if (slot.IsOpen()) ++count;
    }
    return count;
}

bool ShipBuilding::FitsOnDeck(int x, int y) const {
    // On a deck 10 cells wide, a building 3 wide fits at x from 0 to 7. One wider than the deck
    // gets a negative limit and fits nowhere.
    return x >= 0 && x <= ShipGradeInfo::GetDeckSize(GetContext()) - Description().SizeX && y >= 0 &&
           y <= ShipGradeInfo::Height - Description().SizeY;
}

bool ShipBuilding::CheckIntersection(int x, int y) const {
    return GetContext()
        .GetChild<ShipBuildingCollection>(BlEntityId::ShipBuilding)
        .CheckIntersection(x, y, *this);
}

void ShipBuilding::Build(int x, int y) {
    RefuseIf(_built, "ShipBuildingCollection::Build/Building is already built");
    RefuseIf(!FitsOnDeck(x, y), "ShipBuildingCollection::Build/Out of bounds");
    // Must come after the bounds check: the overlap test draws the building into a grid of the
    // deck's size, and cells outside would index past it.
    RefuseIf(CheckIntersection(x, y), "ShipBuildingCollection::Build/CheckIntersect");
    const ShipBuildingGradeDescription& grade = CurrentGradeDescription();
    RefuseIf(!grade.Requirement->Check(), "ShipBuildingCollection::Build/Requirement");
    RefuseIf(!grade.Price->Check(), "ShipBuildingCollection::Build/Price");

    grade.Price->Pay();
    _x = x;
    _y = y;
    _built = true;
    _installed = true;
    Call(Categories().BuildingAdded, {.AddedShipBuilding = this});
}

void ShipBuilding::Install(int x, int y) {
    RefuseIf(_installed, "ShipBuildingCollection::Install/Building is already installed");
    RefuseIf(!FitsOnDeck(x, y), "ShipBuildingCollection::Install/Out of bounds");
    RefuseIf(CheckIntersection(x, y), "ShipBuildingCollection::Install/CheckIntersect");

    _x = x;
    _y = y;
    _installed = true;
    Call(Categories().Installed, {.AddedShipBuilding = this});
}

void ShipBuilding::SetPosition(int x, int y) {
    RefuseIf(!_built, "ShipBuilding::SetPosition/Not Built");
    RefuseIf(!_installed, "ShipBuilding::SetPosition/Not installed");
    RefuseIf(!FitsOnDeck(x, y), "ShipBuilding::SetPosition/Wrong Place");
    RefuseIf(CheckIntersection(x, y), "ShipBuilding::SetPosition/CheckIntersect");

    _x = x;
    _y = y;
    Call(Categories().PositionChanged);
}

void ShipBuilding::Uninstall() {
    RefuseIf(!_installed, "ShipBuildingCollection::Uninstall/Building is already uninstalled");

    // Ready units and unused inputs go back to the inventory. The slots raise no Cancelled here;
    // Uninstalled below reports the change.
    for (ProductionSlot& slot : _slots->GetSortedCollection()) slot.Cancel(false);
    _installed = false;
    Call(Categories().Uninstalled);
}

void ShipBuilding::Upgrade() {
    RefuseIf(!HasNextGrade(), "ShipBuilding::Upgrade/has no grade");
    const ShipBuildingGradeDescription& next = GetNextGrade();
    RefuseIf(!next.Requirement->Check(), "ShipBuilding::Upgrade/Requirement");
    RefuseIf(!next.Price->Check(), "ShipBuilding::Upgrade/Price");

    // Read before the grade key changes, since the lookup goes by that key. The slots need the old
    // multiplier to work out how much of a unit is done, and are updated after the change to get
    // the new time.
    const float previousCraftTimeMult = CurrentGradeDescription().CraftTimeMult;
    next.Price->Pay();
    _currentGrade = next.Key();
    if (next.CraftTimeMult > 0) {
        for (ProductionSlot& slot : _slots->GetSortedCollection())
            slot.UpdateStartTime(previousCraftTimeMult);
    }
    Call(Categories().Upgraded);
}

Json ShipBuilding::Serialize() {
    return SerializeUtil::SetArgs({{"x", _x},
                                   {"y", _y},
                                   {"grade", _currentGrade},
                                   {"slots", _slots->Serialize()},
                                   {"built", _built},
                                   {"installed", _installed}});
}

bool ShipBuildingCollection::CheckIntersection(int x, int y, const ShipBuilding& target) {
    const int deckSize = ShipGradeInfo::GetDeckSize(GetContext());
    // The grid starts at zero in each cell. A negative deck size is raised to 0, as the cast would
    // turn it into a huge column count.
    DeckMap map(static_cast<size_t>(std::max(deckSize, 0)), std::vector<uint8_t>(ShipGradeInfo::Height));
    const auto draw = [&map](int cellX, int cellY, const ShipBuildingDescription& shape) {
        DrawBuildingMap(cellX, cellY, shape.SizeX, shape.SizeY, shape.Map, map);
    };

    for (const ShipBuilding& other : GetSortedCollection()) {
        // The target is left out because it may be on the deck already, and a move by one cell
        // would then collide with its own old place. Buildings in store keep their coordinates but
        // take up no cells.
        if (&other != &target && other.Installed()) draw(other.X(), other.Y(), other.Description());
    }
    draw(x, y, target.Description());
    return CheckMap(deckSize, map);
}

void ShipBuildingCollection::DrawBuildingMap(int cellX, int cellY, int sizeX, int sizeY,
                                             const std::vector<int>& buildingMask, DeckMap& map) {
    for (int64_t row = 0; row < sizeY; ++row) {
        for (int64_t column = 0; column < sizeX; ++column) {
            // The mask starts with the top row while deck rows count upward, so the rows are
            // flipped: for a shape 2 wide and 3 high, row 0 starts at index 4.
            const int value = At(buildingMask, (sizeY - 1 - row) * sizeX + column);
            // Adding, not setting, is what makes a shared cell show as 2. Empty mask cells add 0,
            // so shapes with gaps may interlock.
            At(At(map, cellX + column), cellY + row) += static_cast<uint8_t>(value);
        }
    }
}

bool ShipBuildingCollection::CheckMap(int deckSize, const DeckMap& map) {
    for (int column = 0; column < deckSize; ++column) {
        // This relies on masks of 0 and 1; a larger value would count as an overlap by itself.
        if (std::ranges::any_of(At(map, column), [](uint8_t sum) { return sum > 1; })) return true;
    }
    return false;
}

} // namespace Saltwake::Models
