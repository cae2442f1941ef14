/*
 * Draws the party's consumable slots as buttons and uses an item on the current hero when its
 * button is tapped. UpdateItemSlots redraws each cell from the party at the start and whenever the
 * slots or the party change, while inventory events adjust only a cell's amount and visibility. A
 * timer redraws the cooldown shades, but only those whose object is active, and a tap away from
 * safe places is what activates one. Each filled slot has its own click handler, kept by button so
 * that the next redraw can remove it.
 */
#include "World/Game.World/UI/Hud/ConsumablesSlotsUI.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/UseItem.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Services/Communication/Commands/ItemCommands.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Hud/HudNotificationsUI.h"
#include "World/Game.World/UI/Hud/WorldScreenTypes.h"
#include "World/Game.World/ViewDescriptions/RarityColors.h"
#include "World/Game.World/ViewDescriptions/RarityViewDescription.h"
#include "World/Game.World/Views/ItemsViewUtil.h"

#include <cmath>

namespace Saltwake::World {

void ConsumableItemView::Describe(Fields& fields) {
    fields.Required("Button", Button);
    fields.Required("Background", Background);
    fields.Required("Icon", Icon);
    fields.Required("Timer", Timer);
    fields.Required("SkillsRoot", SkillsRoot);
    fields.Required("Amount", Amount);
    fields.Required("TimerAmount", TimerAmount);
    fields.Required("ResurrectionIcon", ResurrectionIcon);
    fields.Required("HealingIcon", HealingIcon);
    fields.Required("StaminaIcon", StaminaIcon);
    fields.Required("AttackIcon", AttackIcon);
    fields.Required("DefenseIcon", DefenseIcon);
}

void ConsumablesSlotsUIView::Describe(Fields& fields) {
    fields.Required("ConsumableItemViews", ConsumableItemViews);
    // Optional, so a refused tap checks it before playing.
    fields.Optional("ErrorClickClip", ErrorClickClip, Meaning::Address);
}

/// The click handler of one slot, which can be told apart from the others when it is removed.
struct ConsumablesSlotsUI::SlotClick final : Object {
    SlotClick(ConsumablesSlotsUI& owner, int index) : Owner(&owner), Index(index) {}

    void Click() { Owner->OnSlotButtonClick(Index); }

    // The owner keeps its handlers in _buttonDelegates, so a strong reference back would make a
    // cycle.
    Weak<ConsumablesSlotsUI> Owner;
    int Index;
};

namespace {

const UseItemViewDescription& ViewOf(const UseItem& item) {
    return ViewBag::Get<UseItemViewDescription>(item.Description());
}

std::string Seconds(float fill, const UseItem& item) {
    // Cut to whole seconds first: 2500 ms reads 3 right after a use.
    const int cooldownSeconds = item.Description().CooldownMs / 1000;
    // Adding 1 lets the last part of a second read 1 instead of 0. For 2500 ms the whole seconds
    // are 2, so a fill of 0.4 gives 0.8, is cut to 0 and reads 1. A fill of 0 reads 1 too.
    return std::to_string(static_cast<int>(fill * static_cast<float>(cooldownSeconds)) + 1);
}

} // namespace

// The models and the atlas are fetched before the first UpdateItemSlots, which reads the party,
// the map point and the atlas without checking them.
void ConsumablesSlotsUI::OnInitialize() {
    InteractableUIObject::OnInitialize();
    Player& player = GlobalState::GetPlayer();
    _atlas = Assets::Load<SpriteAtlas>(UIAtlas);
    _currentParty = &player.GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
    _heroParty = &_currentParty->Current();
    _currentMapPoint = &player.GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint);
    _inventory = &player.GetChild<Inventory>(BlEntityId::Inventory);

    Observe(*_inventory, _inventory->Categories().PutItem, &ConsumablesSlotsUI::OnItemPut);
    Observe(*_inventory, _inventory->Categories().ItemRemoved, &ConsumablesSlotsUI::OnItemRemove);
    Observe(*_inventory, _inventory->Categories().TookItem, &ConsumablesSlotsUI::OnItemTake);
    Observe(*_currentMapPoint, _currentMapPoint->Categories().Entered, &ConsumablesSlotsUI::OnMapPointEnter);
    // Slot events belong to one party, which can be replaced, so their binders are kept apart from
    // the Observe calls and can be detached alone.
    AttachSlots(*_heroParty);
    Observe(*_currentParty, _currentParty->Categories().Updated, &ConsumablesSlotsUI::OnCurrentPartyUpdate);

    _oneShotAudioSource = &GetSceneObject().GetOrAddComponent<AudioSource>();
    // The source should sound only through PlayOneShot, not when its object is enabled.
    _oneShotAudioSource->SetPlayOnEnable(false);
    AudioMixerGroups::SetSFX(*_oneShotAudioSource);

    UpdateItemSlots();
    // The shades are redrawn every 0.1 seconds, not every frame.
    TimerUtil::Create(Loops::Update, 0.1f, {this, &ConsumablesSlotsUI::Tick}, false, false)->Bind(this);
}

void ConsumablesSlotsUI::AttachSlots(HeroParty& party) {
    const ConsumableSlotCategories& slots = party.Categories().ConsumablesSlots;
    _slotBinders.push_back(party.Attach(slots.EquipItem, this, &ConsumablesSlotsUI::OnEquipItem));
    _slotBinders.push_back(party.Attach(slots.UnEquipItem, this, &ConsumablesSlotsUI::OnUnEquipItem));
}

void ConsumablesSlotsUI::DetachSlots() {
    for (const EventBinder& binder : _slotBinders) binder.Detach();
    _slotBinders.clear();
}

float ConsumablesSlotsUI::DrawCooldown(int, const UseItem& item, ConsumableItemView& slot) const {
    // GetCooldown counts as the part already elapsed, so the shade shrinks as it grows: at 0.25
    // the fill is 0.75, and an 8000 ms cooldown reads 7. In a safe place the fill is 0 whatever
    // the item's state.
    const float fill = _currentMapPoint->IsSafePlace() ? 0.f : 1.f - item.GetCooldown();
    slot.Timer->SetFillAmount(fill);
    slot.TimerAmount->SetText(Seconds(fill, item));
    return fill;
}

void ConsumablesSlotsUI::UpdateItemSlots() {
    for (int i = 0; i < SlotCount(); ++i) {
        ConsumableItemView& slot = Slot(i);
        Button& button = *slot.Button;
        // The old handler goes first, even for a slot that is now empty. Left attached, it would
        // make one tap act twice after a redraw. Removing it takes the very object that was added,
        // which is why the map keeps it.
        if (const auto handler = _buttonDelegates.find(&button); handler != _buttonDelegates.end()) {
            button.Clicked.Remove({handler->second, &SlotClick::Click});
            _buttonDelegates.erase(handler);
        }

        UseItem* item = _heroParty->GetSlotItem(i);
        // Without an item or access to the slot, the cell is hidden and gets no handler, so a
        // handler runs only for a slot that held an item at the last redraw.
        if (!item || !_heroParty->IsSlotAvailable(i)) {
            slot.GetSceneObject().SetActive(false);
            slot.Timer->GetSceneObject().SetActive(false);
            continue;
        }
        // An item with an amount of 0 hides its cell but is still fully drawn and wired below, so
        // OnItemPut only has to renew the amount and show the cell.
        slot.GetSceneObject().SetActive(item->GetAmount() > 0);
        // Clears the effect icon of the item drawn here before, since only one is turned on below.
        for (SceneObject* child : slot.SkillsRoot->Children()) child->SetActive(false);
        // Sets the fill and the seconds only; whether the shade's object is active is left as it
        // was.
        DrawCooldown(i, *item, slot);

        const UseItemViewDescription& view = ViewOf(*item);
        slot.Icon->SetSprite(_atlas->Find(view.Icon));
        slot.Amount->SetText(std::to_string(item->GetAmount()));

        const Ref<SlotClick> click = New<SlotClick>(*this, i);
        _buttonDelegates.emplace(&button, click);
        button.Clicked.Add({click, &SlotClick::Click});

        // Only the first effect type chooses the icon: an item that lists Healing and then Stamina
        // shows Healing. With an empty list no icon is shown.
        if (!view.ByEffectTypes.empty()) GetByEffectIcon(view.ByEffectTypes.front(), i).SetActive(true);
        slot.Background->SetColor(RarityColors::Item(item->Description().Rarity).Grade);
    }
}

SceneObject& ConsumablesSlotsUI::GetByEffectIcon(ByEffectTypes category, int index) const {
    const ConsumableItemView& slot = Slot(index);
    switch (category) {
    case ByEffectTypes::Resurrection: return *slot.ResurrectionIcon;
    case ByEffectTypes::Healing: return *slot.HealingIcon;
    case ByEffectTypes::Stamina: return *slot.StaminaIcon;
    case ByEffectTypes::Attack: return *slot.AttackIcon;
    case ByEffectTypes::Defense: return *slot.DefenseIcon;
    default: break;
    }
    // An effect type without an icon throws, which would stop UpdateItemSlots halfway. A new type
    // therefore needs its case here before an item lists it first.
    throw OutOfRangeError(fmt::format("Wrong ByEffectType value {}", static_cast<int>(category)));
}

// Uses the item if it is ready, or if the place is safe, where cooldowns do not count, and the
// check on the hero passes. An item still cooling down gets just the error sound; one that fails
// the check gets a notice as well.
void ConsumablesSlotsUI::OnSlotButtonClick(int index) {
    ConsumableItemView& slot = Slot(index);
    const bool isSafe = _currentMapPoint->IsSafePlace();
    // Turned on before the outcome is known, because Tick skips inactive shades. If no cooldown is
    // running, the next Tick finds a fill of 0 and turns it off again.
    slot.Timer->GetSceneObject().SetActive(!isSafe);

    UseItem& item = Deref(_heroParty->GetSlotItem(index));
    Hero* hero = _currentParty->CurrentHero();
    if (item.IsReady() || isSafe) {
        // The hero goes into the check as a pointer and is dereferenced only after it has passed.
        if (ItemsViewUtil::CheckConsumableToUse(item.GetContext(), item, hero)) {
            // Listeners hear of the tap before the use command is created.
            SlotClicked(index);
            _oneShotAudioSource->Stop();
            const std::string& clip = ViewOf(item).Clip;
            if (!clip.empty()) _oneShotAudioSource->PlayOneShot(Assets::Load<AudioClip>(clip));
            // The amount on the cell is not changed here; it is redrawn when the inventory reports
            // the item as removed or taken.
            UseConsumableItemCommand::Create(item, Deref(hero));
            return;
        }
        const std::vector<ByEffectTypes>& categories = ViewOf(item).ByEffectTypes;
        // Resurrection is looked for in the whole list, not just in first place as for the icon.
        // All other items get the healing notice.
        const bool isResurrection =
            std::ranges::find(categories, ByEffectTypes::Resurrection) != categories.end();
        // The slot knocks below by itself: a notice that knocked too would sound with it as one louder buzz.
        if (auto* notices =
                GetUIManager().GetScreenUIObject<HudNotificationsUI>(WorldScreenTypes::HudNotification)) {
            if (isResurrection)
                notices->TryShowNotificationMessage("resurrectionNotAllowed",
                                                    Locale::GetString("Inventory_Notification_Resurection"),
                                                    /*isRefusal=*/false);
            else
                notices->TryShowNotificationMessage("healingNotAllowed",
                                                    Locale::GetString("Inventory_Notification_Healing"),
                                                    /*isRefusal=*/false);
        }
    }
    // Reached by both kinds of refusal, as a successful use has returned above. Stopping first
    // cuts off the sound of an earlier tap.
    _oneShotAudioSource->Stop();
    if (View().ErrorClickClip) _oneShotAudioSource->PlayOneShot(View().ErrorClickClip);
}

void ConsumablesSlotsUI::Tick(ITimer&) {
    // Nothing needs drawing in a safe place, since OnMapPointEnter has already turned the shades
    // off.
    if (_currentMapPoint->IsSafePlace()) return;
    for (int i = 0; i < SlotCount(); ++i) {
        ConsumableItemView& slot = Slot(i);
        if (_heroParty->IsSlotEmpty(i) || !slot.Timer->GetSceneObject().IsActive()) continue;
        const float fill = DrawCooldown(i, Deref(_heroParty->GetSlotItem(i)), slot);
        // Ends the redrawing of this cell until another tap turns its shade on.
        if (Math::Approximately(fill, 0.f)) slot.Timer->GetSceneObject().SetActive(false);
    }
}

// Items are matched by description key, and the loop goes on after a match, so each slot with that
// item is renewed. The number shown is the slot item's own amount, not one from the event.
void ConsumablesSlotsUI::OnItemPut(const InventoryHandlerArgs& args) {
    const InventoryItem& added = Deref(args.NewItem);
    for (int i = 0; i < SlotCount(); ++i) {
        if (!_heroParty->IsSlotAvailable(i) || _heroParty->IsSlotEmpty(i)) continue;
        const UseItem& item = Deref(_heroParty->GetSlotItem(i));
        if (item.Description().Key() != added.Description().Key()) continue;
        ConsumableItemView& slot = Slot(i);
        slot.Amount->SetText(std::to_string(item.GetAmount()));
        if (item.GetAmount() > 0) slot.GetSceneObject().SetActive(true);
    }
}

void ConsumablesSlotsUI::OnItemRemove(const InventoryHandlerArgs& args) {
    OnItemLeft(args.RemovedItem);
}

void ConsumablesSlotsUI::OnItemTake(const InventoryHandlerArgs& args) {
    OnItemLeft(args.RemovedItem);
}

void ConsumablesSlotsUI::OnItemLeft(const InventoryItem* removed) {
    // The event may carry no removed item, and then no cell changes.
    if (!removed) return;
    for (int i = 0; i < SlotCount(); ++i) {
        if (!_heroParty->IsSlotAvailable(i)) continue;
        const UseItem* item = _heroParty->GetSlotItem(i);
        if (!item || item->Description().Key() != removed->Description().Key()) continue;
        ConsumableItemView& slot = Slot(i);
        slot.Amount->SetText(std::to_string(item->GetAmount()));
        // Only the cell is hidden. The item keeps its slot, so OnItemPut can show it again when
        // more arrive.
        if (item->GetAmount() < 1) slot.GetSceneObject().SetActive(false);
    }
}

void ConsumablesSlotsUI::OnItemUse() {
    UpdateItemSlots();
}

void ConsumablesSlotsUI::OnEquipItem() {
    UpdateItemSlots();
}

void ConsumablesSlotsUI::OnUnEquipItem() {
    UpdateItemSlots();
}

void ConsumablesSlotsUI::OnCurrentPartyUpdate(const CurrentHeroPartyHandlerArgs& args) {
    if (args.NewParty && args.NewParty != _heroParty) {
        // Must come before AttachSlots, because it detaches and clears the whole binder list.
        // Without it, changes in the former party would still redraw these cells.
        DetachSlots();
        _heroParty = args.NewParty;
        AttachSlots(*_heroParty);
    }
    // Redraws even if the party is the same or the event names none.
    UpdateItemSlots();
}

// Shades have to be cleared on entry, because Tick returns early in a safe place and would leave a
// running one on screen. Entering any other point changes nothing.
void ConsumablesSlotsUI::OnMapPointEnter() {
    if (!_currentMapPoint->IsSafePlace()) return;
    for (int i = 0; i < SlotCount(); ++i) {
        Slot(i).Timer->SetFillAmount(0);
        Slot(i).Timer->GetSceneObject().SetActive(false);
    }
}

void ConsumablesSlotsUI::OnDrop() {
    SlotClicked.Clear();
    // The party can live on after this part, so its slot events must stop calling into it.
    DetachSlots();
    // The buttons go with the part's objects, and their handlers hold it only weakly.
    _buttonDelegates.clear();
    InteractableUIObject::OnDrop();
}

} // namespace Saltwake::World
