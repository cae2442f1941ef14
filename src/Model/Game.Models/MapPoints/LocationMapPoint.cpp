/*
 * Ties a place on the chart to a Location, in one of two modes that the description's IsStatic
 * decides. A static point takes its place and path from the description and its visibility from
 * the requirement. A roaming point restores all three from its save, and ShowOnMap and HideOnMap
 * then change them. OnInitialize turns the path into the _location link that Enter and the
 * cleaning methods rely on.
 */
#include "Model/Game.Models/MapPoints/LocationMapPoint.h"

#include "Base/Numbers.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Locations/CurrentLocation.h"
#include "Model/Game.Models/Locations/Location.h"

namespace Saltwake::Models {

LocationMapPointDescription::LocationMapPointDescription(const RawNode& node, IContext& context)
    : MapPointDescription(node, context) {
    CheckMapPosition = node.GetBool("checkMapPosition", true);
    CheckOnShip = node.GetBool("checkOnShip", true);
}

void LocationMapPointDescription::Initialize() {
    MapPointDescription::Initialize();
    Choice = ChoiceFactory::Create(Node().GetNode("choice"), GetContext());
}

LocationMapPoint::LocationMapPoint(const RawNode& initNode, MapPointCategories& categories,
                                   LocationMapPointDescription& description, IContext& context)
    : ReferentialModelBase(initNode, categories, description, context),
      _locationPath(description.IsStatic() ? description.LocationPath : initNode.GetOptionalString("path")) {
    if (description.IsStatic() && description.LocationPath.empty()) throw Error("Location path is empty");
    TakeFixedOrSavedPlace();
}

void LocationMapPoint::OnInitialize() {
    // A roaming point saved while hidden has no path, so its link stays unset until ShowOnMap
    // picks a location.
    if (_locationPath && !_locationPath->empty())
        _location = &PathUtil::GetModel<Location>(GetContext(), *_locationPath);
}

bool LocationMapPoint::IsVisibleOnMap() const {
    return Description().IsStatic() ? Description().IsVisible() : _isVisible;
}

void LocationMapPoint::Enter() {
    GetContext().GetChild<CurrentLocation>(BlEntityId::CurrentLocation).StartLocation(*_location);
    // Set last, so Visited() still tells of earlier visits while the location starts.
    _visited = true;
}

void LocationMapPoint::Exit() {
    GetContext().GetChild<CurrentLocation>(BlEntityId::CurrentLocation).Finish();
}

void LocationMapPoint::ShowOnMap(float x, float y) {
    if (Description().IsStatic()) throw Error("Description.IsStatic");

    SetPlace(x, y);
    _isVisible = true;
    _location = Description().Choice->GetModel<Location>();
    _location->ChooseEncounterMapPoint(Numbers::Truncate(x), Numbers::Truncate(y));
    _locationPath = _location->GetPath(true);
    // Announced last, so that handlers find the place, the location and its path already set.
    Call(Categories().ShowedOnMap);
}

void LocationMapPoint::HideOnMap() {
    _isVisible = false;
    _visited = false;
    // The link itself is kept, so handlers of HidOnMap can still reach the cleaned location; only
    // the path, which is what gets saved, is dropped.
    _location->Clean();
    _locationPath.reset();
    Call(Categories().HidOnMap);
}

void LocationMapPoint::CleanStaticLocation() {
    if (!Description().IsStatic()) throw Error("!Description.IsStatic");
    _location->Clean();
    // The link stays, so the point can still be entered. After a load the constructor takes the
    // path from the description again.
    _locationPath.reset();
}

Json LocationMapPoint::Serialize() {
    return SerializeUtil::SetArgs(
        {{"x", X()}, {"y", Y()}, {"vis", _isVisible}, {"path", _locationPath}, {"visited", _visited}});
}

} // namespace Saltwake::Models
