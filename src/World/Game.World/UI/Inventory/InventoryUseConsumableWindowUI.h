#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/PointerTrigger.h"
#include "Engine/UI/Text.h"
#include "Shell/Game/UI/CanvasUIObject.h"
#include "World/Game.World/Library.h"
#include "World/Game.World/ViewDescriptions/UseItemViewDescription.h"

namespace Saltwake::Models {
class Effect;
class Hero;
class UseItem;
struct EffectCalculatorHandlerArgs;
} // namespace Saltwake::Models

namespace Saltwake::World {

class HeroSlotUI;

/// The references of "UI/Inventory/HeroSlot".
struct InventoryHeroSlotUIView : Component, IView {
    Weak<UIRect> HeroContainer;
    Weak<SceneObject> HealingEffect;
    Weak<SceneObject> StaminaEffect;
    Weak<SceneObject> AttackEffect;
    Weak<SceneObject> DefenceEffect;
    Weak<SceneObject> ResurrectionIcon;
    Weak<SceneObject> HealingIcon;
    Weak<SceneObject> StaminaIcon;
    Weak<SceneObject> AttackIcon;
    Weak<SceneObject> DefenseIcon;

    void Describe(Fields& fields) override;
};

/// A hero of the party as a target of a consumable: the shared tile, the icons of the kinds of consumable
/// that act on the hero now, and a flash when one is used.
class InventoryHeroSlotUI final : public UIObject<InventoryHeroSlotUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Inventory/HeroSlot"};

    InventoryHeroSlotUI(Hero& hero, UseItem& useItem);

    Signal<InventoryHeroSlotUI&> SlotClicked;

    Hero& GetHero() const { return *_hero; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }

    void EnableHealingLine(int healAmount);
    void DisableHealingLine();
    void ActivateSlot(bool isActivate);
    void ActivateHealingEffect() { Restart(View().HealingEffect); }
    void ActivateStaminaEffect() { Restart(View().StaminaEffect); }
    void ActivateAttackEffect() { Restart(View().AttackEffect); }
    void ActivateDefenceEffect() { Restart(View().DefenceEffect); }
    /// Throws OutOfRangeError for anything but the five single kinds.
    SceneObject& GetByEffectIcon(ByEffectTypes category) const;

private:
    void OnInitialize() override;
    void OnDrop() override;
    void InitEffects();
    void OnEffectAdd(const EffectCalculatorHandlerArgs& args);
    void OnEffectRemove(const EffectCalculatorHandlerArgs& args);
    void ShowIcon(const Effect& effect, bool show);
    void OnHeroSlotClick();
    static void Restart(const Weak<SceneObject>& flash);

    const Ref<Hero> _hero;
    const Ref<UseItem> _useItem;
    Ref<HeroSlotUI> _heroSlotUI;
    bool _interactable = true;
};

/// The references of "UI/Inventory/InventoryUseConsumableWindow".
struct InventoryUseConsumableWindowUIView : Component, IView {
    Weak<UIRect> HeroesContainer;
    Weak<SceneObject> AmountPanel;
    Weak<Button> MinusButton;
    Weak<Button> PlusButton;
    Weak<PointerTrigger> MinusTrigger;
    Weak<PointerTrigger> PlusTrigger;
    Weak<Button> CancelButton;
    Weak<Button> UseButton;
    Weak<Engine::Text> HeroName;
    Weak<Engine::Text> ConsumableName;
    Weak<Engine::Text> Counter;

    void Describe(Fields& fields) override;
};

/// Uses a consumable on a hero of the party, or on all of it: the heroes' health bars preview a heal, and for
/// an instant heal a counter says how many units go at once. It stays open for the next use.
class InventoryUseConsumableWindowUI final : public CanvasUIObject<InventoryUseConsumableWindowUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Inventory/InventoryUseConsumableWindow"};
    static constexpr float AutoEnumerateDelay = 0.5f;
    static constexpr float AutoEnumerateTime = 1.5f;

    explicit InventoryUseConsumableWindowUI(UseItem& useItem);

    /// After each use that took effect.
    Signal<UseItem&> ItemUsed;

    int Counter() const { return _currentItemsCount; }
    int MaxItems() const { return _maxItems; }
    int HealAmount() const { return _healAmount; }
    const std::vector<Ref<InventoryHeroSlotUI>>& HeroSlots() const { return _heroSlots; }

private:
    void OnInitialize() override;
    void OnDrop() override;
    void OnUpdate();

    void OnUseButtonClick();
    void OnCancelButtonClick();
    void OnMinusButtonClick();
    void OnPlusButtonClick();
    void OnHeroSlotClick(InventoryHeroSlotUI& slot);
    void InitHeroes();
    void UpdateMaxItems();
    void UpdateAmountPanel();
    void ResetCounter();
    bool Has(ByEffectTypes category) const;
    void Flash(InventoryHeroSlotUI& slot) const;

    const Ref<UseItem> _useItem;
    std::vector<Ref<InventoryHeroSlotUI>> _heroSlots;
    Weak<InventoryHeroSlotUI> _currentSelectedHero;
    int _useItemByEffectTypes = 0;
    int _healAmount = 0;
    bool _isHotEffect = false;
    int _currentItemsCount = 1;
    int _maxItems = 1;
    bool _plusButtonPressed = false;
    bool _minusButtonPressed = false;
    float _plusButtonPressedElapsed = 0;
    float _minusButtonPressedElapsed = 0;
    int _whenPressedItemsCount = 0;
};

} // namespace Saltwake::World
