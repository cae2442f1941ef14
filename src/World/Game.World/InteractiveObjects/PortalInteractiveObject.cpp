/*
 * Announces a portal through two channels: the PortalActivated signal when its zone is entered,
 * and the Clicked event when its button is pressed.
 */
#include "World/Game.World/InteractiveObjects/PortalInteractiveObject.h"

#include "Engine/Scene/Fields.h"

namespace Saltwake::World {

void PortalInteractiveObject::Describe(Fields& fields) {
    InteractiveObjectBase::Describe(fields);
    fields.Optional("clip", _clip);
}

Ref<InteractiveObjectButtonUIBase> PortalInteractiveObject::CreateButton() {
    return New<PortalInteractiveObjectButtonUI>(*this);
}

void PortalInteractiveObject::OnComponentDestroy() {
    PortalActivated.Clear();
    InteractiveObjectBase::OnComponentDestroy();
}

void PortalInteractiveObjectButtonUI::InnerOnClick() {
    // The category is shared by all portals, so a listener tells them apart by the argument.
    GEvent::Call(Clicked, _interactiveObject.Get());
    // One may step through again at once.
    _lock = false;
}

} // namespace Saltwake::World
