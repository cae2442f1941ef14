/*
 * Completes one task when a given map point is entered and another when a given warp point is
 * activated. The first finds its models in the constructor; the second finds its point in
 * `OnInitialize`, which has to run before `Connect` and `Check` use it.
 */
#include "Model/Game.Models/Associations/TravelAssociations.h"

#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/WarpMapPoint.h"

namespace Saltwake::Models {

MapPointAssociation::MapPointAssociation(const RawNode& initNode, MapPointAssociationDescription& description,
                                         AssociationCategories& categories, IContext& context)
    : AssociationOf(initNode, description, categories, context),
      _point(&PathUtil::GetModel<MapPoint>(context, description.Path)),
      _currentMapPoint(&context.GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint)) {}

void MapPointAssociation::Connect() {
    Watch(*_currentMapPoint, _currentMapPoint->Categories().Entered, &MapPointAssociation::OnEnter);
}

void MapPointAssociation::OnEnter() {
    // The event does not say which point was entered, so this relies on `Current()` already giving
    // the new one.
    if (_currentMapPoint->Current() == _point.Get()) Complete();
}

void ActivateWarpPointAssociation::OnInitialize() {
    _point = &PathUtil::GetModel<WarpMapPoint>(GetContext(), GetDescription().Path);
}

void ActivateWarpPointAssociation::Connect() {
    // The watch is on this one point, so the handler needs no filter.
    Watch(*_point, _point->Categories().Activated, &Association::Complete);
}

bool ActivateWarpPointAssociation::Check() {
    return _point->IsActivated();
}

} // namespace Saltwake::Models
