/*
 * Drives the ship scene's own objects: hull parts, sea backgrounds, storms, water, warp gates and
 * the garden. Most are independent components that read their settings in Describe and prepare
 * their state in a start-up method. Backgrounds, storms and water then change a little each frame,
 * while the gate and the garden wait for model events. The garden does the most: each relevant
 * event leads to UpdateState, which rebuilds the contents of the pots from the production slots,
 * so the model alone decides what grows.
 */
#include "World/Game.WorldShip/ShipSceneComponents.h"

#include "Base/Errors.h"
#include "Base/Numbers.h"
#include "Base/UnsavedRandom.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Model/BLFrameworkV3/Core/ModelPath.h"
#include "Model/Game.Models/Crafting/RecipeDescription.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Items/ItemRewards.h"
#include "Model/Game.Models/MapPoints/WarpMapPoint.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "Shell/Game/VisualEffects/Materials/MaterialDrivers.h"
#include "Shell/Game/VisualEffects/Materials/MaterialFades.h"
#include "Shell/Game/VisualEffects/Water/WaterControllerComponent.h"
#include "Shell/Game/VisualEffects/Water/WaterReflection.h"
#include "World/Game.World/ViewDescriptions/InventoryItemViewDescription.h"
#include "World/Game.World/Views/RewardPreview.h"

#include <algorithm>

namespace Saltwake::WorldShip {

// ---- Parts of the hull
// -------------------------------------------------------------------------------------

// Each takes the animator of its own object unless the art names another.

void ShipPartComponent::Describe(Fields& fields) {
    fields.Optional("animator", animator);
    fields.Optional("executeInternal", executeInternal);
}

void ShipPartComponent::OnLoaded() {
    // Only an empty reference is filled, and it stays empty if the object has no animator.
    if (!animator) animator = GetSceneObject().GetComponent<Animator>();
}

void BoatMechanismComponent::Describe(Fields& fields) {
    fields.Optional("animator", animator);
    fields.Optional("splashClip", splashClip);
}

void BoatMechanismComponent::OnLoaded() {
    if (!animator) animator = GetSceneObject().GetComponent<Animator>();
}

void ShipWheelRotatorComponent::Describe(Fields& fields) {
    fields.Optional("rotationK", rotationK);
}

void ShipGradeRootComponent::HideAllGrades() {
    for (int grade = 0; grade < 20; ++grade) {
        SceneObject* child = GetSceneObject().Find(std::to_string(grade));
        // The numbering must have no gaps, as the first missing child ends the search; names from
        // "20" on are never reached.
        if (!child) break;
        child->SetActive(false);
    }
}

// Level 2 hides "0", "1", "2" and so on, then shows "2" again. A missing child is a content error,
// raised after the others are already hidden.
SceneObject& ShipGradeRootComponent::ShowGrade(int level) {
    HideAllGrades();
    SceneObject* shown = GetSceneObject().Find(std::to_string(level));
    if (!shown)
        throw ContentError(fmt::format("ShipGradeRootComponent::ShowGrade/{} has no grade {}",
                                       GetSceneObject().Path(), level));
    shown->SetActive(true);
    return *shown;
}

void GardenPotComponent::Describe(Fields& fields) {
    fields.Optional("level", level);
}

// ---- Sea backgrounds
// ---------------------------------------------------------------------------------------

void AlphaBackgroundComponent::Describe(Fields& fields) {
    fields.Optional("time", time);
    fields.Optional("destroyComponentAfter", destroyComponentAfter);
}

// Starts the background invisible and rising. The sprites' own alphas must be stored before
// SetAlpha(0) overwrites them, because later steps multiply those stored values. Inactive children
// are included; sprites added afterwards take no part in the fade.
void AlphaBackgroundComponent::OnCreate() {
    _spriteRenderers.clear();
    _spriteRenderersAlpha.clear();
    _spriteRenderers.reserve(128);
    _spriteRenderersAlpha.reserve(128);
    for (SpriteRenderer* sprite : GetSceneObject().GetComponentsInChildren<SpriteRenderer>(true)) {
        _spriteRenderers.emplace_back(sprite);
        _spriteRenderersAlpha.push_back(sprite->GetColor().a);
    }
    SetAlpha(0);
    _eta = 0;
    _showUp = true;
    _fadeIn = false;
}

// Starts the way down: the factor runs from 1 to 0 over `time`, and the sprites end fully
// transparent. It also stops a rise that is still going on.
void AlphaBackgroundComponent::FadeIn() {
    _eta = 0;
    _showUp = false;
    _fadeIn = true;
}

// With _eta at the full time, a rise still under way ends on the next update, including the
// removal of the component if that is set.
void AlphaBackgroundComponent::ShowImmediately() {
    _eta = time;
    SetAlpha(1);
}

void AlphaBackgroundComponent::OnUpdate() {
    if (!_showUp && !_fadeIn) return;
    _eta += LTime::DeltaTime();
    // A fade of no time is over at once.
    const float f = time > 0 ? _eta / time : 1;
    if (_showUp) {
        if (f >= 1) {
            _showUp = false;
            SetAlpha(1);
            End();
        } else {
            SetAlpha(f);
        }
    } else {
        if (f >= 1) {
            _fadeIn = false;
            SetAlpha(0);
            End();
        } else {
            SetAlpha(1 - f);
        }
    }
}

// Reached at the end of either direction. A background that must fade out later needs this setting
// off, or the component is gone once it has appeared.
void AlphaBackgroundComponent::End() {
    if (destroyComponentAfter) Destroy();
}

// The two lists share their indexes, so a sprite that has been destroyed is skipped and not
// removed.
void AlphaBackgroundComponent::SetAlpha(float factor) {
    for (size_t i = 0; i < _spriteRenderers.size(); ++i) {
        SpriteRenderer* sprite = _spriteRenderers[i].Get();
        if (!sprite) continue;
        Color color = sprite->GetColor();
        color.a = _spriteRenderersAlpha[i] * factor;
        sprite->SetColor(color);
    }
}

// ---- Storms
// ------------------------------------------------------------------------------------------------

void StormWatersBlockerComponent::Describe(Fields& fields) {
    fields.Optional("randomTime", randomTime);
}

// Only direct children with a sprite count as lightnings. Each gets its saturation and value set
// to 1 and stays hidden until Strike picks it.
void StormWatersBlockerComponent::OnCreate() {
    _lightnings.clear();
    for (SceneObject* child : GetSceneObject().Children()) {
        auto* sprite = child->GetComponent<SpriteRenderer>();
        if (!sprite) continue;
        auto& hsv = child->GetOrAddComponent<HSVMaterialComponent>();
        hsv.Saturation = 1;
        hsv.SetValue(1);
        hsv.ApplyRuntime();
        child->SetActive(false);
        _lightnings.emplace_back(sprite);
    }
}

// Two clocks work together: _eta measures periods of `randomTime`, and at the end of each a random
// delay within the period is drawn into _time. With `randomTime` 10 and a draw of 4, the draw
// comes at 10 seconds and the strike at about 14. A draw of exactly 0 gives no strike, since only
// a positive delay is counted down.
void StormWatersBlockerComponent::OnUpdate() {
    const float dt = LTime::DeltaTime();
    if (_time > 0) {
        _time -= dt;
        if (_time <= 0) Strike();
    }
    _eta += dt;
    if (_eta >= randomTime) {
        _eta = 0;
        _time = UnsavedRandom::Range(0.f, randomTime);
    }
}

void StormWatersBlockerComponent::Strike() {
    // One flash at a time: a strike that falls due while another is running is dropped, not
    // queued.
    if (_future || _lightnings.empty()) return;
    // The result is used as an index, so the upper bound must be exclusive: three lightnings give
    // 0, 1 or 2.
    const int index = UnsavedRandom::Range(0, static_cast<int>(_lightnings.size()));
    SpriteRenderer* lightning = _lightnings[index].Get();
    if (!lightning) return;
    SceneObject& object = lightning->GetSceneObject();
    object.SetActive(true);
    _future = New<MaterialInstanceAlphaCompositeFuture>(&object, 1.f, 0.f, 1.f);
    // Both captures are weak because the flash may end after the lightning or the storm has gone.
    // Clearing _future is what allows the next strike. The listener is added before Run so that no
    // completion is missed.
    _future->AddListener(FutureCompletionState::Done, [self = Weak<StormWatersBlockerComponent>(this),
                                                       target = Weak<SceneObject>(&object)](IFuture&) {
        if (SceneObject* shown = target.Get()) shown->SetActive(false);
        if (StormWatersBlockerComponent* storm = self.Get()) storm->_future = nullptr;
    });
    _future->Run();
}

void StormWatersBlockerComponent::OnDestroy() {
    // The field is emptied first, while the local reference keeps the future alive until Cancel
    // returns.
    if (const Ref<IFuture> future = std::exchange(_future, nullptr)) future->Cancel();
}

// ---- Water
// -------------------------------------------------------------------------------------------------

void WaterSpeedToWindComponent::Describe(Fields& fields) {
    fields.Optional("turbulenceStrengthMult", turbulenceStrengthMult);
    fields.Optional("windStrengthMult", windStrengthMult);
}

// The strengths set in the art are kept as a base. OnLateUpdate overwrites the live values, and
// working from those would make them grow frame after frame.
void WaterSpeedToWindComponent::OnCreate() {
    _reflection = GetSceneObject().GetComponent<WaterReflection>();
    if (SceneObject* parent = GetSceneObject().Parent())
        _waterController = parent->GetComponent<WaterControllerComponent>();
    if (WaterReflection* reflection = _reflection.Get()) {
        _initTurbulenceStrength = reflection->TurbulencesStrength;
        _initWindStrength = reflection->WindStrength;
    }
}

void WaterSpeedToWindComponent::OnLateUpdate() {
    WaterReflection* reflection = _reflection.Get();
    WaterControllerComponent* water = _waterController.Get();
    if (!reflection || !water) return;
    // Keeps a strength between 0 and its maximum. With a base of 0.2, a multiplier of 0.1, speed 4
    // and WeatherMult 1.5 the result is 1.5 * (0.2 + 0.4) = 0.9, which a maximum of 0.8 cuts to
    // 0.8.
    const auto bound = [](float value, float max) { return value < 0 ? 0.f : std::min(value, max); };
    reflection->TurbulencesStrength =
        bound(water->WeatherMult * (_initTurbulenceStrength + turbulenceStrengthMult * water->WaterSpeed),
              water->TurbulencesStrengthMax);
    reflection->WindStrength =
        bound(water->WeatherMult * (_initWindStrength + water->WaterSpeed * windStrengthMult),
              water->WindStrengthMax);
}

// ---- Warp gates
// --------------------------------------------------------------------------------------------

void ActivatePortalComponent::Describe(Fields& fields) {
    fields.Optional("portalLight", portalLight);
    fields.Optional("portalOn1", portalOn1);
    fields.Optional("portalOn2", portalOn2);
}

// Initialize reads the voyage from the global context, so it has to wait until the sections are
// initialized.
bool ActivatePortalComponent::InitializationCheck() {
    return ActiveSections::AreAllInitialized();
}

void ActivatePortalComponent::Initialize() {
    Traveling& traveling = GlobalState::Context()->GetChild<Traveling>(BlEntityId::Traveling);
    auto* warp = As<WarpMapPoint>(traveling.FindMapPoint());
    // At a point that is not a warp gate the parts stay as the scene has them and nothing is
    // attached.
    if (!warp) return;
    _warpPoint = warp;
    SwitchPortal(false);
    // A gate that is already activated needs no subscription; otherwise the event is awaited with
    // the parts switched off.
    if (warp->IsActivated()) SwitchPortal(true);
    else _activated = warp->Attach(warp->Categories().Activated, this, &ActivatePortalComponent::OnActivated);
}

void ActivatePortalComponent::SwitchPortal(bool on) {
    for (const Weak<SceneObject>& part : {portalLight, portalOn1, portalOn2})
        if (SceneObject* object = part.Get()) object->SetActive(on);
}

// Detaching keeps the map point from calling a destroyed component; the emptied binder makes a
// second call harmless.
void ActivatePortalComponent::OnComponentDestroy() {
    if (_activated) std::exchange(_activated, std::nullopt)->Detach();
    _warpPoint = nullptr;
}

// ---- The garden
// --------------------------------------------------------------------------------------------

void GardenComponent::PlantData::Describe(Fields& fields) {
    fields.Required("plantItemkey", plantItemkey);
    fields.Required("template", template_);
}

void GardenComponent::Describe(Fields& fields) {
    // Optional when loading, yet UpdateState throws if a finished product has no entry here.
    fields.Optional("plants", plants);
    fields.Required("sprout", sprout);
}

// The icon and the pots are looked up before the closing UpdateState, which uses both to show the
// garden as it stands now. The events then keep it current.
void GardenComponent::Initialize() {
    _atlas = AssetManager::GetAsset<SpriteAtlas>(UIAtlas);
    IContext& context = *GlobalState::Context();
    _shipBuilding = &context.GetChild<ShipBuildingCollection>(BlEntityId::ShipBuilding).Item(GardenKey);
    ShipBuildingCategories& categories = _shipBuilding->Categories();
    _binders.push_back(_shipBuilding->Attach(categories.Upgraded, this, &GardenComponent::OnUpgraded));
    _binders.push_back(_shipBuilding->Attach(categories.Slots.GotItems, this, &GardenComponent::OnSlotEvent));
    _binders.push_back(
        _shipBuilding->Attach(categories.Slots.Cancelled, this, &GardenComponent::OnSlotEvent));
    _binders.push_back(
        _shipBuilding->Attach(categories.Slots.ItemIsReady, this, &GardenComponent::OnSlotEvent));
    _binders.push_back(
        _shipBuilding->Attach(categories.Slots.TaskAdded, this, &GardenComponent::OnSlotEvent));
    // This is the sign on the sprout original itself, not on a copy: UpdateState changes it there,
    // and the copies made afterwards carry the sprite.
    if (SceneObject* sproutObject = sprout.Get())
        if (SceneObject* icon = sproutObject->Find("Sign/Icon")) _icon = icon->GetComponent<SpriteRenderer>();
    CollectPots();
    UpdateState();
}

void GardenComponent::OnComponentDestroy() {
    for (const EventBinder& binder : _binders) binder.Detach();
    _binders.clear();
}

// The event's path tells which building it concerns; events of any other building are ignored.
void GardenComponent::OnSlotEvent(const CoreParams& params) {
    const Ref<ShipBuilding> building = params.ModelPath.Get<ShipBuilding>();
    if (building && building->Key() == GardenKey) UpdateState();
}

// Inactive pots are collected too, so those hidden at the moment are found as well.
void GardenComponent::CollectPots() {
    pots.clear();
    for (GardenPotComponent* pot : GetSceneObject().GetComponentsInChildren<GardenPotComponent>(true))
        pots.emplace_back(pot);
}

std::vector<GardenPotComponent*> GardenComponent::PotsOf(int level) const {
    std::vector<GardenPotComponent*> found;
    for (const Weak<GardenPotComponent>& pot : pots)
        if (GardenPotComponent* live = pot.Get(); live && live->level == level) found.push_back(live);
    return found;
}

namespace {

/// The item whose units the slot's recipe makes, worked out without giving anything.
ItemInstanceCollection* ProducedItem(ProductionSlot& slot) {
    RecipeDescription* recipe = slot.GetRecipeDescription();
    if (!recipe || !recipe->Reward) return nullptr;
    const Ref<IRewardResult> result = RewardPreview::Calculate(*recipe->Reward);
    auto* units = As<ItemUnitsRewardResult>(result.Get());
    return units ? units->Collection.Get() : nullptr;
}

// The old children go first, so repeated updates do not stack plants in one pot. The copy is
// activated explicitly, which lets the original stay hidden in the scene.
void Refill(GardenPotComponent& pot, SceneObject& original) {
    pot.GetSceneObject().DestroyChildren();
    const Ref<SceneObject> copy = Instantiate(original, &pot.GetSceneObject());
    copy->SetLocalPosition({0, 0, 0});
    copy->SetActive(true);
}

} // namespace

// Goes through the slots and brings the pots of each open one in line with it: sprouts while
// producing, the finished plant when there is an amount but no production, nothing when the amount
// is 0. It rebuilds from scratch, so it may be called at any time after Initialize. Pots of closed
// slots are not touched.
void GardenComponent::UpdateState() {
    if (!_shipBuilding) return;
    for (ProductionSlot& slot : _shipBuilding->Slots().GetSortedCollection()) {
        if (!slot.IsOpen()) continue;
        // Slot keys count from 0 and pot levels from 1, so slot "2" fills the pots of level 3. The
        // key must therefore be a number.
        const std::vector<GardenPotComponent*> slotPots = PotsOf(Numbers::ParseInt(slot.Key()) + 1);
        if (slot.GetAmount() > 0 && slot.InProduction()) {
            SceneObject* sproutObject = sprout.Get();
            if (!sproutObject) continue;
            // The icon must be set before the Refill calls below, as it changes the original they
            // copy. Slots are handled one after another, so each slot's sprouts show its own
            // product.
            if (ItemInstanceCollection* item = ProducedItem(slot); item && _atlas) {
                if (SpriteRenderer* icon = _icon.Get()) {
                    const auto& view = ViewBag::Get<InventoryItemViewDescription>(item->Description());
                    icon->SetSprite(_atlas->Find(view.Icon));
                }
            }
            for (GardenPotComponent* pot : slotPots) Refill(*pot, *sproutObject);
        } else if (slot.GetAmount() > 0) {
            ItemInstanceCollection* item = ProducedItem(slot);
            const PlantData* plant = nullptr;
            for (const PlantData& candidate : plants)
                if (item && candidate.plantItemkey == item->Key()) {
                    plant = &candidate;
                    break;
                }
            // A ready product without a plant is a content error; the exception also leaves the
            // remaining slots as they were.
            if (!plant || !plant->template_)
                throw ContentError(fmt::format("GardenComponent::UpdateState/{} has no plant of \"{}\"",
                                               GetSceneObject().Path(), item ? item->Key() : ""));
            for (GardenPotComponent* pot : slotPots) {
                pot->GetSceneObject().DestroyChildren();
                const Ref<SceneObject> copy = plant->template_->Instantiate(&pot->GetSceneObject());
                copy->SetLocalPosition({0, 0, 0});
                copy->SetActive(true);
            }
        } else {
            // Only pots visible in the hierarchy are emptied; a hidden one keeps its contents
            // until an update finds it visible and its slot still empty.
            for (GardenPotComponent* pot : slotPots)
                if (pot->GetSceneObject().IsActiveInHierarchy()) pot->GetSceneObject().DestroyChildren();
        }
    }
}

} // namespace Saltwake::WorldShip
