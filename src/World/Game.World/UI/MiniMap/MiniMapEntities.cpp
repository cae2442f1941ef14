/*
 * Models what the mini-map can mark: the party, enemies, drops, portals and fixed places, each
 * with a position and an active flag. Positions are read from the tracked object on request, so
 * nothing here needs an update when things move. Model events such as a death or a pick-up switch
 * the flag through Enable() and Disable(), which signal the change to listeners. Constructors call
 * Enable() before anyone can listen, so a later listener has to read Active() itself. Portals also
 * keep their activation in the save data and carry out the teleport.
 */
#include "World/Game.World/UI/MiniMap/MiniMapEntities.h"

#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Encounters/EncounterRoom.h"
#include "Model/Game.Models/Items/DropItem.h"
#include "Runtime/FSM.Runtime/Fsm.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Audio/AudioSourcePool.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/StateMachines/FsmComponent.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Drops/DropItemView.h"
#include "World/Game.World/InteractiveObjects/PortalInteractiveObject.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {

// The flag changes before the signal goes out, so a handler that asks Active() sees the new state;
// Disable() keeps the same order. A repeated call raises the signal again.
void MiniMapEntityBase::Enable() {
    _active = true;
    Enabled();
}

void MiniMapEntityBase::Disable() {
    _active = false;
    Disabled();
}

void MiniMapEntityBase::OnDrop() {
    Enabled.Clear();
    Disabled.Clear();
    DroppableObjectBase::OnDrop();
}

MiniMapHeroEntity::MiniMapHeroEntity(HeroPartyView& party) : _party(&party) {
    Enable();
}

Vector3 MiniMapHeroEntity::Position() const {
    return _party->Position();
}

MiniMapEnemyEntity::MiniMapEnemyEntity(CharacterView& enemy) : _enemy(&enemy) {
    ICharacter& model = enemy.Model();
    BLFrameworkExtensions::Bind(
        model.Attach(model.CommonCategories().Died, this, &MiniMapEnemyEntity::OnDied), this);
    // An enemy that is already dead starts inactive and stays so, because nothing else in the
    // class calls Enable().
    if (!model.IsDead()) Enable();
}

Vector3 MiniMapEnemyEntity::Position() const {
    const auto* view = _enemy->View().Get();
    // An enemy without a view reports the zero vector instead of failing.
    return view ? view->Position() : Vector3{};
}

void MiniMapEnemyEntity::OnDied(const CoreParams&, const CharacterHandlerArgs&) {
    Disable();
}

MiniMapDropItemEntity::MiniMapDropItemEntity(DropItemView& drop) : _drop(&drop) {
    Models::DropItem& item = drop.Item();
    BLFrameworkExtensions::Bind(
        item.Attach(item.Categories().PickedUp, this, &MiniMapDropItemEntity::OnPickedUp), this);
    BLFrameworkExtensions::Bind(
        item.Attach(item.Categories().DroppedDown, this, &MiniMapDropItemEntity::OnDroppedDown), this);
    // From here on the two handlers switch the flag, so a drop that is picked up and put down
    // again returns to the map.
    if (!item.Picked()) Enable();
}

Vector3 MiniMapDropItemEntity::Position() const {
    return _drop->Position();
}

void MiniMapDropItemEntity::OnPickedUp(const CoreParams&, const DropItemHandlerArgs&) {
    Disable();
}

void MiniMapDropItemEntity::OnDroppedDown(const CoreParams&) {
    Enable();
}

MiniMapPortalEntity::MiniMapPortalEntity(HeroPartyView& party, SceneObject& portal, EncounterRoom& room,
                                         Encounter& encounter)
    : _portal(&portal), _party(&party), _encounterRoom(&room), _encounter(&encounter),
      _worldLevelData(Locator::Resolve<WorldLevelData>()) {
    // The component may sit on a child, even an inactive one. With none found, the entity still
    // has a position, but no signal from the portal activates it.
    auto* interactive = portal.GetComponent<PortalInteractiveObject>();
    if (!interactive)
        interactive = portal.GetComponentInChildren<PortalInteractiveObject>(/*includeInactive=*/true);
    _portalInteractiveObject = interactive;
    if (interactive)
        interactive->PortalActivated.Add(
            Signal<>::Handler::Weakly(this, &MiniMapPortalEntity::ActivatePortal));
    Enable();
    // The room's grid position tells portals of one encounter apart; the separator keeps room 1,
    // 12 distinct from room 11, 2.
    _portalKey = SaveDataService::ComposeString("PL", std::to_string(room.X), "_", std::to_string(room.Y));
    _isActivated = SaveDataService::CheckKey(SaveArea, std::to_string(encounter.Hash()), _portalKey);
    // A restored portal gets its activated look here, since ActivatePortal() returns early for it.
    // PortalActivated is not raised, so icons must read IsActivated() when they start.
    if (_isActivated && interactive) interactive->ActivateObjectVisual();
}

Vector3 MiniMapPortalEntity::Position() const {
    return _portal ? _portal->Position() : Vector3{};
}

// Only the first call does anything. The key is written under the same area, hash and name that
// the constructor checks, and the flag is set before the signal so that handlers see an activated
// portal.
void MiniMapPortalEntity::ActivatePortal() {
    if (_isActivated) return;
    _isActivated = true;
    SaveDataService::CreateKey(SaveArea, std::to_string(_encounter->Hash()), _portalKey);
    PortalActivated();
}

void MiniMapPortalEntity::Teleport() {
    if (!_isActivated) return;
    _party->Teleport(Position(), _encounterRoom.Get(), /*forceCameraPosition=*/false);
    if (const PortalInteractiveObject* portal = GetPortalInteractiveObject())
        AudioSourcePool::Instance().Play(portal->Clip());
    // Without level data the party has still travelled; only the restart of the enemies is left
    // out.
    if (!_worldLevelData) return;
    const CharacterViews living = _worldLevelData->SortLivingEnemies();
    for (auto& [model, view] : living) {
        const auto* mapping = view->View().Get();
        if (!mapping) continue;
        // Inactive children are searched too. An enemy with no view, no component or no state
        // machine is passed over and the loop goes on.
        auto* host = mapping->Root->GetComponentInChildren<FsmComponent>(/*includeInactive=*/true);
        if (host && host->GetFsm()) host->GetFsm()->StartWithEvent("Start");
    }
}

void MiniMapPortalEntity::OnDrop() {
    // The portal's object may be gone before this entity is. The handler is built from the same
    // object and method as in the constructor, which is how Remove finds it.
    if (PortalInteractiveObject* interactive = _portalInteractiveObject.Get())
        interactive->PortalActivated.Remove(
            Signal<>::Handler::Weakly(this, &MiniMapPortalEntity::ActivatePortal));
    PortalActivated.Clear();
    MiniMapEntityBase::OnDrop();
}

// The position is noted at construction, so Position() still has an answer after the scene object
// is destroyed.
MiniMapFixedEntity::MiniMapFixedEntity(SceneObject& place) : _place(&place), _last(place.Position()) {
    Enable();
}

Vector3 MiniMapFixedEntity::Position() const {
    return _place ? _place->Position() : _last;
}

MiniMapAuraEntity::MiniMapAuraEntity(SceneObject& aura, SkillMarkerType auraType)
    : MiniMapFixedEntity(aura), _auraType(auraType) {}

MiniMapDoorEntity::MiniMapDoorEntity(SceneObject& door, InteractiveObjectBase* interactiveObject,
                                     std::function<bool()> isLocked)
    : MiniMapFixedEntity(door), _interactiveObject(interactiveObject), _isLocked(std::move(isLocked)) {}

void MiniMapDoorEntity::OnDrop() {
    // Lets go of whatever the callback captured. IsLocked() answers false from then on, as it does
    // for a door created without a callback.
    _isLocked = nullptr;
    MiniMapFixedEntity::OnDrop();
}

MiniMapTeleport2RoomEntity::MiniMapTeleport2RoomEntity(SceneObject& teleport, TeleportType type)
    : MiniMapFixedEntity(teleport), _type(type) {}

} // namespace Saltwake::World
