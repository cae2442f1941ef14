#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Model/BLFrameworkV3/Library.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/UI/Shop/ShopWindowUI.h"

namespace Saltwake::Game {
class CharacterUiAnimation;
}

namespace Saltwake::Models {
class RenewableResourcePrice;
struct IAShopOfferHandlerArgs;
} // namespace Saltwake::Models

namespace Saltwake::World {

/// A row of reward-icon slots on a card.
struct ItemsIconsUIView : Component, IView {
    std::vector<Weak<UIRect>> ItemContainers;

    void Describe(Fields& fields) override;
};

/// The references that the card templates provide; a kind uses those that it needs.
struct ShopCardUIView : Component, IView {
    Weak<ItemsIconsUIView> ItemsIconsView1;
    Weak<ItemsIconsUIView> ItemsIconsView3;
    Weak<ItemsIconsUIView> ItemsIconsView4;
    Weak<ItemsIconsUIView> ItemsIconsView5;
    Weak<SceneObject> AmountLeftPanel;
    Weak<Engine::Text> AmountLeftText;
    Weak<SceneObject> RefreshTimerPanel;
    Weak<Engine::Text> RefreshTimerText;
    Weak<SceneObject> BadgeLimited;
    Weak<SceneObject> BadgePopular;
    Weak<SceneObject> BadgeNew;
    Weak<SceneObject> BadgeTime;
    Weak<Engine::Text> BadgeTimeText;
    Weak<SceneObject> BadgeBonus;
    Weak<Engine::Text> BadgeBonusAmountText;
    Weak<SceneObject> BadgeSalePanel;
    Weak<Engine::Text> BadgeSaleDiscountText;
    Weak<Engine::Text> BadgeSalePriceText;
    Weak<SceneObject> Locked;
    Weak<SceneObject> PriceContainer;
    Weak<SceneObject> AdPriceContainer;
    Weak<Engine::Text> PriceAmountText;
    Weak<Engine::Image> PriceIcon;
    std::vector<Weak<CharacterUiAnimation>> CharactersAnimations;
    Weak<Button> Button;
    Weak<Engine::Text> CardName;
    Weak<Engine::Image> Image;
    Weak<Engine::Image> Border;
    Weak<Engine::Image> Background;
    Weak<Engine::Image> BackCloud;
    Weak<Engine::Image> Cloud;
    Weak<Engine::Image> Shine;
    Weak<Engine::Image> ButtonBack;

    void Describe(Fields& fields) override;
};

/// The card of one offer. Its state follows the offer every frame: stock left, a restore or refill timer, the
/// time left of a temporary offer. Its button starts the purchase of its kind.
class ShopCardBaseUI : public UIObject<ShopCardUIView> {
public:
    Signal<IAShopOffer&> OfferAccepted;

    IAShopOffer& Offer() const { return *_offer; }
    const std::vector<Ref<IReward>>& Rewards() const { return _rewards; }

    /// The time text of a span in milliseconds: seconds under an hour, minutes under a day, else hours.
    static std::string GetTimeLeft(int64_t timeLeft);

protected:
    ShopCardBaseUI(IAShopOffer& offer, const IAShopOfferViewDescription& offerView, Ref<SpriteAtlas> atlas);

    void OnInitialize() override;
    void OnDrop() override;
    virtual void UpdateCardName() {}
    virtual void OnButtonClick() {}
    /// After a purchase: the stock left, then the notice.
    void OnOfferAccept();
    void UpdateRewards(ItemsIconsUIView& row, int count);
    /// The nearest enclosing object of the shop window.
    SceneObject& ShopRoot() const;
    /// The shop window the card lies in, which what the card shows over the whole shop belongs to; so that
    /// closing the shop closes it too.
    IUIObject* ShopWindow() const;
    void RequireRewards() const;

    const Ref<IAShopOffer> _offer;
    const IAShopOfferViewDescription& _offerView;
    const Ref<SpriteAtlas> _atlas;
    std::vector<Ref<IReward>> _rewards;
    bool _hasRewards = false;

private:
    void UpdateCharacters();
    void UpdateBadges();
    void UpdateRarity();
    void UpdatePrice();
    void UpdateState();
    void ShowAmountLeft();

    Ref<RenewableResourcePrice> _renewableResourcePrice;
};

/// Sold through the item buy overlay.
class ShopCardSmallUI final : public ShopCardBaseUI {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shop/ShopCardSmall"};

    ShopCardSmallUI(IAShopOffer& offer, const IAShopOfferViewDescription& offerView, Ref<SpriteAtlas> atlas)
        : ShopCardBaseUI(offer, offerView, std::move(atlas)) {}

private:
    void OnInitialize() override;
    void UpdateCardName() override;
    void OnButtonClick() override;
    void OnOfferBuy(const IAShopOfferHandlerArgs& args);
};

/// A pack, sold through the box window.
class ShopCardMiddleUI : public ShopCardBaseUI {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shop/ShopCardMiddle"};

    ShopCardMiddleUI(IAShopOffer& offer, const IAShopOfferViewDescription& offerView, Ref<SpriteAtlas> atlas)
        : ShopCardBaseUI(offer, offerView, std::move(atlas)) {}

protected:
    void OnInitialize() override;
    void OnButtonClick() override;
    void OnBoxAccept(const std::vector<Ref<IRewardResult>>& rewardResults);
};

/// A pack of four, without a picture.
class ShopCardMiddleStarterPackUI final : public ShopCardMiddleUI {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shop/ShopCardMiddleStarterPack"};

    using ShopCardMiddleUI::ShopCardMiddleUI;

private:
    void OnInitialize() override;
};

/// The summoning, which opens its own window.
class ShopCardBigUI final : public ShopCardBaseUI {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shop/ShopCardBig"};

    ShopCardBigUI(IAShopOffer& offer, const IAShopOfferViewDescription& offerView, Ref<SpriteAtlas> atlas)
        : ShopCardBaseUI(offer, offerView, std::move(atlas)) {}

private:
    void OnInitialize() override;
    void OnButtonClick() override;
};

/// The references of the reward icons of cards.
struct ShopRewardBaseUIView : Component, IView {
    Weak<Engine::Image> Image;

    void Describe(Fields& fields) override;
};

/// The icon of one reward on a card, framed by its rarity: each rarity is a template of its own.
class ShopRewardBaseUI : public UIObject<ShopRewardBaseUIView> {
protected:
    ShopRewardBaseUI(Ref<IRewardResult> result, Ref<SpriteAtlas> atlas)
        : _result(std::move(result)), _atlas(std::move(atlas)) {}

    void OnInitialize() override;

private:
    void UpdateImage();

    const Ref<IRewardResult> _result;
    const Ref<SpriteAtlas> _atlas;
};

template <int TRarity>
struct ShopRewardUI : ShopRewardBaseUI {
    ShopRewardUI(Ref<IRewardResult> result, Ref<SpriteAtlas> atlas)
        : ShopRewardBaseUI(std::move(result), std::move(atlas)) {}
};

struct ShopRewardCommonUI final : ShopRewardUI<0> {
    static constexpr UIPrefabAttribute Prefab{"UI/Shop/ShopItemCommon"};
    using ShopRewardUI::ShopRewardUI;
};
struct ShopRewardUncommonUI final : ShopRewardUI<1> {
    static constexpr UIPrefabAttribute Prefab{"UI/Shop/ShopItemUncommon"};
    using ShopRewardUI::ShopRewardUI;
};
struct ShopRewardRareUI final : ShopRewardUI<2> {
    static constexpr UIPrefabAttribute Prefab{"UI/Shop/ShopItemRare"};
    using ShopRewardUI::ShopRewardUI;
};
struct ShopRewardEpicUI final : ShopRewardUI<3> {
    static constexpr UIPrefabAttribute Prefab{"UI/Shop/ShopItemEpic"};
    using ShopRewardUI::ShopRewardUI;
};
struct ShopRewardLegendUI final : ShopRewardUI<4> {
    static constexpr UIPrefabAttribute Prefab{"UI/Shop/ShopItemLegend"};
    using ShopRewardUI::ShopRewardUI;
};

/// The icon of the reward's previewed result, in the frame of its rarity. Throws ArgumentError for a kind
/// that has no rarity, and OutOfRangeError for a rarity outside 0 to 4.
Ref<ShopRewardBaseUI> RewardUIFactoryMethod(IReward& reward, Ref<SpriteAtlas> atlas);

} // namespace Saltwake::World
