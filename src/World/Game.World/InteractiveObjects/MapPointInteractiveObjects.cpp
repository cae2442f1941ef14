/*
 * Moves the party between places of the chart, at once through an entrance or after a short boat
 * trip. An entrance's button calls EnterMapPoint, which sends the command and then switches the
 * section. The boat's button starts the animation, takes control from the hero and sets a timer;
 * when it fires, LandBoat gives control back and picks the goal by the current point. From an
 * island that is the ship, and from the ship it is the point that `Traveling` finds, if there is
 * one.
 */
#include "World/Game.World/InteractiveObjects/MapPointInteractiveObjects.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Text.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "Shell/Game/Settings/Control/DisableControlCauseEnum.h"
#include "Shell/Game/Transitions/TransitionManager.h"
#include "World/Game.World/Characters/_Base/CharacterControllerBase.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Level/LevelPlaces.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {

namespace {

MapPointType CurrentMapPointType() {
    const MapPoint* current =
        GlobalState::GetPlayer().GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint).Current();
    // Without a current point the type is `Undefined`, neither island nor ship: LandBoat then
    // switches nowhere, and the boat's button keeps its template's label.
    return current ? current->Description().Type : MapPointType::Undefined;
}

bool IsIsland(MapPointType type) {
    return type == MapPointType::Town || type == MapPointType::Location || type == MapPointType::WorldDungeon;
}

CharacterControllerBase* CurrentHeroController() {
    const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>();
    const CharacterView* hero = level ? level->Hero() : nullptr;
    // Null when there is no level or no hero in it, so callers must check.
    return hero ? hero->Controller().Get() : nullptr;
}

void LandBoat(ITimer&) {
    // Hero and map point are both looked up on landing rather than carried over from the tap,
    // since either may have changed while the timer ran.
    if (CharacterControllerBase* controller = CurrentHeroController())
        controller->ClearDisableControlCause(DisableControlCauseEnum::Boating);
    const MapPointType type = CurrentMapPointType();
    if (IsIsland(type)) {
        EnterMapPointCommand::Create(
            GlobalState::GetPlayer().GetChild<MapPointCollection>(BlEntityId::MapPoints)["ship"]);
        TransitionManager::Switch(SectionName::Ship);
    } else if (type == MapPointType::Ship) {
        // Out at sea there is nowhere to row to.
        if (MapPoint* point =
                GlobalState::GetPlayer().GetChild<Traveling>(BlEntityId::Traveling).FindMapPoint())
            EnterMapPoint(*point);
    }
}

} // namespace

void EnterMapPoint(MapPoint& mapPoint) {
    EnterMapPointCommand::Create(mapPoint);
    TransitionManager::Switch(SectionsUtils::MapPointType2SectionName(mapPoint.Description().Type));
}

void EnterMapPoint(std::string_view mapPointKey) {
    EnterMapPoint(GlobalState::GetPlayer().GetChild<MapPointCollection>(BlEntityId::MapPoints)[mapPointKey]);
}

void MapPointInteractiveObject::Describe(Fields& fields) {
    InteractiveObjectBase::Describe(fields);
    // Required, because the key is all that the button has to find its point by.
    fields.Required("mapPointKey", _mapPointKey);
}

Ref<InteractiveObjectButtonUIBase> MapPointInteractiveObject::CreateButton() {
    return New<EnterMapPointInteractiveObjectButtonUI>(*this);
}

void BoatMapPointInteractiveObject::OnCreate() {
    InteractiveObjectBase::OnCreate();
    _boat = GetSceneObject().GetComponentInParent<BoatComponent>();
}

Animator* BoatMapPointInteractiveObject::BoatAnimator() const {
    // The boat takes its animator when it is created, which may be after this object.
    const BoatComponent* boat = _boat.Get();
    // Asked for at each call instead of being stored in OnCreate, when it could still be missing.
    return boat ? boat->Animator.Get() : nullptr;
}

void BoatMapPointInteractiveObject::Initialize() {
    InteractiveObjectBase::Initialize();
    _traveling = &GlobalState::GetPlayer().GetChild<Traveling>(BlEntityId::Traveling);
}

Ref<InteractiveObjectButtonUIBase> BoatMapPointInteractiveObject::CreateButton() {
    // `_traveling` is null until Initialize has run. During a voyage there is no button; an object
    // that raises `ObjectStayed` is asked again each frame and gets one when the voyage ends, any
    // other at the hero's next approach.
    if (!_traveling || !_traveling->IsFinished()) return nullptr;
    return New<BoatPointInteractiveObjectButtonUI>(*this);
}

void BoatPointInteractiveObjectButtonUI::OnInitialize() {
    InteractiveObjectButtonUIBase::OnInitialize();
    const MapPointType type = CurrentMapPointType();
    // The label names where the boat goes, not where it lies: on an island it is
    // `Button_MoveToShip`, on the ship `Button_MoveToIsland`.
    if (IsIsland(type)) View().Name->SetKey(std::string(MoveToShipId));
    else if (type == MapPointType::Ship) View().Name->SetKey(std::string(MoveToIslandId));
}

void BoatPointInteractiveObjectButtonUI::InnerOnClick() {
    // The animation is optional: without a boat or an animator the trip still takes place.
    if (Animator* boat = _interactiveObject->BoatAnimator()) boat->SetBool(BoatOn, true);
    const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>();
    // Without a hero only these two steps are skipped, and the timer below still starts.
    if (const CharacterView* hero = level ? level->Hero() : nullptr) {
        hero->View()->DisableAllHitCollidersGroup();
        // LandBoat clears this same cause when BoatingTime, one second, is over. The two must name
        // the same cause, or the hero would stay without control.
        hero->Controller()->IncDisableControlCause(DisableControlCauseEnum::Boating);
    }
    // Not bound to the button: the boat lands after the button has gone.
    TimerUtil::Create(Loops::Timer, BoatingTime, ITimer::Handler(&LandBoat), /*once=*/true,
                      /*callInCurrentFrame=*/false);
}

} // namespace Saltwake::World
