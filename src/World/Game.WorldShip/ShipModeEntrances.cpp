/*
 * Turns the ship's entrances into buttons and button clicks into mode requests. Each entrance
 * object creates its own button and passes itself in; a click raises that button's event with the
 * same object, so listeners know where it came from. The warp gate's button also follows the
 * voyage: it hides while the ship moves, and its click activates the current map point before
 * raising the event.
 */
#include "World/Game.WorldShip/ShipModeEntrances.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Components/TagComponent.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"

namespace Saltwake::WorldShip {

Ref<InteractiveObjectButtonUIBase> EnterEditModeInteractiveObject::CreateButton() {
    return New<EnterEditModeInteractiveObjectButtonUI>(*this);
}

Ref<InteractiveObjectButtonUIBase> EnterMapModeInteractiveObject::CreateButton() {
    return New<EnterMapModeInteractiveObjectButtonUI>(*this);
}

Ref<InteractiveObjectButtonUIBase> EnterWarpMapModeInteractiveObject::CreateButton() {
    return New<EnterWarpMapModeInteractiveObjectButtonUI>(*this);
}

void EnterMapModeInteractiveObjectButtonUI::OnInitialize() {
    InteractiveObjectButtonUIBase::OnInitialize();
    if (Image* icon = View().Icon.Get()) icon->GetSceneObject().SetActive(true);
}

EnterWarpMapModeInteractiveObjectButtonUI::EnterWarpMapModeInteractiveObjectButtonUI(
    InteractiveObjectBase& object)
    : _object(&object), _traveling(&GlobalState::Context()->GetChild<Traveling>(BlEntityId::Traveling)) {}

// Refresh is also called directly, so the button has the right visibility before the first Update.
void EnterWarpMapModeInteractiveObjectButtonUI::OnInitialize() {
    InteractiveObjectButtonUIBase::OnInitialize();
    LoopOn(Loops::Update, {this, &EnterWarpMapModeInteractiveObjectButtonUI::Refresh});
    Play();
    Refresh();
}

// Only an exact speed of 0 shows the button; at 0.01 it is still hidden.
void EnterWarpMapModeInteractiveObjectButtonUI::Refresh() {
    GetSceneObject().SetActive(_traveling->Speed() == 0);
}

// The order matters to listeners: the point is activated and the tagged effects are on before the
// event goes out. Without a map point only the activation is skipped.
void EnterWarpMapModeInteractiveObjectButtonUI::InnerOnClick() {
    // The model and the server take a repeated activation.
    if (MapPoint* point = _traveling->FindMapPoint()) ActivateMapPointCommand::Create(*point);
    for (TagComponent* tag : TagComponent::FindTags(Tag)) tag->GetSceneObject().SetActive(true);
    GEvent::Call(EnterShipWarpMapMode, _object.Get());
}

} // namespace Saltwake::WorldShip
