/*
 * Uses units of one consumable on a chosen hero, or one unit on the whole party, and shows each
 * hero's slot with icons for lasting effects. On opening, the window folds the item's effect
 * categories into a bit mask, reads the healing amount and then builds the slots. A change of hero
 * or a use resets the count, works out the limit and refreshes the buttons, in that order, because
 * each step reads the one before. A frame update draws the healing preview and runs the count
 * while plus or minus is held. The slots follow their hero's effects through the calculators'
 * signals.
 */
#include "World/Game.World/UI/Inventory/InventoryUseConsumableWindowUI.h"

#include "Engine/Scene/Fields.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Effects/Effect.h"
#include "Model/Game.Models/Effects/EffectCalculator.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Model/Game.Models/Effects/Kinds/HealingEffects.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Items/UseItem.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Parties/HeroParty.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Services/Communication/Commands/ItemCommands.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Hud/HudNotificationsUI.h"
#include "World/Game.World/UI/Hud/WorldScreenTypes.h"
#include "World/Game.World/UI/Shared/HeroSlotUI.h"
#include "World/Game.World/ViewDescriptions/CharacterViewDescription.h"
#include "World/Game.World/Views/EffectsViewUtil.h"

namespace Saltwake::World {

namespace {

// The categories that have an icon in a hero's slot. GetByEffectIcon needs a case for each of
// them, or opening a slot throws.
constexpr std::array<ByEffectTypes, 5> SingleCategories{ByEffectTypes::Resurrection, ByEffectTypes::Healing,
                                                        ByEffectTypes::Stamina, ByEffectTypes::Attack,
                                                        ByEffectTypes::Defense};

/// The kind of consumable that an effect belongs to; none for afflictions and other kinds.
std::optional<ByEffectTypes> CategoryOf(EffectType type) {
    // The lookup reports a type without a category by throwing, which is an ordinary case here and
    // becomes an empty result.
    try {
        return EffectsViewUtil::GetByEffectType(type);
    } catch (const OutOfRangeError&) {
        return std::nullopt;
    }
}

// A dead hero does not count, however low the health, so healing alone is not offered for one.
bool NeedsHealing(const Hero& hero) {
    return !hero.IsDead() && hero.Health() < hero.MaxHealth();
}

} // namespace

// The hero's slot.

void InventoryHeroSlotUIView::Describe(Fields& fields) {
    fields.Required("HeroContainer", HeroContainer);
    fields.Required("HealingEffect", HealingEffect);
    fields.Required("StaminaEffect", StaminaEffect);
    fields.Required("AttackEffect", AttackEffect);
    fields.Required("DefenceEffect", DefenceEffect);
    fields.Required("ResurrectionIcon", ResurrectionIcon);
    fields.Required("HealingIcon", HealingIcon);
    fields.Required("StaminaIcon", StaminaIcon);
    fields.Required("AttackIcon", AttackIcon);
    fields.Required("DefenseIcon", DefenseIcon);
}

InventoryHeroSlotUI::InventoryHeroSlotUI(Hero& hero, UseItem& useItem) : _hero(&hero), _useItem(&useItem) {}

void InventoryHeroSlotUI::OnInitialize() {
    UIObject::OnInitialize();
    InventoryHeroSlotUIView& view = View();
    view.HeroContainer->GetSceneObject().DestroyChildren();
    // All icons start hidden; InitEffects then shows those whose effects are already running.
    for (ByEffectTypes category : SingleCategories) GetByEffectIcon(category).SetActive(false);
    _heroSlotUI =
        GetUIManager().CreateUiObject(New<HeroSlotUI>(*_hero, false, false), *view.HeroContainer, this);
    Listen(_heroSlotUI, &HeroSlotUI::SlotClicked, {this, &InventoryHeroSlotUI::OnHeroSlotClick});
    EffectCalculatorCollection& calculators = _hero->EffectCalculators();
    // These two signals keep the icons current after InitEffects has drawn the starting state.
    Observe(calculators, calculators.Categories().EffectAdded, &InventoryHeroSlotUI::OnEffectAdd);
    Observe(calculators, calculators.Categories().EffectRemoved, &InventoryHeroSlotUI::OnEffectRemove);
    InitEffects();
}

void InventoryHeroSlotUI::OnDrop() {
    SlotClicked.Clear();
    _heroSlotUI = nullptr;
    UIObject::OnDrop();
}

// Effects that began before the slot opened raise no added signal here, so they are read once from
// the calculators.
void InventoryHeroSlotUI::InitEffects() {
    for (Effect* effect : _hero->EffectCalculators().FindTemporaryEffects()) ShowIcon(*effect, true);
}

void InventoryHeroSlotUI::OnEffectAdd(const EffectCalculatorHandlerArgs& args) {
    // An effect with a duration of 0 is over at once and gets no icon; the removal handler skips
    // it in the same way.
    if (args.AddedEffect && args.AddedEffect->Description().DurationMs != 0)
        ShowIcon(*args.AddedEffect, true);
}

void InventoryHeroSlotUI::OnEffectRemove(const EffectCalculatorHandlerArgs& args) {
    if (args.RemovedEffect && args.RemovedEffect->Description().DurationMs != 0)
        ShowIcon(*args.RemovedEffect, false);
}

void InventoryHeroSlotUI::ShowIcon(const Effect& effect, bool show) {
    // A poison or a slow belongs to no kind of consumable, and has no icon here.
    if (const auto category = CategoryOf(effect.Description().Type)) {
        // Categories outside the list are dropped here, because GetByEffectIcon throws for them.
        if (std::ranges::find(SingleCategories, *category) != SingleCategories.end())
            GetByEffectIcon(*category).SetActive(show);
    }
}

// Callers pass categories from SingleCategories only; any other value ends in the exception.
SceneObject& InventoryHeroSlotUI::GetByEffectIcon(ByEffectTypes category) const {
    const InventoryHeroSlotUIView& view = View();
    switch (category) {
    case ByEffectTypes::Resurrection: return *view.ResurrectionIcon;
    case ByEffectTypes::Healing: return *view.HealingIcon;
    case ByEffectTypes::Stamina: return *view.StaminaIcon;
    case ByEffectTypes::Attack: return *view.AttackIcon;
    case ByEffectTypes::Defense: return *view.DefenseIcon;
    default: throw OutOfRangeError(fmt::format("Wrong ByEffectType value {0}", static_cast<int>(category)));
    }
}

// Switching the flash off first gives a fresh activation even when it is still on from an earlier
// use.
void InventoryHeroSlotUI::Restart(const Weak<SceneObject>& flash) {
    flash->SetActive(false);
    flash->SetActive(true);
}

void InventoryHeroSlotUI::EnableHealingLine(int healAmount) {
    _heroSlotUI->EnableHealingLine(healAmount);
}

void InventoryHeroSlotUI::DisableHealingLine() {
    _heroSlotUI->DisableHealingLine();
}

void InventoryHeroSlotUI::ActivateSlot(bool isActivate) {
    _heroSlotUI->ActivateSlot(isActivate);
}

void InventoryHeroSlotUI::OnHeroSlotClick() {
    // Slots are made non-interactable for a party item, where there is no single hero to choose,
    // and their clicks end here.
    if (_interactable) SlotClicked(*this);
}

// The window.

void InventoryUseConsumableWindowUIView::Describe(Fields& fields) {
    fields.Required("HeroesContainer", HeroesContainer);
    fields.Required("AmountPanel", AmountPanel);
    fields.Required("MinusButton", MinusButton);
    fields.Required("PlusButton", PlusButton);
    fields.Required("MinusTrigger", MinusTrigger);
    fields.Required("PlusTrigger", PlusTrigger);
    fields.Required("CancelButton", CancelButton);
    fields.Required("UseButton", UseButton);
    fields.Required("HeroName", HeroName);
    fields.Required("ConsumableName", ConsumableName);
    fields.Required("Counter", Counter);
}

InventoryUseConsumableWindowUI::InventoryUseConsumableWindowUI(UseItem& useItem) : _useItem(&useItem) {}

// The mask can hold several categories at once, so this asks whether one of them is present, not
// whether it is the only one.
bool InventoryUseConsumableWindowUI::Has(ByEffectTypes category) const {
    return (_useItemByEffectTypes & static_cast<int>(category)) != 0;
}

void InventoryUseConsumableWindowUI::OnInitialize() {
    CanvasUIObject::OnInitialize();
    InventoryUseConsumableWindowUIView& view = View();
    view.HeroesContainer->GetSceneObject().DestroyChildren();
    OnClick(view.PlusButton.Get(), {this, &InventoryUseConsumableWindowUI::OnPlusButtonClick});
    OnClick(view.MinusButton.Get(), {this, &InventoryUseConsumableWindowUI::OnMinusButtonClick});
    OnClick(view.CancelButton.Get(), {this, &InventoryUseConsumableWindowUI::OnCancelButtonClick});
    OnClick(view.UseButton.Get(), {this, &InventoryUseConsumableWindowUI::OnUseButtonClick});
    // The count at the press is the start from which OnUpdate works out a held run.
    Listen(view.MinusTrigger, &PointerTrigger::Down, [this](const PointerEvent&) {
        _minusButtonPressed = true;
        _whenPressedItemsCount = _currentItemsCount;
    });
    // The elapsed time is reset so that the next hold waits out the delay again.
    Listen(view.MinusTrigger, &PointerTrigger::Up, [this](const PointerEvent&) {
        _minusButtonPressed = false;
        _minusButtonPressedElapsed = 0;
    });
    Listen(view.PlusTrigger, &PointerTrigger::Down, [this](const PointerEvent&) {
        _plusButtonPressed = true;
        _whenPressedItemsCount = _currentItemsCount;
    });
    Listen(view.PlusTrigger, &PointerTrigger::Up, [this](const PointerEvent&) {
        _plusButtonPressed = false;
        _plusButtonPressedElapsed = 0;
    });

    const auto& itemView = ViewBag::Get<UseItemViewDescription>(_useItem->Description());
    itemView.Name.ShowIn(*view.ConsumableName);
    // These starting values also serve items without a counter: UpdateMaxItems leaves the limit at
    // 1 while the amount panel is hidden.
    _currentItemsCount = 1;
    _maxItems = 1;
    for (ByEffectTypes category : itemView.ByEffectTypes) _useItemByEffectTypes |= static_cast<int>(category);

    // Only an instant heal has a counter.
    view.AmountPanel->SetActive(false);
    if (Has(ByEffectTypes::Healing)) {
        IContext& context = *GlobalState::Context();
        // The first healing effect found, over time or instant, sets the amount and ends the
        // search; effects of other kinds are passed over.
        for (const std::string& path : _useItem->Description().GetEffects(EffectGroupType::Auto)) {
            const auto effect = PathUtil::GetDescription<EffectDescription>(context, path);
            if (auto* hot = As<HotEffectDescription>(effect.Get())) {
                _isHotEffect = true;
                // A heal over time is worth its amount times the number of whole ticks. A duration
                // of 9000 with a tick of 2000 gives 4 ticks, so an amount of 30 heals 120. A tick
                // rate of 0 yields no ticks instead of a division by zero.
                const int64_t ticks = hot->TickRateMs == 0 ? 0 : hot->DurationMs / hot->TickRateMs;
                _healAmount = hot->Amount * static_cast<int>(ticks);
                break;
            }
            if (auto* heal = As<HealingEffectDescription>(effect.Get())) {
                _healAmount = heal->Amount;
                // Has to be active before InitHeroes runs, because UpdateMaxItems reads the
                // panel's state to decide whether a limit is needed.
                view.AmountPanel->SetActive(true);
                break;
            }
        }
    }
    InitHeroes();
    // For a party item InitHeroes does not refresh the buttons and the counter itself, so it is
    // done here.
    UpdateAmountPanel();
    LoopOn(Loops::Update, {this, &InventoryUseConsumableWindowUI::OnUpdate});
    Play();
}

void InventoryUseConsumableWindowUI::OnDrop() {
    ItemUsed.Clear();
    _heroSlots.clear();
    CanvasUIObject::OnDrop();
}

// Makes a slot for each hero in the current party, then sets up the choice: one hero for an
// ordinary item, everyone for a party item.
void InventoryUseConsumableWindowUI::InitHeroes() {
    auto& party = GlobalState::Context()->GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
    for (const Link<Hero>& hero : party.Current().Characters()) {
        // A link that leads to no hero gets no slot.
        if (!hero) continue;
        const auto slot = GetUIManager().CreateUiObject(New<InventoryHeroSlotUI>(*hero, *_useItem),
                                                        *View().HeroesContainer, this);
        Listen(slot, &InventoryHeroSlotUI::SlotClicked,
               {this, &InventoryUseConsumableWindowUI::OnHeroSlotClick});
        _heroSlots.push_back(slot);
    }
    if (!_useItem->Description().Party) {
        // The first hero is chosen as if clicked, which also sets the count, the limit and the
        // buttons. An empty party leaves no hero chosen.
        if (!_heroSlots.empty()) OnHeroSlotClick(*_heroSlots.front());
        return;
    }
    // With a party item _currentSelectedHero stays null, and the later steps go through all the
    // slots instead.
    for (const auto& slot : _heroSlots) slot->SetInteractable(false);
    View().HeroName->SetKey("Inventory_AllHeroesName");
    UpdateMaxItems();
}

void InventoryUseConsumableWindowUI::OnHeroSlotClick(InventoryHeroSlotUI& slot) {
    const auto& heroView = ViewBag::Get<CharacterViewDescription>(slot.GetHero().Description());
    heroView.Name.ShowIn(*View().HeroName);
    // The previous slot has to lose its healing line here, because OnUpdate draws the line for the
    // current slot and does not clear others.
    if (_currentSelectedHero && _currentSelectedHero->Alive()) {
        _currentSelectedHero->ActivateSlot(false);
        _currentSelectedHero->DisableHealingLine();
    }
    _currentSelectedHero = &slot;
    slot.ActivateSlot(true);
    // The count returns to its start before the limit is worked out for the new hero, so a count
    // chosen for a badly hurt hero is not carried over to a healthy one.
    ResetCounter();
    UpdateMaxItems();
    UpdateAmountPanel();
}

// With units left the count is 1 and the use button is on. With none left the count is 0, the
// button is off, and OnUseButtonClick uses nothing.
void InventoryUseConsumableWindowUI::ResetCounter() {
    const bool held = _useItem->GetAmount() > 0;
    _currentItemsCount = held ? 1 : 0;
    View().UseButton->SetInteractable(held);
}

// Sets the largest count that can be chosen. Without an amount panel the limit keeps its earlier
// value.
void InventoryUseConsumableWindowUI::UpdateMaxItems() {
    if (!View().AmountPanel->IsActive()) return;
    const int heal = _healAmount;
    const auto needed = [heal](const Hero& hero) {
        const int missing = hero.MaxHealth() - hero.Health();
        // Whole heals that fit into the missing health, plus one for the remainder: 250 missing
        // with heals of 100 gives 2 + 1 = 3, and full health gives 1. A heal of 0 also gives 1 and
        // avoids dividing by zero.
        return (heal == 0 ? 0 : missing / heal) + 1;
    };
    if (_useItem->Description().Party) {
        // One unit at a time acts on the whole party, so more could never be used at once.
        _maxItems = std::min(1, _useItem->GetAmount());
        return;
    }
    if (!_currentSelectedHero) return;
    // The stock caps the need: a hero who needs 3 with 2 held gets a limit of 2, and an empty
    // stock gives 0.
    _maxItems = std::min(std::max(needed(_currentSelectedHero->GetHero()), 1), _useItem->GetAmount());
}

// Reads the count and the limit without changing them. With both at 1, neither button can be
// pressed.
void InventoryUseConsumableWindowUI::UpdateAmountPanel() {
    InventoryUseConsumableWindowUIView& view = View();
    view.MinusButton->SetInteractable(_currentItemsCount > 1);
    view.PlusButton->SetInteractable(_currentItemsCount < _maxItems);
    view.Counter->SetText(std::to_string(_currentItemsCount));
}

void InventoryUseConsumableWindowUI::OnMinusButtonClick() {
    if (_currentItemsCount > 1) --_currentItemsCount;
    UpdateAmountPanel();
}

void InventoryUseConsumableWindowUI::OnPlusButtonClick() {
    // The limit is checked here too, so the count cannot pass it whatever state the button is in.
    if (_currentItemsCount < _maxItems) ++_currentItemsCount;
    UpdateAmountPanel();
}

void InventoryUseConsumableWindowUI::OnUpdate() {
    if (Has(ByEffectTypes::Healing)) {
        // An instant heal is previewed for all chosen units, so 3 units of 100 show 300. A heal
        // over time has no counter, and its amount already covers every tick.
        const int preview = _isHotEffect ? _healAmount : _healAmount * _currentItemsCount;
        if (_useItem->Description().Party) {
            for (const auto& slot : _heroSlots) slot->EnableHealingLine(preview);
        } else if (_currentSelectedHero) {
            _currentSelectedHero->EnableHealingLine(preview);
        }
    }
    InventoryUseConsumableWindowUIView& view = View();
    // Without a counter there is nothing to run, so the hold timers are left alone.
    if (!view.AmountPanel->IsActive()) return;
    const float delta = LTime::DeltaTime();
    // The pace of a run follows the units held, not the limit: a full AutoEnumerateTime past the
    // delay covers the whole stock, though the count stops earlier at the limit.
    const auto held = static_cast<float>(_useItem->GetAmount());
    const auto start = static_cast<float>(_whenPressedItemsCount);
    if (_minusButtonPressed && view.MinusButton->IsInteractable()) {
        _minusButtonPressedElapsed += delta;
        if (_minusButtonPressedElapsed > AutoEnumerateDelay) {
            const float run = (_minusButtonPressedElapsed - AutoEnumerateDelay) / AutoEnumerateTime * held;
            // Counted from the count at the press, so the result does not build up from frame to
            // frame. With 60 held, a quarter of AutoEnumerateTime past the delay is a run of 15,
            // which takes a count of 20 down to 5. The floor is 1.
            _currentItemsCount = std::max(1, static_cast<int>(std::floor(start - run)));
        }
    }
    if (_plusButtonPressed && view.PlusButton->IsInteractable()) {
        _plusButtonPressedElapsed += delta;
        if (_plusButtonPressedElapsed > AutoEnumerateDelay) {
            const float run = (_plusButtonPressedElapsed - AutoEnumerateDelay) / AutoEnumerateTime * held;
            // By the limit, not by the units held: more would heal nobody.
            _currentItemsCount = std::min(_maxItems, static_cast<int>(std::floor(run + start)));
        }
    }
    // Refreshing each frame disables a button when the count reaches its limit, and the checks
    // above then stop its timer.
    UpdateAmountPanel();
}

// The tests are independent, so an item with several categories sets off several flashes.
void InventoryUseConsumableWindowUI::Flash(InventoryHeroSlotUI& slot) const {
    if (Has(ByEffectTypes::Healing)) slot.ActivateHealingEffect();
    if (Has(ByEffectTypes::Stamina)) slot.ActivateStaminaEffect();
    if (Has(ByEffectTypes::Attack)) slot.ActivateAttackEffect();
    if (Has(ByEffectTypes::Defense)) slot.ActivateDefenceEffect();
}

// Refuses a heal that would help nobody, uses the chosen units, and gives feedback only if the
// stock went down.
void InventoryUseConsumableWindowUI::OnUseButtonClick() {
    const bool isParty = _useItem->Description().Party;
    // Compares the whole mask, not a single bit: an item that heals and also does something else
    // may be used at full health.
    if (_useItemByEffectTypes == static_cast<int>(ByEffectTypes::Healing)) {
        const bool helps =
            isParty ? std::ranges::any_of(_heroSlots,
                                          [](const auto& slot) { return NeedsHealing(slot->GetHero()); })
                    : _currentSelectedHero && NeedsHealing(_currentSelectedHero->GetHero());
        if (!helps) {
            if (auto* notices =
                    GetUIManager().GetScreenUIObject<HudNotificationsUI>(WorldScreenTypes::HudNotification))
                notices->ShowWindowNotification(Locale::GetString("Inventory_Notification_Healing"));
            // Leaves before the reset below, so the chosen count survives a refused use.
            return;
        }
    }
    if (_currentItemsCount > 0) {
        // The stock before the use is compared with the stock after it, which relies on the
        // commands having taken effect by the time Create returns.
        const int before = _useItem->GetAmount();
        if (isParty) {
            // The limit for a party item is at most 1, so a larger count means that the counter
            // and the limit have come apart.
            if (_currentItemsCount > 1)
                throw InvalidOperationError("Use Item with Party property, with more then 1 amount");
            auto& party = GlobalState::Context()->GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
            // A single command is sent with the current hero as its target, not one per hero.
            // Without a current hero nothing is sent, and the stock stays the same.
            if (Hero* current = party.CurrentHero()) UseConsumableItemCommand::Create(*_useItem, *current);
        } else if (_currentSelectedHero) {
            Hero& target = _currentSelectedHero->GetHero();
            // Each unit is a command of its own, so a count of 3 sends three to the same hero.
            for (int unit = 0; unit < _currentItemsCount; ++unit)
                UseConsumableItemCommand::Create(*_useItem, target);
        }
        // A use that did nothing (a dead target, the cooldown) neither flashes nor sounds.
        if (_useItem->GetAmount() < before) {
            if (isParty) {
                for (const auto& slot : _heroSlots) Flash(*slot);
            } else if (_currentSelectedHero) {
                Flash(*_currentSelectedHero);
            }
            ItemUsed(*_useItem);
        }
    }
    // The use may have changed both the stock and the hero's health, so the count and the limit
    // are worked out again. After the last unit both the count and the use button are off: the
    // count is 0 and the button cannot be pressed.
    ResetCounter();
    UpdateMaxItems();
    UpdateAmountPanel();
}

void InventoryUseConsumableWindowUI::OnCancelButtonClick() {
    GetUIManager().CloseWindow(this, true);
}

} // namespace Saltwake::World
