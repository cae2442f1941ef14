#pragma once

#include "Base/OrderedMap.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Shell/Game/UI/CanvasUIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class AudioClip;
class AudioSource;
class PointerTrigger;
struct PointerEvent;
} // namespace Saltwake::Engine

namespace Saltwake::Models {
class EquipItem;
class Inventory;
struct InventoryItemsPriceInfo;
} // namespace Saltwake::Models

namespace Saltwake::World {

class EffectUIBase;
class EnchantmentOverlayBaseUI;
class InventoryItemsUI;
class SharedEquippingItemUI;
class SharedInventoryItemUIBase;
class SharedItemUIBase;
class SharedMatItemUI;

/// The references of "UI/Enchant/EnchantmentWindow".
struct EnchantmentWindowUIView : Component, IView {
    Weak<UIRect> ItemsContainer;
    Weak<UIRect> ResourcesContainer;
    Weak<UIRect> EnchantmentItemContainer;
    Weak<UIRect> UpgradeEffectsContainer;
    Weak<SceneObject> ProductionPanel;
    Weak<SceneObject> EffectPanel;
    Weak<SceneObject> ResourcesPanel;
    Weak<SceneObject> ButtonsPanel;
    Weak<SceneObject> InfoLevelDowngradePanel;
    Weak<SceneObject> MaxLevelPanel;
    /// Why the button is greyed, when it is.
    Weak<SceneObject> ShortNote;
    Weak<SceneObject> InfoOverlay;
    Weak<UIRect> OverlayContainer;
    /// Says that there is nothing to enchant; may be absent.
    Weak<SceneObject> NothingPanel;
    Weak<Button> CloseButton;
    Weak<Button> LegendButton;
    Weak<Button> CreateButton;
    Weak<PointerTrigger> CreateTrigger;
    Weak<Button> InfoOverlayCloseButton;
    Weak<Engine::Text> CoinsAmount;
    Weak<Engine::Text> CoinsPriceAmount;
    Weak<Engine::Text> ItemName;
    Weak<Engine::Text> EnchantmentNextLevel;
    Weak<Engine::Text> InfoLevelDowngradePanelText;
    Weak<Engine::Text> ItemType;
    Weak<Engine::Text> ItemDescription;
    Weak<Engine::Image> CreateButtonProgress;
    Ref<Engine::AudioClip> EnchantSound;

    void Describe(Fields& fields) override;
};

/// The enchanter's bench: every piece of equipment the player holds, and for the chosen one its stats now and
/// at the next level, the price of one attempt and what a failure costs. Holding the button for a second
/// makes one attempt, and the result lies over the window.
class EnchantmentWindowUI final : public CanvasUIObject<EnchantmentWindowUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Enchant/EnchantmentWindow"};
    static constexpr float CreateButtonPressedTime = 1.0f;
    static constexpr std::string_view DowngradeText = "Lock_Downgrade_Sharpening";

    EnchantmentWindowUI();

    /// Null while the player holds no equipment.
    SharedEquippingItemUI* Selected() const { return _currentSelectedItemUI.Get(); }
    InventoryItemsUI* ItemsList() const { return _inventoryItemsUI.Get(); }
    const std::vector<Ref<EffectUIBase>>& UpgradeEffects() const { return _upgradeEffects; }
    const OrderedMap<Ref<SharedMatItemUI>, const InventoryItemsPriceInfo*>& ResourcesUIs() const {
        return _resourcesUIs;
    }

    // The gold and material multipliers of one attempt at the item's own level.
    static float GoldMultiplier(const EquipItem& item);
    static float ItemsMultiplier(const EquipItem& item);
    /// Whether the player can pay for one attempt now.
    static bool IsAffordable(const EquipItem& item);
    /// The key of what the item's next attempt lacks, or "".
    static std::string ShortfallOf(const EquipItem& item);

private:
    void OnInitialize() override;
    void OnDrop() override;

    void OnCloseButtonClick();
    void OnLegendButtonClick();
    void OnInfoOverlayCloseButtonClick();
    void OnCreateButtonDown(const PointerEvent& event);
    void OnCreateButtonUp(const PointerEvent& event);
    void OnItemClick(SharedItemUIBase& cell);
    void OnItemInInfoBlockClick(SharedInventoryItemUIBase& cell);
    void OnResourceItemClick(SharedInventoryItemUIBase& cell);
    void OnTick();

    void UpdateItems();
    void UpdateGrayOutViewItems();
    void UpdateItemInfo();
    void UpdateItemCost();
    void UpdateGold();
    void UpdateButtons();
    void EnchantItem();
    EquipItem& SelectedItem() const;

    Ref<Inventory> _inventory;
    Weak<SharedEquippingItemUI> _currentSelectedItemUI;
    Ref<SharedInventoryItemUIBase> _infoItemUI;
    bool _createButtonPressed = false;
    float _createButtonPressedElapsed = 0;
    std::vector<Ref<EffectUIBase>> _upgradeEffects;
    Ref<InventoryItemsUI> _inventoryItemsUI;
    OrderedMap<Ref<SharedMatItemUI>, const InventoryItemsPriceInfo*> _resourcesUIs;
    Weak<AudioSource> _oneShotAudioSource;
};

} // namespace Saltwake::World
