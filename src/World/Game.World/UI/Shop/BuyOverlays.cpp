/*
 * Fills and runs three purchase dialogs: a small offer, a pack and a purchase of missing keys.
 * Each one compares the price with what the player owns while it initializes, then sets its
 * labels, its shortfall note and what its confirm button can do. They differ in who makes the
 * purchase: the small offer only signals acceptance, the pack sends a buy command and waits for
 * the offer's buy event, and the key dialog sends its command and reports a previewed result at
 * once. Outcomes leave through signals, which are raised before the dialog closes because dropping
 * it clears their listeners.
 */
#include "World/Game.World/UI/Shop/BuyOverlays.h"

#include "Engine/Scene/Fields.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Resources/ResourceRules.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/Shops/IAShop.h"
#include "Model/Game.Models/Shops/IAShopGachaOffer.h"
#include "Model/Game.Models/Shops/IAShopSimpleOffer.h"
#include "Model/Game.Models/Shops/IAShopTemporaryOffer.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/Communication/Commands/ShopCommands.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/SimpleResourceViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Shared/RewardItemsUI.h"
#include "World/Game.World/UI/Shared/SharedIcons.h"
#include "World/Game.World/UI/Shared/SharedItemInfoUI.h"
#include "World/Game.World/UI/Shared/ShortfallNote.h"
#include "World/Game.World/Views/RewardPreview.h"
#include "World/Game.World/Views/RewardsViewUtil.h"
#include "World/Game.World/Views/SimpleResourcesViewUtil.h"

namespace Saltwake::World {

namespace {

// Looks the resource up in the current global context on every call and hands back a reference, so
// the amount read from it belongs to the model and not to a snapshot.
SimpleResource& Resource(std::string_view key) {
    return GlobalState::Context()->GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources)[key];
}

} // namespace

// The small offer.

void ItemBuyOverlayUIView::Describe(Fields& fields) {
    fields.Required("ItemContainer", ItemContainer);
    fields.Required("ItemsRarity", ItemsRarity);
    fields.Required("CancelButton", CancelButton);
    fields.Required("ConfirmButton", ConfirmButton);
    fields.Required("Name", Name);
    fields.Required("PriceAmount", PriceAmount);
    fields.Required("Icon", Icon);
    fields.Required("PriceChip", PriceChip);
    fields.Required("ShortNote", ShortNote);
}

ItemBuyOverlayUI::ItemBuyOverlayUI(std::vector<Ref<IReward>> rewards, Ref<IPrice> price, IAShopOffer& offer,
                                   const IAShopOfferViewDescription& offerView)
    : _rewards(std::move(rewards)), _price(std::move(price)), _offer(&offer), _offerView(offerView) {}

// The price decides the look of the button: a resource price shows amount and icon, while any
// other kind shows a text key and hides both icon and chip. Whether it can be paid is asked of the
// price itself, so that check works for both kinds.
void ItemBuyOverlayUI::OnInitialize() {
    UIObject::OnInitialize();
    ItemBuyOverlayUIView& view = View();
    // Empties the container before the reward cells are created in it at the end of this method;
    // in the other order the new cells would be destroyed too.
    view.ItemContainer->GetSceneObject().DestroyChildren();
    OnClick(view.ConfirmButton.Get(), {this, &ItemBuyOverlayUI::OnConfirmButtonClick});
    OnClick(view.CancelButton.Get(), {this, &ItemBuyOverlayUI::OnCancelButtonClick});

    if (auto* price = As<SimpleResourcePrice>(_price.Get())) {
        SimpleResource& paid = price->Resource();
        view.PriceAmount->SetText(
            SimpleResourcesViewUtil::GetCost(paid.Key(), price->GetAmount(), paid.GetAmount()));
        // The icon of what is paid, as on the card: gold must not look like arkanite.
        const auto& resource = ViewBag::Get<SimpleResourceViewDescription>(paid.Description());
        view.Icon->SetSprite(SharedIcons::Find(resource.Icon));
    } else {
        // No amount to show: the button says what it does, on the button's own face.
        view.PriceAmount->SetKey("Shop_Text_Buy");
        view.Icon->GetSceneObject().SetActive(false);
        view.PriceChip->GetComponent<Engine::Image>()->SetEnabled(false);
    }
    // Whatever the price is paid in; a temporary offer is never sold.
    const bool payable = _price->Check();
    view.ConfirmButton->SetInteractable(!Is<IAShopTemporaryOffer>(_offer.Get()) && payable);
    ShortfallNote::Show(*view.ShortNote, payable ? "" : ShortfallNote::Of(*_price));

    // Only the first reward gives the title, even when there are several. The lambda holds its own
    // reference to that reward, so it needs nothing from this dialog when the name is composed.
    if (!_rewards.empty())
        view.Name->SetComposed(
            [reward = _rewards.front()] { return RewardsViewUtil::GetRewardName(*reward); });
    // Rarity is an index into the markers: with a rarity of 2 only the third one is active. A
    // value outside the list leaves them all off.
    for (size_t rarity = 0; rarity < view.ItemsRarity.size(); ++rarity)
        view.ItemsRarity[rarity]->SetActive(static_cast<int>(rarity) == _offerView.Rarity);
    GetUIManager().CreateUiObjectOn(
        New<RewardItemsUI>(_rewards, *view.ItemContainer, false, false, false, false), *view.ItemContainer,
        this);
}

void ItemBuyOverlayUI::OnDrop() {
    OfferAccepted.Clear();
    OfferDeclined.Clear();
    UIObject::OnDrop();
}

// Sends no buy command; the purchase is left to whoever listens to the signal. The signal goes out
// before closing, while its listeners are still attached.
void ItemBuyOverlayUI::OnConfirmButtonClick() {
    OfferAccepted();
    GetUIManager().CloseUiObject(this);
}

void ItemBuyOverlayUI::OnCancelButtonClick() {
    OfferDeclined();
    GetUIManager().CloseUiObject(this);
}

// The pack.

void BoxShopWindowUIView::Describe(Fields& fields) {
    fields.Required("ItemsContainer12", ItemsContainer12);
    fields.Required("ItemsContainer9", ItemsContainer9);
    fields.Required("ItemsContainer4", ItemsContainer4);
    fields.Required("ItemInfoContainer", ItemInfoContainer);
    fields.Required("BackButton", BackButton);
    fields.Required("CancelButton", CancelButton);
    fields.Required("ConfirmButton", ConfirmButton);
    fields.Required("PackName", PackName);
    fields.Required("ArkaniteAmount", ArkaniteAmount);
    fields.Required("ArkanitePrice", ArkanitePrice);
    fields.Required("BoxImage", BoxImage);
    fields.Required("ShortNote", ShortNote);
}

BoxShopWindowUI::BoxShopWindowUI(std::vector<Ref<IReward>> rewards, Ref<IPrice> price, IAShopOffer& offer,
                                 const IAShopOfferViewDescription& offerView, Ref<SpriteAtlas> atlas)
    : _rewards(std::move(rewards)), _price(std::move(price)), _offer(&offer), _offerView(offerView),
      _atlas(std::move(atlas)) {}

// Picks a layout by reward count, wires the buttons and the buy event, shows the price against the
// arkanite balance, and last builds the cells and opens the details of the first one.
void BoxShopWindowUI::OnInitialize() {
    UIObject::OnInitialize();
    BoxShopWindowUIView& view = View();
    for (auto container :
         {view.ItemsContainer12, view.ItemsContainer9, view.ItemsContainer4, view.ItemInfoContainer})
        container->GetSceneObject().DestroyChildren();
    const size_t count = _rewards.size();
    view.ItemsContainer12->GetSceneObject().SetActive(count > 9);
    view.ItemsContainer9->GetSceneObject().SetActive(count >= 5 && count <= 9);
    view.ItemsContainer4->GetSceneObject().SetActive(count < 5);
    // Uses the same limits as the three activations above, so the cells land in the one container
    // that is visible. Four rewards go to the container for 4, five to nine to the one for 9, and
    // ten or more to the one for 12. Change both places together.
    _itemsContainer = count > 9    ? view.ItemsContainer12
                      : count >= 5 ? view.ItemsContainer9
                                   : view.ItemsContainer4;

    OnClick(view.BackButton.Get(), {this, &BoxShopWindowUI::OnBackButtonClick});
    OnClick(view.ConfirmButton.Get(), {this, &BoxShopWindowUI::OnConfirmButtonClick});
    OnClick(view.CancelButton.Get(), {this, &BoxShopWindowUI::OnCancelButtonClick});
    Observe(*_offer, _offer->Categories().BuyOffer, &BoxShopWindowUI::OnOfferBuy);

    // Read once, so the balance label, the price text, the button and the note all agree on the
    // same amount.
    const int arkanite = Resource("arkanite").GetAmount();
    view.ArkaniteAmount->SetText(std::to_string(arkanite));
    view.ArkanitePrice->SetText(SimpleResourcesViewUtil::GetArkaniteCost(_price->GetAmount(), arkanite));
    _offerView.Name.ShowIn(*view.PackName);
    if (!_offerView.Image.empty()) view.BoxImage->SetSprite(SharedIcons::Find(*_atlas, _offerView.Image));
    // An exact balance is enough: a price of 100 with 100 arkanite can be paid, with 99 it cannot.
    const bool payable = _price->GetAmount() <= arkanite;
    view.ConfirmButton->SetInteractable(payable);
    ShortfallNote::Show(*view.ShortNote, payable ? "" : ShortfallNote::OfResource("arkanite"));

    _rewardsUI = GetUIManager().CreateUiObjectOn(
        New<RewardItemsUI>(_rewards, *_itemsContainer, false, true, true, false), *_itemsContainer, this);
    _rewardsUI->RewardClicked = [this](int index, IReward& reward) { return OnItemClick(index, reward); };
    const auto& cells = _rewardsUI->GetRewardsUI();
    // The first cell is activated and its details are opened by a direct call, so the info panel
    // is filled before any click. With no rewards the panel stays empty.
    if (!cells.empty()) {
        _rewardsUI->ActivateItem(*cells.front());
        OnItemClick(0, _rewardsUI->GetItemUIReward(*cells.front()));
    }
}

void BoxShopWindowUI::OnDrop() {
    OfferAccepted.Clear();
    UIObject::OnDrop();
}

// Swaps the info panel: the previous one is closed if it is still alive, then a preview of the
// clicked reward is calculated and shown. The index is not used.
bool BoxShopWindowUI::OnItemClick(int, IReward& reward) {
    if (_itemInfo && _itemInfo->Alive()) GetUIManager().CloseUiObject(_itemInfo.Get());
    const Ref<IRewardResult> result = RewardPreview::Calculate(reward);
    const auto panel = SharedItemInfoUIFactory::CreateSharedRewardInfo(result.Get());
    GetUIManager().CreateUiObject(panel, *View().ItemInfoContainer, this);
    _itemInfo = panel;
    return true;
}

void BoxShopWindowUI::OnBackButtonClick() {
    GetUIManager().CloseUiObject(this);
}

void BoxShopWindowUI::OnCancelButtonClick() {
    GetUIManager().CloseUiObject(this);
}

// Leaves the window open; it closes in the handler of the offer's buy event.
void BoxShopWindowUI::OnConfirmButtonClick() {
    ShopOfferBuyCommand::Create(*_offer);
}

// Runs when the observed offer reports a purchase. Listeners receive the results actually granted,
// not the preview.
void BoxShopWindowUI::OnOfferBuy(const IAShopOfferHandlerArgs& args) {
    std::vector<Ref<IRewardResult>> leaves;
    // Each pass moves the list into the call and takes it back extended, so compound results end
    // up as one flat list in their original order.
    for (const Ref<IRewardResult>& result : args.RewardResults)
        leaves = RewardUtil::Decompose(*result, std::move(leaves));
    OfferAccepted(leaves);
    GetUIManager().CloseUiObject(this);
}

// The keys.

void KeyBuyOverlayUIView::Describe(Fields& fields) {
    fields.Required("CancelButton", CancelButton);
    fields.Required("ConfirmButton", ConfirmButton);
    fields.Required("Name", Name);
    fields.Required("Run1Text", Run1Text);
    fields.Required("Run10Text", Run10Text);
    fields.Required("PriceAmount", PriceAmount);
    fields.Required("KeysAmount", KeysAmount);
    fields.Required("ShortNote", ShortNote);
}

KeyBuyOverlayUI::KeyBuyOverlayUI(IAShopGachaOffer& offer, int runsAmount)
    : _offer(&offer), _runsAmount(runsAmount) {}

// Works out how many keys are missing for the wanted runs and what they cost in arkanite. The
// confirm handler relies on the key count, the key offer and the shortage flag stored here.
void KeyBuyOverlayUI::OnInitialize() {
    UIObject::OnInitialize();
    KeyBuyOverlayUIView& view = View();
    OnClick(view.ConfirmButton.Get(), {this, &KeyBuyOverlayUI::OnConfirmButtonClick});
    OnClick(view.CancelButton.Get(), {this, &KeyBuyOverlayUI::OnCancelButtonClick});
    ViewBag::Get<IAShopOfferViewDescription>(_offer->Description()).Name.ShowIn(*view.Name);

    const int runPrice = CastTo<SimpleResourcePrice>(*_offer->Description().Price).GetAmount();
    // Counts only the missing keys: at 1 key per run, 10 runs with 3 keys owned need 7.
    _keysRequired = runPrice * _runsAmount - Resource("keys").GetAmount();
    view.KeysAmount->SetText(std::to_string(_keysRequired));

    IAShop& shop = GlobalState::Context()->GetChild<IAShopCollection>(BlEntityId::IAShops).GetCurrent();
    _keyOffer = &CastTo<IAShopSimpleOffer>(shop.Offers()[BuyKeyOfferKey]);
    // The offer's price is multiplied by the missing keys: 7 keys at 20 each cost 140, so a
    // balance of 100 sets the shortage flag and 140 does not.
    const int cost = _keyOffer->Description().Price->GetAmount() * _keysRequired;
    const int arkanite = Resource("arkanite").GetAmount();
    view.PriceAmount->SetText(SimpleResourcesViewUtil::GetArkaniteCost(cost, arkanite));
    _arkaniteNotEnough = arkanite < cost;
    ShortfallNote::Show(*view.ShortNote, _arkaniteNotEnough ? ShortfallNote::OfResource("arkanite") : "");
    view.Run1Text->SetActive(_runsAmount == 1);
    view.Run10Text->SetActive(_runsAmount > 1);
}

void KeyBuyOverlayUI::OnDrop() {
    Confirmed.Clear();
    Declined.Clear();
    UIObject::OnDrop();
}

// The button has two roles. When arkanite is short it leads to the arkanite section of the shop,
// with no purchase and no signal; otherwise it buys the keys.
void KeyBuyOverlayUI::OnConfirmButtonClick() {
    if (_arkaniteNotEnough) {
        // At once: a shop still hiding would keep the new one from opening.
        OpenShopWindow(CardCategory::Arkanite);
        return;
    }
    ShopOfferBuyMultipleCommand::Create(*_keyOffer, _keysRequired);
    // Previews the reward for all the bought keys together, so listeners get a single result
    // instead of one per key. It is calculated here and does not come from the command.
    const Ref<IRewardResult> result =
        RewardPreview::CalculateCombined(*_keyOffer->Description().Reward, _keysRequired);
    Confirmed(*result);
    GetUIManager().CloseUiObject(this);
}

void KeyBuyOverlayUI::OnCancelButtonClick() {
    Declined();
    GetUIManager().CloseUiObject(this);
}

} // namespace Saltwake::World
