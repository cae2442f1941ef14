/*
 * Moves the party between map points and remembers where it came from. `Enter` checks the new
 * point, exits the old one, enters the new one and updates the paths, from which `OnInitialize`
 * restores both links after a load. The checks come first because the old point cannot be
 * re-entered once its `Exit` has run.
 */
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"

#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/MapPoints/ShipMapPoint.h"
#include "Model/Game.Models/MapPoints/TownMapPoint.h"

namespace Saltwake::Models {
namespace {

MapPoint* FindPoint(IContext& context, const std::optional<std::string>& path) {
    return path && !path->empty() ? &PathUtil::GetModel<MapPoint>(context, *path) : nullptr;
}

void CheckEntry(const MapPoint& point) {
    if (point.Description().Type == MapPointType::Undefined)
        throw Error("CurrentMapPoint::SetCurrent/MapPointType.Undefined");
    // `PointAdditionalCheck` may also throw an error of its own, as an encounter point does during
    // its cooldown.
    if (!point.CheckOnShip() || !point.CheckMapPosition() || !point.PointAdditionalCheck())
        throw Error("CurrentMapPoint::PointAdditionalCheck");
    if (!point.Description().Requirement->Check()) throw Error("CurrentMapPoint::SetCurrent/Requirement");
}

} // namespace

CurrentMapPoint::CurrentMapPoint(const RawNode& initNode, CurrentMapPointCategories& categories,
                                 IContext& context)
    : ModelBase(std::string(BlEntityId::CurrentMapPoint), initNode, context), _categories(categories) {}

void CurrentMapPoint::OnInitialize() {
    _current = FindPoint(GetContext(), _path);
    _previous = FindPoint(GetContext(), _prevPath);
}

void CurrentMapPoint::Enter(MapPoint& point) {
    // Entering the current point again does nothing: no checks, no exit and no events.
    if (&point == Current()) return;
    CheckEntry(point);

    if (_current) LeaveFor(point);
    Call(_categories.PreEntered);
    // Set before `point.Enter`, so code that asks for the current point during the entry, as the
    // difficulty lookup does, gets the new one.
    _current = &point;
    point.Enter();
    _path = point.GetPath(true);
    Call(_categories.Entered);
}

void CurrentMapPoint::LeaveFor(const MapPoint& next) {
    _current->Exit();
    // From a town to an encounter, this keeps the town as the way back.
    _previous = _current;
    // An island can be entered only from the ship, so the way back from its encounter leads aboard.
    if (_current->Description().Type == MapPointType::Location &&
        next.Description().Type == MapPointType::Encounter)
        _previous = &GetContext().GetChild<MapPointCollection>(BlEntityId::MapPoints)[ShipMapPoint::ShipKey];
    _prevPath = _previous->GetPath(true);
}

bool CurrentMapPoint::IsSafePlace() const {
    return Is<ShipMapPoint>(_current) || Is<TownMapPoint>(_current);
}

Json CurrentMapPoint::Serialize() {
    return SerializeUtil::SetArgs({{"current", _path}, {"prev", _prevPath}});
}

} // namespace Saltwake::Models
