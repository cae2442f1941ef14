/*
 * Links a location to the encounter inside it: the entrance is hidden, offered as a button or
 * entered according to the type of the location's inner map point. The three classes share no
 * state; each asks the player's model afresh through `InnerType` or `InnerMapPoint`. A click ends
 * in a command to the model followed by a switch of section.
 */
#include "World/Game.WorldLocation/LocationEntrance.h"

#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Locations/CurrentLocation.h"
#include "Model/Game.Models/Locations/Location.h"
#include "Model/Game.Models/MapPoints/EncounterMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Player.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "Shell/Game/Transitions/TransitionManager.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/UI/Hud/HudNotificationsUI.h"
#include "World/Game.World/UI/Hud/WorldScreenTypes.h"

namespace Saltwake::WorldLocation {
namespace {

MapPoint* InnerMapPoint() {
    const Location* location =
        GlobalState::GetPlayer().GetChild<CurrentLocation>(BlEntityId::CurrentLocation).Current();
    return location ? location->InnerMapPoint() : nullptr;
}

// Having no current location and having no inner point both come out as `Undefined`, so callers
// need no null check.
MapPointType InnerType() {
    const MapPoint* point = InnerMapPoint();
    return point ? point->Description().Type : MapPointType::Undefined;
}

} // namespace

void LocationToEncounterEntranceComponent::Initialize() {
    if (InnerType() == MapPointType::Undefined) GetSceneObject().SetActive(false);
}

Ref<InteractiveObjectButtonUIBase> LocationToEncounterInteractiveObject::CreateButton() {
    // An inner point of another type leaves the entrance visible, since `Initialize` hides it only
    // for `Undefined`, but gives it no button.
    if (InnerType() != MapPointType::Encounter) return nullptr;
    return New<LocationToEncounterInteractiveObjectButtonUI>();
}

void LocationToEncounterInteractiveObjectButtonUI::InnerOnClick() {
    MapPoint* point = InnerMapPoint();
    // Checked again because the model may have changed since the button was made.
    if (!point || point->Description().Type != MapPointType::Encounter) return;
    // An encounter won a moment ago refuses the party until its guards are back: say so, rather than let
    // the tap fail unseen.
    if (static_cast<const EncounterMapPoint&>(*point).InCooldown()) {
        auto* notices = UIManager::Instance().GetScreenUIObject<World::HudNotificationsUI>(
            World::WorldScreenTypes::HudNotification);
        if (notices) notices->TryShowNotificationMessage("Resting", Locale::GetString("Location_Resting"));
        return;
    }
    // The model is told of the new map point before the switch, so that the command precedes the
    // new section.
    EnterMapPointCommand::Create(*point);
    TransitionManager::Switch(SectionName::Encounter);
}

} // namespace Saltwake::WorldLocation
