/*
 * Shows one dropped item in the level and moves it until the model picks it up. The constructor
 * builds the object from a prefab, subscribes to the item and the encounter, and either throws the
 * loot or sends it flying to the hero. From then on PostPhysicUpdate drives it after each physics
 * step: it lies or floats, starts homing when the hero is near, and asks the item to be picked up
 * on arrival. The item's events answer back, OnPickUp hiding the view and OnDropDown throwing it
 * out again, so one view can serve several rounds.
 */
#include "World/Game.World/Drops/DropItemView.h"

#include "Base/UnsavedRandom.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Time.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Items/DropItem.h"
#include "Model/Game.Models/Locations/CurrentLocation.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Audio/AudioComponents.h"
#include "Shell/Game/Common/GameLayers.h"
#include "Shell/Game/Components/DroppablePullerComponent.h"
#include "Shell/Game/Components/SceneComponents.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Projectiles/Sfx.h"
#include "World/Game.World/ViewDescriptions/DropItemViewDescription.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {
namespace {

/// The smoothing time and the top speed of the flight to the hero.
constexpr float HomingSmoothTime = 0.04f;
constexpr float HomingMaxSpeed = 22.5f;

// Takes the asset from the manager when it is loaded there and loads it directly otherwise, so a
// drop works without a preload.
template <class T>
Ref<T> Load(std::string_view address) {
    if (AssetManager::IsAssetLoaded(address)) return AssetManager::GetAsset<T>(address);
    return Assets::Load<T>(address);
}

} // namespace

DropItemView::DropItemView(DropItem& item, Vector3 position, bool pickUpImmediately)
    : _item(&item), _view(&ViewBag::Get<DropItemViewDescription>(item.Description())),
      _worldLevelData(Locator::Resolve<WorldLevelData>()) {
    IContext& context = item.GetContext();
    _currentEncounter = &context.GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter);
    _currentLocation = &context.GetChild<CurrentLocation>(BlEntityId::CurrentLocation);
    _party = &context.GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);

    BLFrameworkExtensions::Bind(item.Attach(item.Categories().PickedUp, this, &DropItemView::OnPickUp), this);
    BLFrameworkExtensions::Bind(item.Attach(item.Categories().DroppedDown, this, &DropItemView::OnDropDown),
                                this);
    BLFrameworkExtensions::Bind(
        _currentEncounter->Attach(_currentEncounter->Categories().RanAway, this, &DropItemView::OnRunAway),
        this);

    _go = Load<Template>(Prefab)->Instantiate(position);
    // Unloading the level takes the view along, should its owner not have dropped it first.
    DroppableObjectExtensions::AttachDroppable(*_go, this);
    // The prefab has a child for each grade, named by its number: grade 2 activates the child "2".
    // A missing child throws, as does a missing icon sprite, while "Hit", "Sparks" and "Icon"
    // themselves are optional.
    const std::string gradeName = std::to_string(_view->Grade);
    SceneObject* grade = _go->Find(gradeName);
    if (!grade)
        throw KeyNotFoundError(fmt::format("DropItemView/{0} has no grade \"{1}\"", Prefab, gradeName));
    grade->SetActive(true);
    if (SceneObject* hit = grade->Find("Hit")) {
        _hit = hit;
        hit->SetActive(false);
        // Paused so that the countdown to destruction does not begin until OnPickUp shows the
        // effect.
        hit->GetOrAddComponent<DelayedDestroyComponent>().SetPaused(true);
    }
    if (SceneObject* sparks = grade->Find("Sparks")) {
        _sparks = sparks->GetComponent<ParticleEmitter>();
        sparks->SetActive(false);
    }
    if (SceneObject* icon = grade->Find("Icon")) {
        auto& renderer = icon->GetOrAddComponent<SpriteRenderer>();
        const Ref<Sprite> sprite = Load<SpriteAtlas>(UIAtlas)->Find(_view->Icon);
        if (!sprite)
            throw KeyNotFoundError(
                fmt::format("DropItemView/{0} has no sprite \"{1}\"", UIAtlas, _view->Icon));
        // The section keeps the icons' pages ready (`DropIconPages`); one that was let go of all the same is
        // decoded by a worker rather than in the frame that shows it.
        sprite->GetTexture().Prefetch();
        renderer.SetSprite(sprite);
        renderer.SetSortingLayer(SortingLayer::Character);
        renderer.SetSortingOrder(0);
        const Vector3 local = icon->LocalPosition();
        icon->SetLocalPosition({local.x, local.y + _view->Offset, local.z});
    }

    Setup(*_go, position, /*physicLoop=*/true);

    if (pickUpImmediately) {
        // In flight PostPhysicUpdate places the object itself, so physics and gravity are switched
        // off to keep them from pulling against it.
        _moveToPlayer = true;
        _inWater = false;
        _angle = 0;
        IsOnGround = false;
        DisablePhysics = DisableGravity = true;
        Velocity = {0, 0};
    } else {
        // The loot is thrown to the side the hero faces, and to the right when there is no hero.
        const CharacterView* hero = Hero();
        const bool facesLeft =
            hero && hero->View() && hero->View()->GetDirection() == HorizontalDirection::Left;
        if (facesLeft) Throw(-5, -2);
        else Throw(1, 4);
    }
    GravityScale = 10;
    ElasticityX = 0.6f;
    ElasticityY = 0.1f;

    // An item that is already picked up still gets its view, hidden and not playing, so that
    // OnDropDown can bring it out later.
    if (item.Picked()) _go->SetActive(false);
    else Play();
}

void DropItemView::Throw(int minX, int maxX) {
    _yVelocity = UnsavedRandom::Range(4, 8);
    _xVelocity = UnsavedRandom::Range(minX, maxX + 1);
    Velocity = {static_cast<float>(_xVelocity), static_cast<float>(_yVelocity)};
}

Vector3 DropItemView::Position() const {
    return _go->Position();
}

// Also null while the hero has no view, which lets callers use View() without checking it.
const CharacterView* DropItemView::Hero() const {
    const CharacterView* hero = _worldLevelData ? _worldLevelData->Hero() : nullptr;
    return hero && hero->View() ? hero : nullptr;
}

// An encounter the party ran away from no longer counts, but a current location is enough by
// itself. Lock and a party with nobody alive rule out a pick-up in either case.
bool DropItemView::IsValid() const {
    const bool inPlace =
        (_currentEncounter->Current() && !_currentEncounter->RanAway()) || _currentLocation->Current();
    return inPlace && _party->CheckIsAnybodyAlive() && !Lock;
}

void DropItemView::PostPhysicUpdate(float dt) {
    // The sparks wait for the first landing.
    if (IsOnGround && _sparks && !_sparks->GetSceneObject().IsActive())
        _sparks->GetSceneObject().SetActive(true);

    const CharacterView* hero = Hero();
    if (hero) {
        const Vector3 target = hero->View()->GetTargetPosition();
        if (_moveToPlayer) {
            const Vector3 position = _go->Position();
            Vector2 velocity(0, 0);
            const Vector2 next = Math::SmoothDamp(Vector2(position), Vector2(target), velocity,
                                                  HomingSmoothTime, HomingMaxSpeed, Time::DeltaTime());
            // Despite its name this is the phase of the wobble, advancing by 4 radians a second.
            // The wobble runs at right angles to the flight and strays at most 0.05 units: flying
            // along (1, 0), it sways along (0, -1).
            _amplitude += dt * 4;
            const Vector2 towards = Math::Normalized(Vector2(target) - Vector2(position));
            const Vector2 across(towards.y, -towards.x);
            const Vector2 wobble = across * (std::sin(_amplitude) * 0.05f);
            SetPosition({next + wobble, position.z});
            const float distance = glm::distance(Vector2(_go->Position()), Vector2(target));
            // On arrival, within half a unit, the item is picked up if that is still allowed;
            // otherwise the view is dropped and the item stays unpicked.
            if (distance < 0.5f || distance > MinDistanceToPickUp) {
                if (IsValid()) _item->PickUp();
                else Drop();
            }
            return;
        }
    }
    if (!_moveToPlayer) {
        if (_inWater) {
            _angle += dt * 3;
            const float x = _go->Position().x;
            // Bobs around 0.35 below the surface by a fifth of the collider's half height. With a
            // water level of 2 and a half height of 0.5, y swings between 1.55 and 1.75.
            const float y = std::sin(_angle) * ColliderBounds().Extents().y / 5 + _waterLevel - 0.35f;
            SetPosition({x, y, 0});
        } else {
            // A short ray down finds the water. Its fall is stopped and gravity turned off, and
            // from the next step on the branch above sets the height from the top of the water's
            // bounds.
            const std::span<RayHit> water =
                RayCast({0, -1}, 0.1f, LayerUtil::GetLayerMask(GameLayers::Water));
            if (!water.empty()) {
                Velocity.y = 0;
                DisableGravity = true;
                ForceFriction = true;
                _inWater = true;
                _waterLevel = water.front().Collider->WorldBounds().max.y;
            }
        }
        // Homing starts only from the ground or the water, so loot is seen to land before it flies
        // off, even when the hero stands right beside it.
        if (hero && IsValid() && (_inWater || IsOnGround) &&
            glm::distance(Vector2(_go->Position()), Vector2(hero->View()->GetTargetPosition())) <
                HomingDistance) {
            _moveToPlayer = true;
            DisablePhysics = true;
        }
    }
    if (Alive() && _currentLocation->Current() && _go->Position().y < -50) {
        // Loot that falls below -50 in a location is not lost: its view goes, and the item is
        // picked up directly. Validity is read before Drop() so that the decision does not depend
        // on the state of a dropped view.
        const bool valid = IsValid();
        Drop();
        if (valid) _item->PickUp();
    }
}

void DropItemView::OnPickUp(const CoreParams&, const DropItemHandlerArgs&) {
    if (const auto* audio = _go->GetComponent<ParentAudioComponent>())
        Sfx::PlayAt(audio->Clip, _go->Position());
    _go->SetActive(false);
    // The effect is detached from the hidden object, or it would stay hidden with it, and moved to
    // the hero. Taking it out of _hit means it plays once; a later pick-up of the same view has
    // none.
    if (const Weak<SceneObject> hit = std::exchange(_hit, nullptr)) {
        hit->SetParent(nullptr);
        if (const CharacterView* hero = Hero()) hit->SetPosition(hero->View()->GetTargetPosition());
        hit->SetActive(true);
        hit->GetOrAddComponent<DelayedDestroyComponent>().SetPaused(false);
        for (ParticleEmitter* system : hit->GetComponentsInChildren<ParticleEmitter>(true)) system->Play();
    }
    Pause();
}

void DropItemView::OnDropDown(const CoreParams&) {
    // Put back, the item comes out where the hero is, and may be thrown to either side. The flight
    // and floating flags must be cleared before Play(), or it would go on homing or bobbing
    // instead of falling.
    if (const CharacterView* hero = Hero()) SetPosition(hero->View()->GetTargetPosition());
    Throw(-5, 4);
    _moveToPlayer = false;
    _inWater = false;
    _angle = 0;
    IsOnGround = false;
    DisablePhysics = DisableGravity = false;
    _go->SetActive(true);
    Play();
}

void DropItemView::OnRunAway(const CoreParams&, const CurrentEncounterHandlerArgs&) {
    // Nothing in this class clears the lock. Loot already in flight still reaches the hero, but is
    // then dropped without a pick-up.
    Lock = true;
}

void DropItemView::OnDrop() {
    // When the level's unloading brought the drop about, the object may already be on its way out
    // and must not be destroyed again.
    if (!_go->IsDoomed()) _go->Destroy();
    PhysicalObject::OnDrop();
}

} // namespace Saltwake::World
