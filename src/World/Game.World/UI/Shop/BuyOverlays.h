#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Model/BLFrameworkV3/Library.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/UI/Shop/ShopWindowUI.h"

namespace Saltwake::Models {
class IAShopGachaOffer;
class IAShopSimpleOffer;
struct IAShopOfferHandlerArgs;
} // namespace Saltwake::Models

namespace Saltwake::World {

class RewardItemsUI;
class SharedItemInfoUIBase;

/// The references of "UI/Shop/ItemBuyOverlay".
struct ItemBuyOverlayUIView : Component, IView {
    Weak<UIRect> ItemContainer;
    std::vector<Weak<SceneObject>> ItemsRarity;
    Weak<Button> CancelButton;
    Weak<Button> ConfirmButton;
    Weak<Engine::Text> Name;
    Weak<Engine::Text> PriceAmount;
    Weak<Engine::Image> Icon;
    Weak<SceneObject> PriceChip;
    /// Why the offer cannot be bought, when it cannot.
    Weak<SceneObject> ShortNote;

    void Describe(Fields& fields) override;
};

/// Asks before a small offer is bought. It buys nothing itself: the card hears `OfferAccepted`.
class ItemBuyOverlayUI final : public UIObject<ItemBuyOverlayUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shop/ItemBuyOverlay"};

    ItemBuyOverlayUI(std::vector<Ref<IReward>> rewards, Ref<IPrice> price, IAShopOffer& offer,
                     const IAShopOfferViewDescription& offerView);

    Signal<> OfferAccepted;
    Signal<> OfferDeclined;

private:
    void OnInitialize() override;
    void OnDrop() override;
    void OnConfirmButtonClick();
    void OnCancelButtonClick();

    const std::vector<Ref<IReward>> _rewards;
    const Ref<IPrice> _price;
    const Ref<IAShopOffer> _offer;
    const IAShopOfferViewDescription& _offerView;
};

/// The references of "UI/Shop/BoxShopWindow".
struct BoxShopWindowUIView : Component, IView {
    Weak<UIRect> ItemsContainer12;
    Weak<UIRect> ItemsContainer9;
    Weak<UIRect> ItemsContainer4;
    Weak<UIRect> ItemInfoContainer;
    Weak<Button> BackButton;
    Weak<Button> CancelButton;
    Weak<Button> ConfirmButton;
    Weak<Engine::Text> PackName;
    Weak<Engine::Text> ArkaniteAmount;
    Weak<Engine::Text> ArkanitePrice;
    Weak<Engine::Image> BoxImage;

    /// Why the pack cannot be bought, when it cannot.
    Weak<SceneObject> ShortNote;

    void Describe(Fields& fields) override;
};

/// A pack: what is in it, the details of the chosen reward, and the button that buys it.
class BoxShopWindowUI final : public UIObject<BoxShopWindowUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shop/BoxShopWindow"};

    BoxShopWindowUI(std::vector<Ref<IReward>> rewards, Ref<IPrice> price, IAShopOffer& offer,
                    const IAShopOfferViewDescription& offerView, Ref<SpriteAtlas> atlas);

    /// The single results of the purchase.
    Signal<const std::vector<Ref<IRewardResult>>&> OfferAccepted;

    UIRect& ItemsContainer() const { return *_itemsContainer; }

private:
    void OnInitialize() override;
    void OnDrop() override;
    void OnBackButtonClick();
    void OnCancelButtonClick();
    void OnConfirmButtonClick();
    bool OnItemClick(int index, IReward& reward);
    void OnOfferBuy(const IAShopOfferHandlerArgs& args);

    const std::vector<Ref<IReward>> _rewards;
    const Ref<IPrice> _price;
    const Ref<IAShopOffer> _offer;
    const IAShopOfferViewDescription& _offerView;
    const Ref<SpriteAtlas> _atlas;
    Weak<UIRect> _itemsContainer;
    Ref<RewardItemsUI> _rewardsUI;
    Weak<SharedItemInfoUIBase> _itemInfo;
};

/// The references of "UI/Shop/KeyBuyOverlay".
struct KeyBuyOverlayUIView : Component, IView {
    Weak<Button> CancelButton;
    Weak<Button> ConfirmButton;
    Weak<Engine::Text> Name;
    Weak<SceneObject> Run1Text;
    Weak<SceneObject> Run10Text;
    Weak<Engine::Text> PriceAmount;
    Weak<Engine::Text> KeysAmount;

    /// Says that the arkanite is short, so that Buy leads to the arkanite first.
    Weak<SceneObject> ShortNote;

    void Describe(Fields& fields) override;
};

/// Offers the keys that a summoning lacks, for arkanite; without the arkanite, the shop's arkanite tab.
class KeyBuyOverlayUI final : public UIObject<KeyBuyOverlayUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shop/KeyBuyOverlay"};
    /// The offer of the current shop that sells keys.
    static constexpr std::string_view BuyKeyOfferKey = "hidden";

    KeyBuyOverlayUI(IAShopGachaOffer& offer, int runsAmount);

    Signal<IRewardResult&> Confirmed;
    Signal<> Declined;

    int KeysRequired() const { return _keysRequired; }

private:
    void OnInitialize() override;
    void OnDrop() override;
    void OnConfirmButtonClick();
    void OnCancelButtonClick();

    const Ref<IAShopGachaOffer> _offer;
    const int _runsAmount;
    int _keysRequired = 0;
    Ref<IAShopSimpleOffer> _keyOffer;
    bool _arkaniteNotEnough = false;
};

} // namespace Saltwake::World
