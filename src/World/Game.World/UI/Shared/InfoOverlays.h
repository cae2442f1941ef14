#pragma once

#include "Model/BLFrameworkV3/Library.h"
#include "Model/Game.Models/Items/ItemBase.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Models {
class InventoryItem;
}

namespace Saltwake::World {

/// The references of "UI/Shared/ItemInfoOverlay", which the reward, price and enemy overlays share.
struct ItemInfoOverlayUIView : Component, IView {
    Weak<UIRect> FullItemInfoContainer;
    Weak<Button> CloseButton;
    Weak<Engine::Button> BackgroundButton;

    void Describe(Fields& fields) override;
};

/// What the information overlays have in common: each closes an open one of its own class when it is made,
/// and either button closes it.
class InfoOverlayUIBase : public CanvasUIObject<ItemInfoOverlayUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/ItemInfoOverlay"};

protected:
    InfoOverlayUIBase() = default;

    /// From the constructor of each kind, which names its own class.
    template <class T>
    static void CloseOpenOne() {
        UIManager& ui = UIManager::Instance();
        if (ui.CheckWindowExists<T>()) ui.CloseWindowImmediately<T>();
    }

    void OnInitialize() override;
    /// Fills the emptied container.
    virtual void CreatePanel(UIRect& container) = 0;

private:
    void OnCloseButtonClick();
};

/// The detailed panel of an item or a blueprint, as a window over the one below:
///
///     UIManager::Instance().CreateWindow(New<ItemInfoOverlayUI>(description, item), false, false);
class ItemInfoOverlayUI final : public InfoOverlayUIBase {
public:
    ItemInfoOverlayUI(const ItemDescriptionBase& itemDescription, InventoryItem* item);

private:
    void CreatePanel(UIRect& container) override;

    const Ref<InventoryItem> _item;
    const Ref<const ItemDescriptionBase> _itemDescription;
};

/// The panel of a reward result.
class SharedRewardInfoOverlayUI final : public InfoOverlayUIBase {
public:
    explicit SharedRewardInfoOverlayUI(Ref<IRewardResult> rewardResult);

private:
    void CreatePanel(UIRect& container) override;

    const Ref<IRewardResult> _rewardResult;
};

/// The panel of a price.
class SharedPriceInfoOverlayUI final : public InfoOverlayUIBase {
public:
    explicit SharedPriceInfoOverlayUI(Ref<IPrice> price);

private:
    void CreatePanel(UIRect& container) override;

    const Ref<IPrice> _price;
};

} // namespace Saltwake::World
