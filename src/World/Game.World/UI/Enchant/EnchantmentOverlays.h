#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Models {
class EquipItem;
class Inventory;
} // namespace Saltwake::Models

namespace Saltwake::World {

class EffectUIBase;
class SharedInventoryItemUIBase;

/// The references of the three result panels' templates.
struct EnchantmentOverlayBaseUIView : Component, IView {
    Weak<UIRect> ItemContainer;
    Weak<UIRect> ItemParametersContainer;
    Weak<SceneObject> ArrowNext;
    Weak<Button> CloseButton;
    Weak<Button> ConfirmButton;
    Weak<Engine::Text> ItemName;
    Weak<Engine::Text> PreviousAmount;
    Weak<Engine::Text> CurrentAmount;

    void Describe(Fields& fields) override;
};

/// What one enchanting attempt did to an item: its level before and after, and each main stat before and
/// after. It lies over the enchanting window, which listens to a tap on the item.
class EnchantmentOverlayBaseUI : public UIObject<EnchantmentOverlayBaseUIView> {
public:
    Signal<SharedInventoryItemUIBase&> ItemClicked;

    /// Already at its new level.
    EquipItem& Item() const { return *_item; }
    const std::vector<Ref<EffectUIBase>>& EffectsUI() const { return _effectsUI; }

protected:
    EnchantmentOverlayBaseUI(Inventory& inventory, EquipItem& item);

    void OnInitialize() override;
    void OnDrop() override;
    /// Makes the stat rows of the kind.
    virtual void UpdateParameters() = 0;
    /// One row of the kind for each main stat of the item.
    template <class Row, class... Extra>
    void MakeRows(Extra... extra);
    /// "+N", or `zero` at level 0.
    static std::string LevelText(int level, std::string_view zero);

private:
    void Close();

    std::vector<Ref<EffectUIBase>> _effectsUI;
    const Ref<Inventory> _inventory;
    const Ref<EquipItem> _item;
};

/// The level went up.
class EnchantmentOverlaySuccessUI final : public EnchantmentOverlayBaseUI {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Enchant/EnchantmentSuccess"};
    EnchantmentOverlaySuccessUI(Inventory& inventory, EquipItem& item)
        : EnchantmentOverlayBaseUI(inventory, item) {}

private:
    void OnInitialize() override;
    void UpdateParameters() override;
};

/// The level stayed where it was.
class EnchantmentOverlayNeutralUI final : public EnchantmentOverlayBaseUI {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Enchant/EnchantmentNeutral"};
    EnchantmentOverlayNeutralUI(Inventory& inventory, EquipItem& item)
        : EnchantmentOverlayBaseUI(inventory, item) {}

private:
    void OnInitialize() override;
    void UpdateParameters() override;
};

/// The level fell from `previousEnchantment`.
class EnchantmentOverlayFailUI final : public EnchantmentOverlayBaseUI {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Enchant/EnchantmentFail"};
    EnchantmentOverlayFailUI(Inventory& inventory, EquipItem& item, int previousEnchantment)
        : EnchantmentOverlayBaseUI(inventory, item), _previousEnchantment(previousEnchantment) {}

    int PreviousEnchantment() const { return _previousEnchantment; }

private:
    void OnInitialize() override;
    void UpdateParameters() override;

    const int _previousEnchantment;
};

} // namespace Saltwake::World
