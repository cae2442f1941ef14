/*
 * Draws the garden's production slots into the flower pots on deck. `Initialize` finds the
 * building, subscribes to its events, gathers the pots and draws once; after that the slot events
 * lead back to `UpdateState`, which works out the picture from the model and keeps no record of
 * what was shown before. Pots and slots are matched by number alone, through `PotsOf`.
 */
#include "World/Game.WorldShip/GardenComponents.h"

#include "Base/Errors.h"
#include "Base/Numbers.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Model/BLFrameworkV3/Core/ModelPath.h"
#include "Model/Game.Models/Crafting/RecipeDescription.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Items/ItemRewards.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "Shell/Game/VisualEffects/Materials/MaterialDrivers.h"
#include "Shell/Game/VisualEffects/Materials/MaterialFades.h"
#include "World/Game.World/ViewDescriptions/InventoryItemViewDescription.h"
#include "World/Game.World/Views/RewardPreview.h"
#include <algorithm>

#include <algorithm>

namespace Saltwake::WorldShip {

void GardenPotComponent::Describe(Fields& fields) {
    fields.Optional("level", level);
}

void GardenComponent::PlantData::Describe(Fields& fields) {
    fields.Required("plantItemkey", plantItemkey);
    fields.Required("template", template_);
}

void GardenComponent::Describe(Fields& fields) {
    fields.Optional("plants", plants);
    fields.Required("sprout", sprout);
}

void GardenComponent::Initialize() {
    _atlas = AssetManager::GetAsset<SpriteAtlas>(UIAtlas);
    IContext& context = *GlobalState::Context();
    _shipBuilding = &context.GetChild<ShipBuildingCollection>(BlEntityId::ShipBuilding).Item(GardenKey);
    ShipBuildingCategories& categories = _shipBuilding->Categories();
    // The upgrade handler gathers the pots again without redrawing. The four slot events below
    // share one handler, which does redraw.
    _binders.push_back(_shipBuilding->Attach(categories.Upgraded, this, &GardenComponent::OnUpgraded));
    _binders.push_back(_shipBuilding->Attach(categories.Slots.GotItems, this, &GardenComponent::OnSlotEvent));
    _binders.push_back(
        _shipBuilding->Attach(categories.Slots.Cancelled, this, &GardenComponent::OnSlotEvent));
    _binders.push_back(
        _shipBuilding->Attach(categories.Slots.ItemIsReady, this, &GardenComponent::OnSlotEvent));
    _binders.push_back(
        _shipBuilding->Attach(categories.Slots.TaskAdded, this, &GardenComponent::OnSlotEvent));
    // This is the sign on the sprout original, not on a copy; `UpdateState` changes it there
    // before copying.
    if (SceneObject* sproutObject = sprout.Get())
        if (SceneObject* icon = sproutObject->Find("Sign/Icon")) _icon = icon->GetComponent<SpriteRenderer>();
    // Must come before `UpdateState`, which can draw only into pots already gathered.
    CollectPots();
    UpdateState();
}

void GardenComponent::OnComponentDestroy() {
    // The handlers are bound to this component, so they have to be detached before it is gone.
    for (const EventBinder& binder : _binders) binder.Detach();
    _binders.clear();
}

void GardenComponent::OnSlotEvent(const CoreParams& params) {
    const Ref<ShipBuilding> building = params.ModelPath.Get<ShipBuilding>();
    // A path that leads to no building, or to one other than the garden, is ignored.
    if (building && building->Key() == GardenKey) UpdateState();
}

void GardenComponent::CollectPots() {
    pots.clear();
    for (GardenPotComponent* pot : GetSceneObject().GetComponentsInChildren<GardenPotComponent>(true))
        pots.emplace_back(pot);
}

std::vector<GardenPotComponent*> GardenComponent::PotsOf(int level) const {
    std::vector<GardenPotComponent*> found;
    // Pots are held weakly, and destroyed ones are skipped. Several pots may share a level, and
    // then they all show the same slot.
    for (const Weak<GardenPotComponent>& pot : pots)
        if (GardenPotComponent* live = pot.Get(); live && live->level == level) found.push_back(live);
    return found;
}

namespace {

/// The item whose units the slot's recipe makes, worked out without giving anything.
ItemInstanceCollection* ProducedItem(ProductionSlot& slot) {
    // Null when the slot has no recipe, the recipe has no reward, or the reward is something other
    // than item units. Callers have to handle each of these.
    RecipeDescription* recipe = slot.GetRecipeDescription();
    if (!recipe || !recipe->Reward) return nullptr;
    const Ref<IRewardResult> result = RewardPreview::Calculate(*recipe->Reward);
    auto* units = As<ItemUnitsRewardResult>(result.Get());
    return units ? units->Collection.Get() : nullptr;
}

void Refill(GardenPotComponent& pot, SceneObject& original) {
    // Old contents go first, so repeated redraws do not pile up plants in one pot.
    pot.GetSceneObject().DestroyChildren();
    const Ref<SceneObject> copy = Instantiate(original, &pot.GetSceneObject());
    copy->SetLocalPosition({0, 0, 0});
    // The copy is switched on explicitly, so the original may stay hidden in the scene.
    copy->SetActive(true);
}

} // namespace

void GardenComponent::UpdateState() {
    // The method is public and may be called before `Initialize` has found the building.
    if (!_shipBuilding) return;
    for (ProductionSlot& slot : _shipBuilding->Slots().GetSortedCollection()) {
        // The pots of a closed slot are left exactly as they are.
        if (!slot.IsOpen()) continue;
        // Slot keys are numbers counted from 0 while pot levels count from 1: slot "0" fills the
        // pots of level 1, slot "2" those of level 3.
        const std::vector<GardenPotComponent*> slotPots = PotsOf(Numbers::ParseInt(slot.Key()) + 1);
        // Goods still in production show as sprouts, goods no longer in production as grown
        // plants, and an amount of zero as empty pots.
        if (slot.GetAmount() > 0 && slot.InProduction()) {
            SceneObject* sproutObject = sprout.Get();
            if (!sproutObject) continue;
            // The icon is set on the shared original just before `Refill` copies it, so the order
            // matters: the next growing slot overwrites the original, while the copies made here
            // keep their own sign. If the item or the atlas is lacking, the sprout is planted all
            // the same.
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
            // The first entry with a matching key wins, so a later duplicate in `plants` has no
            // effect.
            for (const PlantData& candidate : plants)
                if (item && candidate.plantItemkey == item->Key()) {
                    plant = &candidate;
                    break;
                }
            // A finished item needs a plant with a template in the scene's data. The error is
            // thrown before this slot's pots are emptied, and it also ends the drawing of the
            // slots after it.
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
            // Pots hidden in the hierarchy keep their children; only those in view are emptied.
            for (GardenPotComponent* pot : slotPots)
                if (pot->GetSceneObject().IsActiveInHierarchy()) pot->GetSceneObject().DestroyChildren();
        }
    }
}

} // namespace Saltwake::WorldShip
