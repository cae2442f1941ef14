#pragma once

#include "World/Game.World/UI/Shared/ItemsUI.h"

#include <functional>

namespace Saltwake::Models {
class SimpleResourceCollection;
}

namespace Saltwake::World {

/// A price cell of a currency; item prices are shown in inventory item cells.
class SharedPriceUIBase : public SharedItemUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/ItemCell"};

    Signal<SharedPriceUIBase&> Clicked;

    IPrice& Price() const { return *_price; }

protected:
    SharedPriceUIBase(Ref<IPrice> price, Ref<Sprite> icon, int rarity);

    void OnInitialize() override;
    void OnDrop() override;

private:
    const Ref<IPrice> _price;
    const Ref<Sprite> _icon;
};

/// The amount of a currency, in red when the player holds less of it.
class SimpleResourcePriceUI final : public SharedPriceUIBase {
public:
    SimpleResourcePriceUI(Ref<IPrice> price, Ref<Sprite> icon, int rarity, int amount);

private:
    void OnInitialize() override;

    const int _amount;
};

/// A row of what the player pays: a cell for each single price, sorted by rarity when asked. Attach it to the
/// container of the cells:
///
///     GetUIManager().CreateUiObjectOn(New<PriceItemsUI>(prices, View().Costs, false, true), View().Costs,
///     this);
class PriceItemsUI final : public UIObject<EmptyView> {
public:
    static constexpr std::string_view UIAtlas = "UIAtlases/UIAtlas0";

    PriceItemsUI(const std::vector<Ref<IPrice>>& prices, AnySceneObject parent, bool combine, bool sortItems);

    /// Takes over a tap, when it answers true. Not asked while the row combines.
    std::function<bool(int index, IPrice& price)> ItemClicked;

    void UpdatePrices(const std::vector<Ref<IPrice>>& prices);

private:
    void OnInitialize() override;
    void OnDrop() override;
    void CreatePrices();
    /// Whether the owner took the tap.
    bool AskOwner(const SharedItemUIBase& cell);
    void OnItemPriceClicked(SharedInventoryItemUIBase& cell);
    void OnCurrencyPriceClicked(SharedPriceUIBase& cell);
    void OpenInfoOverlay(Ref<IUIObject> overlay);

    std::vector<Ref<IPrice>> _prices;
    SceneObject& _parent;
    const bool _combine;
    const bool _sortItems;
    std::vector<Ref<SharedItemUIBase>> _itemsUIList;
    OrderedMap<const SharedItemUIBase*, Ref<IPrice>> _itemsUIPrices;
    Ref<Inventory> _inventory;
    Ref<SpriteAtlas> _atlas;
    Weak<IUIObject> _itemInfoOverlay;
};

/// The references of the block in the upgrade overlays that carries the price.
struct ResourcesForUpgradeUIView : Component, IView {
    Weak<UIRect> ItemsContent;
    Weak<SceneObject> GoldRoot;
    /// Left to the window.
    Weak<Engine::Text> CoinPlayer;
    Weak<Engine::Text> PriceAmount;

    void Describe(Fields& fields) override;
};

/// The gold line and the material cells of one price, on a block of the owner's template:
///
///     auto block = GetUIManager().CreateUiObjectOn(New<ResourcesForUpgradeUI>(price), View().Price, this);
class ResourcesForUpgradeUI final : public UIObject<ResourcesForUpgradeUIView> {
public:
    explicit ResourcesForUpgradeUI(Ref<IPrice> price);

    Signal<SharedInventoryItemUIBase&> ItemClicked;

    /// Replaces the price and shows it afresh.
    void UpdateState(Ref<IPrice> price);

private:
    void OnInitialize() override;
    void OnDrop() override;
    void UpdatePrice();

    Ref<IPrice> _price;
    Ref<Inventory> _inventory;
    std::vector<Ref<SharedMatItemUI>> _itemUIs;
    Ref<SimpleResourceCollection> _resources;
};

} // namespace Saltwake::World
