/*
 * Shows the player's gains as a short list of HUD rows. Inventory, drop and quest events are
 * turned into gains, which wait in queues by rarity; equal gains still waiting are added together.
 * Each tick may move one gain, rarest first, from the queues into a row, as long as there is room
 * and the delay has passed. A row plays its animation once and closes itself, and its drop takes
 * it off the list. While suspended, the list shows nothing new and accepts only forced gains.
 */
#include "World/Game.World/UI/Hud/ResourcesUI.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "Model/BLFrameworkV3/Essentials/RewardResult.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Factions/Faction.h"
#include "Model/Game.Models/Factions/FactionRules.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/DropItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Items/ItemRewards.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/EncounterMapPoint.h"
#include "Model/Game.Models/MapPoints/LocationMapPoint.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Resources/ResourceRules.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/Futures/IFuture.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Runtime/ZelmoFrameworkV2/Loops/LoopTime.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Futures/WaitFutures.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/SimpleResourceViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Hud/HudLinks.h"
#include "World/Game.World/ViewDescriptions/FactionViewDescription.h"
#include "World/Game.World/ViewDescriptions/InventoryItemViewDescription.h"
#include "World/Game.World/ViewDescriptions/RecipeItemViewDescription.h"
#include "World/Game.World/Views/RewardPreview.h"

namespace Saltwake::World {

void ResourcesUIView::Describe(Fields& fields) {
    fields.Required("ResourcesContainer", ResourcesContainer);
    fields.Optional("MaxRowsCount", MaxRowsCount);
    fields.Optional("ShowDelay", ShowDelay);
}

void RewardHudUIView::Describe(Fields& fields) {
    fields.Required("Icon", Icon);
    fields.Required("Name", Name);
    fields.Required("Amount", Amount);
    fields.Required("Animation", Animation);
}

namespace {

ItemDescriptionBase& DescriptionOf(const ItemUnitsRewardResult& result) {
    return result.Collection->Description();
}

/// A composite stands for its first part, which is expected to put items into the inventory.
const InventoryAddItemRewardResult* FirstAddition(const CompositeRewardResult& composite) {
    if (composite.Results().empty()) return nullptr;
    // Null also when the first part is some other kind of result; later parts are not searched.
    return As<InventoryAddItemRewardResult>(composite.Results().front().Get());
}

} // namespace

// Under manual control OnInitialize subscribes to none of the player's events, so gains arrive
// only through direct calls, and AddRewardResult does not apply its location filter.
ResourcesUI::ResourcesUI(bool isManualControl) : _isManualControl(isManualControl) {}

void ResourcesUI::OnInitialize() {
    UIObject::OnInitialize();
    // OnTick counts these same children against MaxRowsCount, so anything left here would take the
    // place of a row.
    for (SceneObject* child : RectTransform().GetSceneObject().Children()) child->Destroy();

    Player& player = GlobalState::GetPlayer();
    _currentMapPoint = &player.GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint);
    if (!_isManualControl) {
        auto& inventory = player.GetChild<Inventory>(BlEntityId::Inventory);
        Observe(inventory, inventory.Categories().PutItem, &ResourcesUI::OnPutItem);
        auto& drops = player.GetChild<ItemCollection>(BlEntityId::Drop);
        Observe(drops, drops.Categories().PickedUp, &ResourcesUI::OnPickUp);
        Observe(*_currentMapPoint, _currentMapPoint->Categories().PreEntered,
                &ResourcesUI::OnMapPointPreEnter);
        GEvent::Attach(HudLinks::DialogStart(), {this, &ResourcesUI::OnDialogStart}, this);
        GEvent::Attach(HudLinks::DialogFinish(), {this, &ResourcesUI::OnDialogFinish}, this);
        auto& triggers = player.GetChild<TriggerCollection>(BlEntityId::Triggers);
        Observe(triggers, triggers.Categories().Completed, &ResourcesUI::OnQuestCompleted);
    }
    _atlas = Assets::Load<SpriteAtlas>(Atlas);
    LoopOn(Loops::Update, {this, &ResourcesUI::OnTick});
    Play();
}

void ResourcesUI::OnPutItem(const InventoryHandlerArgs& args) {
    // In an encounter the pick-up reports the same items.
    if (As<EncounterMapPoint>(_currentMapPoint->Current())) return;
    // Queued by description and without a result object, so that repeated gains of one item can
    // merge in AddItems.
    ItemDescriptionBase& description = Deref(args.NewItem).Description();
    AddItems(nullptr, &description, args.Amount, description.Rarity, false);
}

void ResourcesUI::OnPickUp(const CoreParams& params) {
    const DropItem& drop = params.ModelPath.GetSelf<DropItem>();
    const DropItemDescription& description = drop.Description();
    // Not forced, so a pick-up made while the list is suspended leaves no notice.
    if (description.Reward) AddReward(*description.Reward, false, &description);
}

void ResourcesUI::OnQuestCompleted(const CoreParams& params) {
    // Quest rewards are reported only if the quest completes during a dialog. They are forced into
    // the queue, because the list may be suspended at that time, and they wait there until Resume.
    if (!_inDialog) return;
    const Trigger& trigger = params.ModelPath.GetSelf<Trigger>();
    if (trigger.Description().SuccessReward) AddReward(*trigger.Description().SuccessReward, true, nullptr);
}

// Splits the reward into its leaves so that each kind gets its own row, then queues the previewed
// result of each.
void ResourcesUI::AddReward(IReward& reward, bool forceAdd, const DropItemDescription*) {
    for (const Ref<IReward>& leaf : RewardUtil::Decompose(reward)) {
        // Only for the row: the preview leaves the player and the saved random streams as they were.
        const Ref<IRewardResult> result = RewardPreview::Calculate(*leaf);
        AddRewardResult(result.Get(), forceAdd);
    }
}

void ResourcesUI::AddRewardResult(IRewardResult* result, bool forceAdd) {
    if (!result) return;
    // In a location the inventory's own report shows these items.
    if (!_isManualControl && As<LocationMapPoint>(_currentMapPoint->Current()) &&
        As<InventoryAddItemRewardResult>(result))
        return;

    // From here on the kind of result decides the key, the amount and the rarity. Items are passed
    // on by description, the other kinds by the result object itself.
    if (const auto* composite = As<CompositeRewardResult>(result)) {
        const InventoryAddItemRewardResult* first = FirstAddition(*composite);
        if (!first) return;
        ItemDescriptionBase& description = DescriptionOf(*first);
        return AddItems(nullptr, &description, first->Amount, description.Rarity, forceAdd);
    }
    if (const auto* addition = As<InventoryAddItemRewardResult>(result)) {
        ItemDescriptionBase& description = DescriptionOf(*addition);
        return AddItems(nullptr, &description, addition->Amount, description.Rarity, forceAdd);
    }
    if (const auto* reputation = As<FactionReputationRewardResult>(result)) {
        const int rarity = ViewBag::Get<FactionViewDescription>(reputation->Faction->Description()).Rarity;
        return AddItems(result, nullptr, reputation->Reputation, rarity, forceAdd);
    }
    if (const auto* resource = As<SimpleResourceRewardResult>(result)) {
        const int rarity =
            ViewBag::Get<SimpleResourceViewDescription>(resource->Resource->Description()).Rarity;
        return AddItems(result, nullptr, resource->Amount, rarity, forceAdd);
    }
    // A recipe result is counted as one, so its row reads "x1".
    if (const auto* recipe = As<RecipeItemRewardResult>(result))
        return AddItems(result, nullptr, 1, recipe->Collection->Description().Rarity, forceAdd);
    // Heroes, energy and the states of other quests have no row of their own: an empty "x0" would say
    // nothing. Their own windows tell of them.
}

void ResourcesUI::AddItems(IRewardResult* result, ItemDescriptionBase* itemDescription, int amount,
                           int rarity, bool forceAdd) {
    // Only the notice is lost: an open window shows the gain itself.
    if (_isSuspended && !forceAdd) return;
    // Indexing creates a missing queue, but an empty one always receives an entry below. OnTick
    // relies on this when it takes front() without a check.
    std::deque<AmountedItemDescription>& queue = _items[rarity];
    for (AmountedItemDescription& gain : queue) {
        // Items match by description: 3 and then 2 of the same item become one waiting entry of 5.
        // Other gains match only on the very same result object. A gain already shown as a row has
        // left the queue, so a later one gets a new row.
        const bool isSame = result ? gain.RewardResult == result : gain.ItemDescription == itemDescription;
        if (!isSame) continue;
        gain.Amount += amount;
        return;
    }
    queue.push_back({itemDescription, result, amount, rarity});
}

// Lists what is waiting in the order OnTick would show it: highest rarity first and, within a
// rarity, oldest first.
std::vector<AmountedItemDescription> ResourcesUI::PendingGains() const {
    std::vector<AmountedItemDescription> gains;
    for (auto queue = _items.rbegin(); queue != _items.rend(); ++queue)
        gains.insert(gains.end(), queue->second.begin(), queue->second.end());
    return gains;
}

void ResourcesUI::OnTick() {
    const bool isFull =
        static_cast<int>(RectTransform().GetSceneObject().Children().size()) >= View().MaxRowsCount;
    // The timer restarts whenever there is nothing to do, so a gain that arrives after a quiet
    // spell, or a slot that has just become free, still waits the full delay.
    if (isFull || _items.empty() || _isSuspended) {
        _timeElapsed = 0;
        return;
    }
    _timeElapsed += LTime::DeltaTime();
    if (_timeElapsed <= View().ShowDelay) return;

    const auto rarest = std::prev(_items.end());
    // Copied, since pop_front destroys the entry and the erase may remove its whole queue.
    const AmountedItemDescription gain = rarest->second.front();
    rarest->second.pop_front();
    // An emptied queue must go, or the next tick would pick it as the rarest and read front() of
    // an empty deque.
    if (rarest->second.empty()) _items.erase(rarest);

    // The gain has left the queue by now, so a rarity that Create refuses with an exception is not
    // tried again on the next tick.
    const Ref<RewardHudBaseUI> row = RewardHudBaseUI::Create(gain.Rarity, gain, _atlas);
    GetUIManager().CreateUiObject(row, View().ResourcesContainer.Get(), this);
    _rewardUIs.push_back(row);
    // The list holds a reference to the row until this signal reports its drop.
    row->Dropped.Add({this, &ResourcesUI::OnRewardUIDrop});
    _timeElapsed = 0;
}

void ResourcesUI::OnRewardUIDrop(IDroppableObject& row) {
    std::erase_if(_rewardUIs, [&](const Ref<RewardHudBaseUI>& shown) {
        // Both sides are compared as the same base type, because the address of a base part can
        // differ from that of the whole object.
        return static_cast<IDroppableObject*>(shown.Get()) == &row;
    });
}

// Gains from the previous map point are not carried over to the next one, whether waiting or
// already shown.
void ResourcesUI::OnMapPointPreEnter() {
    _items.clear();
    // Loops over a copy: closing a row can raise Dropped, and OnRewardUIDrop then erases from
    // _rewardUIs, which would invalidate the loop's iterators.
    for (const Ref<RewardHudBaseUI>& row : std::vector(_rewardUIs)) GetUIManager().CloseUiObject(row, false);
}

void ResourcesUI::OnShowFinish() {
    Resume();
}

void ResourcesUI::OnHideStart() {
    Suspend();
}

// Two things follow from the flag: AddItems discards gains that are not forced, and OnTick shows
// no rows. Rows already on screen play on.
void ResourcesUI::Suspend() {
    _isSuspended = true;
}

void ResourcesUI::Resume() {
    _isSuspended = false;
    // Whatever waits gets a second more than the usual delay.
    _timeElapsed = -1;
}

// A row is built either from an item description or, in the constructor below, from a reward
// result. The other pointer stays null, and OnInitialize uses that to tell the two apart.
RewardHudBaseUI::RewardHudBaseUI(ItemDescriptionBase& itemDescription, int amount, Ref<SpriteAtlas> atlas)
    : _itemDescription(&itemDescription), _amount(amount), _atlas(std::move(atlas)) {}

RewardHudBaseUI::RewardHudBaseUI(IRewardResult& rewardResult, int amount, Ref<SpriteAtlas> atlas)
    : _rewardResult(&rewardResult), _amount(amount), _atlas(std::move(atlas)) {}

Ref<RewardHudBaseUI> RewardHudBaseUI::Create(int rarity, const AmountedItemDescription& gain,
                                             Ref<SpriteAtlas> atlas) {
    // The row class cannot be deduced from any argument, so the switch names it explicitly through
    // operator(). A result takes precedence over an item description.
    const auto make = [&]<class T>() -> Ref<RewardHudBaseUI> {
        if (gain.RewardResult) return New<T>(*gain.RewardResult, gain.Amount, atlas);
        return New<T>(*gain.ItemDescription, gain.Amount, atlas);
    };
    // The rarity selects the row's class: 3 gives RewardHudEpicUI, while -1 or 6 throws.
    switch (rarity) {
    case 0: return make.template operator()<RewardHudCommonUI>();
    case 1: return make.template operator()<RewardHudUncommonUI>();
    case 2: return make.template operator()<RewardHudRareUI>();
    case 3: return make.template operator()<RewardHudEpicUI>();
    case 4: return make.template operator()<RewardHudLegendUI>();
    case 5: return make.template operator()<RewardHudRelicUI>();
    default: throw OutOfRangeError(fmt::format("RewardHudBaseUI::Create/Rarity {} is out of range", rarity));
    }
}

void RewardHudBaseUI::ShowItem(const ItemDescriptionBase& description) {
    const auto& view = ViewBag::Get<InventoryItemViewDescription>(description);
    View().Icon->SetSprite(_atlas->Find(view.Icon));
    view.Name.ShowIn(*View().Name);
}

// Finds the icon and name by the kind of gain, in the same kinds that AddRewardResult queues. A
// result of another kind leaves the icon and name untouched, but the amount is still written, for
// example "x5" for 5.
void RewardHudBaseUI::OnInitialize() {
    UIObject::OnInitialize();
    const RewardHudUIView& view = View();
    if (_itemDescription) {
        ShowItem(*_itemDescription);
    } else if (const auto* addition = As<InventoryAddItemRewardResult>(_rewardResult.Get())) {
        ShowItem(addition->Collection->Description());
    } else if (const auto* composite = As<CompositeRewardResult>(_rewardResult.Get())) {
        if (const InventoryAddItemRewardResult* first = FirstAddition(*composite))
            ShowItem(first->Collection->Description());
    } else if (const auto* reputation = As<FactionReputationRewardResult>(_rewardResult.Get())) {
        const auto& faction = ViewBag::Get<FactionViewDescription>(reputation->Faction->Description());
        view.Icon->SetSprite(_atlas->Find(faction.Icon));
        faction.Name.ShowIn(*view.Name);
    } else if (const auto* resource = As<SimpleResourceRewardResult>(_rewardResult.Get())) {
        const auto& look = ViewBag::Get<SimpleResourceViewDescription>(resource->Resource->Description());
        view.Icon->SetSprite(_atlas->Find(look.Icon));
        look.Name.ShowIn(*view.Name);
    } else if (const auto* recipe = As<RecipeItemRewardResult>(_rewardResult.Get())) {
        const auto& look = ViewBag::Get<RecipeItemViewDescription>(recipe->Collection->Description());
        view.Icon->SetSprite(_atlas->Find(look.Icon));
        look.Name.ShowIn(*view.Name);
    }
    view.Amount->SetText(fmt::format("x{}", _amount));
}

void RewardHudBaseUI::OnShowFinish() {
    // The animation starts when the row comes on.
    _showFuture = New<WaitAnimationFinishFuture>(View().Animation.Get(), "");
    // Attached before Run, so that a wait which ends at once is still noticed.
    _showFuture->AddListener(FutureCompletionState::Done, [this](IFuture&) {
        if (View().Animation) View().Animation->Stop();
        // Cleared before Close, so that the drop which follows finds no wait left to cancel.
        _showFuture = nullptr;
        Close();
    });
    _showFuture->Run();
}

void RewardHudBaseUI::OnDrop() {
    // The listener captures this, so a wait still running when the row is dropped early, as on a
    // change of map point, is cancelled before the base class's drop.
    if (const Ref<IFuture> wait = std::exchange(_showFuture, nullptr); wait && !wait->HasEnded())
        wait->Cancel();
    UIObject::OnDrop();
}

} // namespace Saltwake::World
