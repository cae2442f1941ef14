/*
 * A gate that is activated from its own cell instead of being entered. Its place comes from the
 * description, so the activation flag is the only state it saves.
 */
#include "Model/Game.Models/MapPoints/WarpMapPoint.h"

#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Traveling/Traveling.h"

namespace Saltwake::Models {

WarpMapPoint::WarpMapPoint(const RawNode& initNode, MapPointCategories& categories,
                           WarpMapPointDescription& description, IContext& context)
    : MapPoint(initNode, categories, description, context) {
    TakeDescribedPlace();
}

void WarpMapPoint::Enter() {
    throw Error("WarpMapPoint::Enter/Can't enter to this point type");
}

void WarpMapPoint::Exit() {
    throw Error("WarpMapPoint::Enter/Can't exit to this point type");
}

void WarpMapPoint::Activate() {
    if (!IsVisible()) throw Error("WarpMapPoint::Activate/!IsOnMap");
    if (!Description().Requirement->Check()) throw Error("WarpMapPoint::Activate/Requirement.Check()");
    // The ship must be at this very gate; a visible gate elsewhere on the chart is refused.
    if (GetContext().GetChild<Traveling>(BlEntityId::Traveling).FindMapPoint() != this)
        throw Error("WarpMapPoint::Activate/Not in this map point");

    // Set before the event, so that handlers already find the gate activated.
    _isActivated = true;
    Call(Categories().Activated);
}

Json WarpMapPoint::Serialize() {
    return SerializeUtil::SetArgs({{"a", _isActivated}});
}

} // namespace Saltwake::Models
