/*
 * Draws the map icons: each one holds an entity, follows its Enabled and Disabled signals, and
 * copies its position when UpdatePosition() is called. The base class hides the optional ring and
 * button during initialization, then the derived class picks a sprite and turns back on what its
 * kind of icon needs. UIAtlas and IsFull are plain fields that initialization reads, so they must
 * be set before it runs. Visibility has two layers: the scene object follows the entity's active
 * flag, while for ordinary enemies the image is also switched by distance from the hero.
 */
#include "World/Game.World/UI/MiniMap/MiniMapEntityUI.h"

#include "Base/Errors.h"
#include "Engine/Scene/Fields.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/UI/MiniMap/MiniMapEntities.h"
#include "World/Game.World/UI/Shared/SharedIcons.h"
#include "World/Game.World/ViewDescriptions/CharacterViewDescription.h"

namespace Saltwake::World {

// Only the image must be present in a template. The other three may be missing, which is why each
// use of them checks for null.
void MiniMapEntityUIView::Describe(Fields& fields) {
    fields.Required("Image", Image);
    fields.Optional("FullImage", FullImage);
    fields.Optional("ImageButton", ImageButton);
    fields.Optional("FullImageAnimation", FullImageAnimation);
}

MiniMapEntityUIBase::MiniMapEntityUIBase(MiniMapEntityBase& entity) : _entity(&entity) {
    entity.Enabled.Add(Signal<>::Handler::Weakly(this, &MiniMapEntityUIBase::OnEntityEnabled));
    entity.Disabled.Add(Signal<>::Handler::Weakly(this, &MiniMapEntityUIBase::OnEntityDisabled));
}

// Derived classes call this first: it turns the ring and the button off, and they turn them on
// again afterwards. In the reverse order their choice would be undone.
void MiniMapEntityUIBase::OnInitialize() {
    UIObject::OnInitialize();
    if (SceneObject* full = View().FullImage.Get()) full->SetActive(false);
    if (Button* button = View().ImageButton.Get()) button->GetSceneObject().SetActive(false);
    // The picture lets the pointer through, so an icon does not take input meant for what lies
    // beneath it.
    View().Image->SetBlocksPointer(false);
}

void MiniMapEntityUIBase::OnDrop() {
    // Each handler is rebuilt from the same object and method as in the constructor, so Remove can
    // match it. The entity can outlive this icon and would otherwise keep the entries.
    _entity->Enabled.Remove(Signal<>::Handler::Weakly(this, &MiniMapEntityUIBase::OnEntityEnabled));
    _entity->Disabled.Remove(Signal<>::Handler::Weakly(this, &MiniMapEntityUIBase::OnEntityDisabled));
    UIObject::OnDrop();
}

void MiniMapEntityUIBase::OnShowFinish() {
    UIObject::OnShowFinish();
    // Shown with its map; an entity that is not active keeps its icon out of sight all the same.
    if (!_entity->Active()) GetSceneObject().SetActive(false);
}

void MiniMapEntityUIBase::OnEntityEnabled() {
    GetSceneObject().SetActive(true);
}

void MiniMapEntityUIBase::OnEntityDisabled() {
    GetSceneObject().SetActive(false);
}

// x and y are taken over unscaled as local coordinates under the icon's parent; z is set to 0, so
// an entity's depth does not move its icon out of the map's plane.
void MiniMapEntityUIBase::UpdatePosition() {
    const Vector3 position = _entity->Position();
    GetSceneObject().SetLocalPosition({position.x, position.y, 0});
}

void MiniMapEntityUIBase::SetSprite(std::string_view name) {
    Engine::Image& image = *View().Image;
    // The sprite goes in before the resize, because the natural size is that of the sprite
    // currently set.
    image.SetSprite(UIAtlas->Find(name));
    image.SetNativeSize();
}

void MiniMapHeroUIEntity::OnInitialize() {
    MiniMapEntityUIBase::OnInitialize();
    if (SceneObject* full = View().FullImage.Get()) full->SetActive(IsFull);
    SelectSprite();
}

void MiniMapHeroUIEntity::SelectSprite() {
    // The inherited constructor accepts any entity, so this cast relies on the creator pairing
    // this icon with a MiniMapHeroEntity. The enemy, aura, door and room teleport icons rely on
    // the same kind of pairing.
    auto& party = static_cast<MiniMapHeroEntity&>(Entity()).PartyView();
    const Hero* hero = party.CurrentParty().CurrentHero();
    // Noted before the null check, so a party without a current hero keeps the last portrait and
    // is not looked up again on every update.
    _shownHero = hero;
    if (!hero) return;
    // Portraits have an atlas of their own, which the world section keeps loaded.
    const std::string& icon = ViewBag::Get<CharacterViewDescription>(hero->Description()).MiniMapIcon;
    View().Image->SetSprite(SharedIcons::Find(*UIAtlas, icon));
}

void MiniMapHeroUIEntity::UpdatePosition() {
    auto& party = static_cast<MiniMapHeroEntity&>(Entity()).PartyView();
    // A change of hero is noticed by comparing pointers at each update, so the portrait is looked
    // up only when the current hero differs from the one shown.
    if (party.CurrentParty().CurrentHero() != _shownHero) SelectSprite();
    MiniMapEntityUIBase::UpdatePosition();
}

MiniMapEnemyUIEntity::MiniMapEnemyUIEntity(MiniMapEntityBase& entity, HeroPartyView& party)
    : MiniMapEntityUIBase(entity), _party(&party) {}

void MiniMapEnemyUIEntity::OnInitialize() {
    MiniMapEntityUIBase::OnInitialize();
    const auto subType = static_cast<MiniMapEnemyEntity&>(Entity()).Enemy().Model().GetCharacterSubType();
    switch (subType) {
    case CharacterSubType::None: SetSprite("Enemy"); break;
    case CharacterSubType::Boss: SetSprite("Boss"); break;
    case CharacterSubType::Elite: SetSprite("EliteEnemy"); break;
    // A new enemy sub type needs a case above, or creating its icon fails here.
    default: throw OutOfRangeError("MiniMapEnemyUIEntity::OnInitialize/Unexpected enemy sub type");
    }
    _isBoss = subType == CharacterSubType::Boss;
}

void MiniMapEnemyUIEntity::OnShowFinish() {
    MiniMapEntityUIBase::OnShowFinish();
    // Places the icon and applies the sight test as soon as it is shown, without waiting for the
    // next update of the map.
    if (Entity().Active()) UpdatePosition();
}

void MiniMapEnemyUIEntity::UpdatePosition() {
    MiniMapEntityUIBase::UpdatePosition();
    // A boss stays drawn at any distance.
    if (_isBoss) return;
    const Vector3 hero = _party->Position();
    const Vector3 enemy = Entity().Position();
    // Sight is a circle about the hero in the plane of the level: depth plays no part.
    const bool near = glm::distance(Vector2{hero.x, hero.y}, Vector2{enemy.x, enemy.y}) < SightDistance;
    // With the hero at 0, 0, an enemy at 8, 8 is about 11.3 away and is drawn; one at 9, 8 is
    // about 12.0 away and is not. Only the image is switched, so the scene object's active state
    // still belongs to the entity's signals.
    View().Image->SetEnabled(near);
}

void MiniMapDropItemUIEntity::OnInitialize() {
    MiniMapEntityUIBase::OnInitialize();
    SetSprite("Drop");
}

void MiniMapDropItemUIEntity::OnShowFinish() {
    MiniMapEntityUIBase::OnShowFinish();
    // The base class only turns inactive entities off; this sets the state both ways, so an active
    // drop is also turned on.
    GetSceneObject().SetActive(Entity().Active());
}

MiniMapPortalUIEntity::MiniMapPortalUIEntity(MiniMapPortalEntity& entity) : MiniMapEntityUIBase(entity) {}

// The cast holds because the constructor takes nothing but a MiniMapPortalEntity.
MiniMapPortalEntity& MiniMapPortalUIEntity::Portal() const {
    return static_cast<MiniMapPortalEntity&>(Entity());
}

void MiniMapPortalUIEntity::OnInitialize() {
    MiniMapEntityUIBase::OnInitialize();
    // A portal restored as activated never raises the signal, so its state is read here; the
    // subscription below covers a later activation.
    SetSprite(Portal().IsActivated() ? "Portal2" : "Portal");
    Portal().PortalActivated.Add(Signal<>::Handler::Weakly(this, &MiniMapPortalUIEntity::OnPortalActivated));
    if (Button* button = View().ImageButton.Get()) {
        // The button works on the full map only; on the other map it stays hidden.
        button->GetSceneObject().SetActive(IsFull);
        OnClick(button, {this, &MiniMapPortalUIEntity::OnIconClick});
    }
}

void MiniMapPortalUIEntity::OnDrop() {
    Portal().PortalActivated.Remove(
        Signal<>::Handler::Weakly(this, &MiniMapPortalUIEntity::OnPortalActivated));
    PortalClicked.Clear();
    MiniMapEntityUIBase::OnDrop();
}

void MiniMapPortalUIEntity::OnPortalActivated() {
    SetSprite("Portal2");
}

void MiniMapPortalUIEntity::OnIconClick() {
    // A click on a portal that is not yet activated is dropped here, so listeners need no check of
    // their own.
    if (Portal().IsActivated()) PortalClicked(*this);
}

void MiniMapPortalUIEntity::AnimatePortal(bool animate) {
    SceneObject* full = View().FullImage.Get();
    ClipPlayer* animation = View().FullImageAnimation.Get();
    if (animate) {
        if (full) full->SetActive(true);
        if (animation) animation->Play();
        return;
    }
    if (full) full->SetActive(false);
    if (animation) {
        // Stopping alone need not restore the look, so the clip is rewound and its first frame
        // applied before the stop. A player without a default clip skips the sampling.
        animation->Rewind();
        if (const std::string_view clip = animation->DefaultClipName(); !clip.empty())
            animation->Sample(clip, 0);
        animation->Stop();
    }
}

void MiniMapPortalUIEntity::Teleport() {
    Portal().Teleport();
}

PortalInteractiveObject* MiniMapPortalUIEntity::GetInteractiveObject() const {
    return Portal().GetPortalInteractiveObject();
}

// Takes the marker as a number and converts it back to the enum. A marker without a sprite of its
// own throws, so a new skill needs a case here.
std::string_view MiniMapAuraUIEntity::SpriteOf(int auraType) {
    switch (static_cast<SkillMarkerType>(auraType)) {
    case SkillMarkerType::SkillAirDash: return "Icon_ad";
    case SkillMarkerType::SkillClimbingWall: return "Icon_wc";
    case SkillMarkerType::SkillDoubleJump: return "Icon_dj";
    case SkillMarkerType::SkillHeroLanding: return "Icon_hl";
    case SkillMarkerType::SkillSoaring: return "Icon_so";
    default: throw OutOfRangeError("MiniMapAuraUIEntity::OnInitialize/Unexpected aura type");
    }
}

void MiniMapAuraUIEntity::OnInitialize() {
    MiniMapEntityUIBase::OnInitialize();
    SetSprite(SpriteOf(static_cast<int>(static_cast<MiniMapAuraEntity&>(Entity()).AuraType())));
}

void MiniMapDoorUIEntity::OnInitialize() {
    MiniMapEntityUIBase::OnInitialize();
    View().Image->SetNativeSize();
    // The lock is asked once, at initialization; this class does not change the sprite if the door
    // is unlocked later.
    SetSprite(static_cast<MiniMapDoorEntity&>(Entity()).IsLocked() ? "DoorClose" : "DoorOpen");
}

void MiniMapExitUIEntity::OnInitialize() {
    MiniMapEntityUIBase::OnInitialize();
    SetSprite("Exit");
}

void MiniMapTeleport2RoomUIEntity::OnInitialize() {
    MiniMapEntityUIBase::OnInitialize();
    switch (static_cast<MiniMapTeleport2RoomEntity&>(Entity()).GetTeleportType()) {
    // Keeps the sprite that the template came with and only fits the size to it.
    case TeleportType::None: View().Image->SetNativeSize(); break;
    case TeleportType::Boss: SetSprite("Portal"); break;
    default: throw OutOfRangeError("MiniMapTeleport2RoomUIEntity::OnInitialize/Unexpected teleport type");
    }
    if (Button* button = View().ImageButton.Get()) button->GetSceneObject().SetActive(IsFull);
}

} // namespace Saltwake::World
