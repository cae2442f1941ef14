#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Models {
class EquipItem;
class InventoryItem;
struct EffectDescription;
struct EquipItemDescription;
} // namespace Saltwake::Models

namespace Saltwake::World {

struct EffectViewDescription;

/// The references of a stat line's template.
struct EffectUIBaseView : Component, IView {
    Weak<Engine::Text> Type;
    Weak<Engine::Text> Amount;
    Weak<Engine::Text> NextAmount;

    void Describe(Fields& fields) override;
};

/// One main stat of an item: its name and its amount at the item's grade and enchantment. Only effects of
/// the seven stat types have a line (`EffectsSimpleParser::HasStat`).
class EffectUIBase : public UIObject<EffectUIBaseView> {
public:
    const EffectDescription& Description() const { return *_description; }
    /// Null for an item that is not owned.
    EquipItem* Item() const { return _item.Get(); }
    const EquipItemDescription& ItemDesc() const { return *_itemDesc; }

    int GetBaseAmount() const;

    EffectUIBase(const EffectDescription& description, EquipItem* item, const EquipItemDescription& itemDesc);

protected:
    void OnInitialize() override;
    /// The amount of the item, after `Type` has been written.
    virtual void ShowAmounts(const std::string& amount) = 0;
    /// Rounded, at the item's grade and the given enchantment.
    std::string AmountAt(int enchantment) const;

private:
    const Ref<const EffectDescription> _description;
    const Ref<EquipItem> _item;
    const Ref<const EquipItemDescription> _itemDesc;
};

/// A stat in the header of the item's information panel.
class HeaderEffectUI final : public EffectUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/HeaderEffect"};
    using EffectUIBase::EffectUIBase;

private:
    void ShowAmounts(const std::string& amount) override;
};

/// Before enchanting: now, and after one more level. The upgrade lines need an item.
class UpgradeEffectUI final : public EffectUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/UpgradeEffect"};
    using EffectUIBase::EffectUIBase;

private:
    void ShowAmounts(const std::string& amount) override;
};

/// After a successful enchantment: before it, and now.
class UpgradeEffectSuccessUI final : public EffectUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/UpgradeEffectSuccess"};
    using EffectUIBase::EffectUIBase;

private:
    void ShowAmounts(const std::string& amount) override;
};

/// After a failed enchantment: at the level before the attempt, and now.
class UpgradeEffectFailUI final : public EffectUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/UpgradeEffectFail"};

    UpgradeEffectFailUI(const EffectDescription& description, EquipItem* item,
                        const EquipItemDescription& itemDesc, int previousEnchantment);

private:
    void ShowAmounts(const std::string& amount) override;

    const int _previousEnchantment;
};

/// The same amount twice.
class UpgradeEffectNeutralUI final : public EffectUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/UpgradeEffectNeutral"};
    using EffectUIBase::EffectUIBase;

private:
    void ShowAmounts(const std::string& amount) override;
};

/// The references of the affix line's template; the enemy panel's skill lines share it.
struct AffixTextUIView : Component, IView {
    Weak<Engine::Text> Header;
    Weak<Engine::Text> Text;
    Weak<Engine::Image> Paragraph;

    void Describe(Fields& fields) override;
};

/// An affix of an item, or any effect with a written text: its name in the colour of its rarity, and its
/// text with the numbers of its data.
class AffixTextUI final : public UIObject<AffixTextUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/AffixText"};

    AffixTextUI(const EffectDescription& description, const EffectViewDescription& effectView,
                InventoryItem& item);

private:
    void OnInitialize() override;

    const Ref<const EffectDescription> _description;
    const EffectViewDescription& _effectView;
    const Ref<InventoryItem> _item;
};

} // namespace Saltwake::World
