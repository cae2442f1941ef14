/*
 * Holds what the kinds of map point share: the place, the entry conditions and the revival of
 * heroes. The base constructor lets a saved place win over the described one, and derived
 * constructors then settle the matter through TakeDescribedPlace or TakeFixedOrSavedPlace. The
 * entry checks read the description's flags and compare them with the current map point and the
 * voyage.
 */
#include "Model/Game.Models/MapPoints/MapPoint.h"

#include "Base/Numbers.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Traveling/Traveling.h"

namespace Saltwake::Models {

MapPointDescription::MapPointDescription(const RawNode& node, IContext& context)
    : DescriptionBase(node, context) {
    // The coordinates must be both negative or both not: (-1, -1) is a point without a fixed
    // place, while (5, -1) fails the second test.
    if (X < 0 && Y >= 0) throw ArgumentError("X < 0 && Y >= 0");
    if (Y < 0 && X >= 0) throw ArgumentError("Y < 0 && X >= 0");
}

void MapPointDescription::Initialize() {
    Requirement = RequirementFactory::Create(Node().GetNode("requirement"), GetContext());
}

MapPoint::MapPoint(const RawNode& initNode, MapPointCategories& categories, MapPointDescription& description,
                   IContext& context)
    : ReferentialModelBase(initNode, categories, description, context),
      _x(initNode.GetFloat("x", description.X)), _y(initNode.GetFloat("y", description.Y)) {}

void MapPoint::SetPlace(float x, float y) {
    _x = x;
    _y = y;
}

void MapPoint::TakeDescribedPlace() {
    SetPlace(Description().X, Description().Y);
}

void MapPoint::TakeFixedOrSavedPlace() {
    if (Description().IsStatic()) TakeDescribedPlace();
    else SetPlace(InitNode().GetFloat("x"), InitNode().GetFloat("y"));
}

bool MapPoint::IsInCell(int cellX, int cellY) const {
    // The fraction is dropped, so a point at (4.9, 7.2) is in cell (4, 7).
    return Numbers::Truncate(_x) == cellX && Numbers::Truncate(_y) == cellY;
}

bool MapPoint::CheckOnShip() const {
    if (!Description().CheckOnShip) return true;
    const MapPoint* current = GetContext().GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint).Current();
    // Having no current point counts as not being aboard.
    return current && current->Description().Type == MapPointType::Ship;
}

bool MapPoint::CheckMapPosition() const {
    if (!Description().CheckMapPosition) return true;
    const auto& traveling = GetContext().GetChild<Traveling>(BlEntityId::Traveling);
    // Crossing the cell in mid-voyage is not enough; the voyage must have ended there.
    return traveling.IsFinished() && IsInCell(traveling.CellX(), traveling.CellY());
}

void MapPoint::ReviveFallenHeroes() const {
    for (Hero* hero : GetContext().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).Current().GetAll()) {
        if (hero->IsDead()) hero->SetHealth(1);
    }
}

} // namespace Saltwake::Models
