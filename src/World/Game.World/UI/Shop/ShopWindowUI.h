#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/PointerTrigger.h"
#include "Engine/UI/Text.h"
#include "Shell/Game/UI/CanvasUIObject.h"
#include "Shell/Game/ViewDescriptions/IAShopOfferViewDescription.h"
#include "World/Game.World/Library.h"

namespace Saltwake::BL {
struct CoreParams;
}

namespace Saltwake::Models {
class IAShop;
class IAShopOffer;
class SimpleResourceCollection;
struct SimpleResourceHandlerArgs;
} // namespace Saltwake::Models

namespace Saltwake::World {

class CardBlockUIBase;

/// An offer with the card that it is sold on.
using OfferView = std::pair<Ref<IAShopOffer>, const IAShopOfferViewDescription*>;

/// The references of "UI/Shop/ShopWindow".
struct ShopWindowUIView : Component, IView {
    Weak<UIRect> CardBlocksContainer;
    Weak<Button> CloseButton;
    Weak<Button> RecommendButton;
    Weak<Button> PacksButton;
    Weak<Button> SummoningButton;
    Weak<Button> ResourcesButton;
    Weak<Button> ArkaniteButton;
    Weak<PointerTrigger> RecommendButtonTrigger;
    Weak<PointerTrigger> PacksButtonTrigger;
    Weak<PointerTrigger> SummoningButtonTrigger;
    Weak<PointerTrigger> ResourcesButtonTrigger;
    Weak<PointerTrigger> ArkaniteButtonTrigger;
    Weak<Engine::Text> CategoryName;
    Weak<Engine::Text> GoldAmount;
    Weak<Engine::Text> ArkaniteAmount;
    Weak<Engine::Text> KeysAmount;

    void Describe(Fields& fields) override;
};

/// The offers of the current shop, a tab of them at a time, as a run of card blocks. The cards and overlays
/// buy; the window follows the purchases through the shop's events, and after one a close closes every
/// window.
class ShopWindowUI final : public CanvasUIObject<ShopWindowUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shop/ShopWindow"};
    static constexpr std::string_view UIAtlas = "UIAtlases/UIAtlas0";

    ShopWindowUI() = default;

    /// As a tap on its tab. Throws OutOfRangeError outside 1 to 5.
    void ShowCategory(CardCategory category);
    CardCategory CurrentCategory() const { return _currentCategory; }
    const std::vector<Ref<CardBlockUIBase>>& CardBlocks() const { return _cardBlocksUI; }

private:
    struct Tab {
        CardCategory Category;
        Weak<Button> ShopWindowUIView::* Button;
        Weak<PointerTrigger> ShopWindowUIView::* Trigger;
        void (ShopWindowUI::*Handler)(const PointerEvent&);
        std::string_view TitleKey;
    };
    static const std::array<Tab, 5>& Tabs();

    void OnInitialize() override;
    void OnDrop() override;

    void OnRecommendButtonClick(const PointerEvent&) { OnTabClick(Tabs()[0]); }
    void OnPacksButtonClick(const PointerEvent&) { OnTabClick(Tabs()[1]); }
    void OnSummoningButtonClick(const PointerEvent&) { OnTabClick(Tabs()[2]); }
    void OnResourcesButtonClick(const PointerEvent&) { OnTabClick(Tabs()[3]); }
    void OnArkaniteButtonClick(const PointerEvent&) { OnTabClick(Tabs()[4]); }
    void OnTabClick(const Tab& tab);
    void DeselectAllVolumeButtons();
    void OnCloseButtonClick();
    void OnOfferBuy();
    /// Any simple resource changed; the bar follows the gold, the arkanite and the keys.
    void OnResourceChange(const BL::CoreParams& params, const SimpleResourceHandlerArgs& args);
    void OnOfferAccept(IAShopOffer& offer);
    void UpdateResources();
    void UpdateCardBlocks();

    Ref<IAShop> _shop;
    Ref<SimpleResourceCollection> _resources;
    Ref<SpriteAtlas> _atlas;
    std::vector<OfferView> _offerViews;
    CardCategory _currentCategory = CardCategory::None;
    std::vector<Ref<CardBlockUIBase>> _cardBlocksUI;
    bool _isOfferBought = false;
};

/// Opens the shop over whatever is open, on a tab or on its default one, in place of a shop that is open.
Ref<ShopWindowUI> OpenShopWindow(std::optional<CardCategory> category = std::nullopt);

} // namespace Saltwake::World
