/*
 * Builds the shop's offer cards and the reward icons on them. ShopCardBaseUI does the common
 * set-up: it splits the offer's reward into leaves, paints badges, colours and price, then reads
 * the offer again on every update to show stock, timers and locks or to close the card. Each kind
 * runs that set-up first and adds its own icons, picture or price container. A click opens an
 * overlay or window under the shop's root. For small and middle cards, a completed purchase leads
 * to a reward overlay and then to the OfferAccepted signal.
 */
#include "World/Game.World/UI/Shop/ShopCards.h"

#include "Base/Strings.h"
#include "Engine/Scene/Fields.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Factions/Faction.h"
#include "Model/Game.Models/Factions/FactionRules.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Items/ItemRewards.h"
#include "Model/Game.Models/Resources/RenewableResource.h"
#include "Model/Game.Models/Resources/ResourceRules.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/Shops/IAShopGachaOffer.h"
#include "Model/Game.Models/Shops/IAShopLimitedOffer.h"
#include "Model/Game.Models/Shops/IAShopSimpleOffer.h"
#include "Model/Game.Models/Shops/IAShopTemporaryOffer.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/Communication/Commands/ShopCommands.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/Utils/TimeFormatsUtil.h"
#include "Shell/Game/ViewDescriptions/SimpleResourceViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "Shell/Game/VisualEffects/CharacterUiAnimation.h"
#include "World/Game.World/UI/Shared/RewardOverlayUI.h"
#include "World/Game.World/UI/Shared/SharedIcons.h"
#include "World/Game.World/UI/Shop/BuyOverlays.h"
#include "World/Game.World/UI/Shop/GachaWindowUI.h"
#include "World/Game.World/ViewDescriptions/CharacterViewDescription.h"
#include "World/Game.World/ViewDescriptions/FactionViewDescription.h"
#include "World/Game.World/ViewDescriptions/InventoryItemViewDescription.h"
#include "World/Game.World/ViewDescriptions/RarityColors.h"
#include "World/Game.World/ViewDescriptions/RecipeItemViewDescription.h"
#include "World/Game.World/Views/RewardPreview.h"
#include "World/Game.World/Views/RewardsViewUtil.h"

namespace Saltwake::World {

namespace {

// An empty reference is skipped, so callers may pass objects that a template leaves out, such as
// AdPriceContainer.
void SetShown(const Weak<SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

// Skips an empty reference too; UpdateRarity relies on this for the optional clouds.
void Tint(const Weak<Engine::Image>& image, Color color) {
    if (image) image->SetColor(color);
}

/// The leaf results of what a purchase gave, for the overlay.
std::vector<Ref<IRewardResult>> Leaves(const std::vector<Ref<IRewardResult>>& results) {
    std::vector<Ref<IRewardResult>> leaves;
    // The list is moved into Decompose and assigned back, so a single list gathers the leaves of
    // all results. No results give an empty list.
    for (const Ref<IRewardResult>& result : results)
        leaves = RewardUtil::Decompose(*result, std::move(leaves));
    return leaves;
}

// Text made only of spaces counts as blank, so such a bonus or discount does not turn its badge
// on.
bool IsBlank(std::string_view text) {
    return Strings::Trim(text).empty();
}

} // namespace

void ItemsIconsUIView::Describe(Fields& fields) {
    fields.Required("ItemContainers", ItemContainers);
}

void ShopCardUIView::Describe(Fields& fields) {
    // Optional references may be missing from a template. Shared code has to test them first,
    // while a kind that uses one directly, as ShopCardMiddleUI does with Image, relies on its own
    // template having it.
    fields.Optional("ItemsIconsView1", ItemsIconsView1);
    fields.Optional("ItemsIconsView3", ItemsIconsView3);
    fields.Optional("ItemsIconsView4", ItemsIconsView4);
    fields.Optional("ItemsIconsView5", ItemsIconsView5);
    fields.Required("AmountLeftPanel", AmountLeftPanel);
    fields.Required("AmountLeftText", AmountLeftText);
    fields.Required("RefreshTimerPanel", RefreshTimerPanel);
    fields.Required("RefreshTimerText", RefreshTimerText);
    fields.Required("BadgeLimited", BadgeLimited);
    fields.Required("BadgePopular", BadgePopular);
    fields.Required("BadgeNew", BadgeNew);
    fields.Required("BadgeTime", BadgeTime);
    fields.Required("BadgeTimeText", BadgeTimeText);
    fields.Required("BadgeBonus", BadgeBonus);
    fields.Required("BadgeBonusAmountText", BadgeBonusAmountText);
    fields.Required("BadgeSalePanel", BadgeSalePanel);
    fields.Required("BadgeSaleDiscountText", BadgeSaleDiscountText);
    fields.Required("BadgeSalePriceText", BadgeSalePriceText);
    fields.Required("Locked", Locked);
    fields.Optional("PriceContainer", PriceContainer);
    fields.Optional("AdPriceContainer", AdPriceContainer);
    fields.Required("PriceAmountText", PriceAmountText);
    fields.Required("PriceIcon", PriceIcon);
    fields.Optional("CharactersAnimations", CharactersAnimations);
    fields.Required("Button", Button);
    fields.Required("CardName", CardName);
    fields.Optional("Image", Image);
    fields.Required("Border", Border);
    fields.Required("Background", Background);
    fields.Optional("BackCloud", BackCloud);
    fields.Optional("Cloud", Cloud);
    fields.Required("Shine", Shine);
    fields.Required("ButtonBack", ButtonBack);
}

// The card.

ShopCardBaseUI::ShopCardBaseUI(IAShopOffer& offer, const IAShopOfferViewDescription& offerView,
                               Ref<SpriteAtlas> atlas)
    : _offer(&offer), _offerView(offerView), _atlas(std::move(atlas)) {}

std::string ShopCardBaseUI::GetTimeLeft(int64_t timeLeft) {
    // Division drops the milliseconds, while the thresholds compare the full value. 3,599,999
    // gives DHMS(3599), exactly 3,600,000 gives DHM(3600), and exactly 86,400,000 gives DH(86400).
    const int64_t seconds = timeLeft / 1000;
    if (timeLeft < 3'600'000) return TimeFormatsUtil::DHMS(seconds);
    if (timeLeft < 86'400'000) return TimeFormatsUtil::DHM(seconds);
    return TimeFormatsUtil::DH(seconds);
}

void ShopCardBaseUI::OnInitialize() {
    UIObject::OnInitialize();
    // Hides all the rows and empties their slots, so that only the row a kind fills later is seen.
    // Icons created before this point would be destroyed, which is why the kinds call this method
    // first.
    for (auto row :
         {View().ItemsIconsView1, View().ItemsIconsView3, View().ItemsIconsView4, View().ItemsIconsView5}) {
        if (!row) continue;
        row->GetSceneObject().SetActive(false);
        for (const Weak<UIRect>& slot : row->ItemContainers) slot->GetSceneObject().DestroyChildren();
    }
    _offerView.Name.ShowIn(*View().CardName);

    // Other kinds of offer leave the list empty and _hasRewards false. That is no error here, as
    // ShopCardBigUI never asks for rewards; the other kinds call RequireRewards afterwards.
    if (auto* rewarded = As<const IAShopRewardOfferDescription>(&_offer->Description())) {
        _rewards = RewardUtil::Decompose(*rewarded->Reward);
        _hasRewards = true;
    }
    // Null for any other kind of price, which makes UpdateState skip the refill part.
    _renewableResourcePrice = As<RenewableResourcePrice>(_offer->Description().Price.Get());
    OnClick(View().Button.Get(), {this, &ShopCardBaseUI::OnButtonClick});

    // Must follow the filling of _rewards, since the small card takes its name from the first one.
    // It also replaces the name shown above. The call is virtual and reaches the kind's override
    // because construction is over by now.
    UpdateCardName();
    UpdateCharacters();
    UpdateBadges();
    UpdateRarity();
    UpdatePrice();
    LoopOn(Loops::Update, {this, &ShopCardBaseUI::UpdateState}, true);
    Play();
}

void ShopCardBaseUI::OnDrop() {
    // Listeners are dropped before the base class tears the card down, so none of them is notified
    // from then on.
    OfferAccepted.Clear();
    UIObject::OnDrop();
}

void ShopCardBaseUI::RequireRewards() const {
    // Refuses both an offer without a reward description and one whose reward has no leaves.
    if (!_hasRewards || _rewards.empty()) throw InvalidOperationError("Rewards is empty.");
}

void ShopCardBaseUI::UpdateCharacters() {
    auto& heroes = GlobalState::Context()->GetChild<HeroCollection>(BlEntityId::Heroes);
    const auto& previews = View().CharactersAnimations;
    // Stops at the shorter of the two lists, and a missing offset counts as 0. With three
    // previews, two heroes and one offset, the first hero uses the offset, the second uses 0, and
    // the third preview is left as the template has it.
    for (size_t index = 0; index < previews.size() && index < _offerView.Heroes.size(); ++index) {
        const Hero& hero = heroes[_offerView.Heroes[index]];
        const auto& view = ViewBag::Get<CharacterViewDescription>(hero.Description());
        // A hero without a full figure is left out of the picture.
        if (view.FullBodyPrefab.empty()) {
            previews[index]->GetSceneObject().SetActive(false);
            continue;
        }
        const float offset = index < _offerView.HeroesOffsets.size() ? _offerView.HeroesOffsets[index] : 0.f;
        previews[index]->ShowCharacter(view.FullBodyPrefab, view.FullBodyScaleModifier, offset);
    }
}

void ShopCardBaseUI::UpdateBadges() {
    ShopCardUIView& view = View();
    SetShown(view.BadgeLimited, _offerView.IsLimited);
    SetShown(view.BadgePopular, _offerView.IsPopular);
    SetShown(view.BadgeNew, _offerView.IsNew);
    // The badge is only ever turned on here; a blank bonus leaves it in the template's state.
    if (!IsBlank(_offerView.Bonus)) {
        SetShown(view.BadgeBonus, true);
        view.BadgeBonusAmountText->SetText(_offerView.Bonus);
    }
    const bool onSale = !IsBlank(_offerView.SaleDiscount);
    // The old price is switched both ways, unlike the sale panel, which is only turned on.
    view.BadgeSalePriceText->GetSceneObject().SetActive(onSale);
    if (onSale) {
        SetShown(view.BadgeSalePanel, true);
        view.BadgeSaleDiscountText->SetText(_offerView.SaleDiscount);
        view.BadgeSalePriceText->SetText(_offerView.SalePreviousPrice);
    }
    // Decided once, at set-up. UpdateState then only rewrites the time on the badge, and closes
    // the card when the offer can no longer be bought.
    if (Is<IAShopTemporaryOffer>(_offer.Get()) && _offer->CanBuy()) SetShown(view.BadgeTime, true);
}

void ShopCardBaseUI::UpdateRarity() {
    const RarityViewDescription& rarity = RarityColors::Item(_offerView.Rarity);
    ShopCardUIView& view = View();
    Tint(view.Border, rarity.ShopBorder);
    Tint(view.ButtonBack, rarity.ShopButton);
    // BackColor alone chooses the source for the background, shine and both clouds, so a
    // description that sets it must supply the others too. Border and button always follow the
    // rarity.
    if (_offerView.BackColor.empty()) {
        Tint(view.Background, rarity.ShopBackground);
        Tint(view.Shine, rarity.ShopShine);
        Tint(view.Cloud, rarity.ShopCloud);
        Tint(view.BackCloud, rarity.ShopBackCloud);
    } else {
        Tint(view.Background, Color::Parse(_offerView.BackColor));
        Tint(view.Shine, Color::Parse(_offerView.ShineColor));
        // Tint would skip a missing cloud by itself, but its argument is evaluated before the
        // call. The test keeps an unused CloudColor from being parsed on a card without a cloud.
        if (view.Cloud) Tint(view.Cloud, Color::Parse(_offerView.CloudColor));
        if (view.BackCloud) Tint(view.BackCloud, Color::Parse(_offerView.BackCloudColor));
    }
}

void ShopCardBaseUI::UpdatePrice() {
    auto* price = As<SimpleResourcePrice>(_offer->Description().Price.Get());
    // With any other kind of price the amount and icon stay as the template has them.
    if (!price) return;
    View().PriceAmountText->SetText(std::to_string(price->GetAmount()));
    const auto& resource = ViewBag::Get<SimpleResourceViewDescription>(price->Resource().Description());
    View().PriceIcon->SetSprite(SharedIcons::Find(*_atlas, resource.Icon));
}

void ShopCardBaseUI::ShowAmountLeft() {
    auto& limited = CastTo<IAShopLimitedOffer>(*_offer);
    // Both callers have checked CanBuy, so an amount of 0 means untouched stock here, not a
    // sold-out offer. With Max 5, an amount of 0 shows 5 and an amount of 2 shows 2.
    const int amount = limited.GetAmount() == 0 ? limited.Description().Max : limited.GetAmount();
    View().AmountLeftText->SetText(std::to_string(amount));
}

void ShopCardBaseUI::UpdateState() {
    ShopCardUIView& view = View();
    const int64_t now = GlobalState::Context()->UtcNow();
    if (auto* limited = As<IAShopLimitedOffer>(_offer.Get())) {
        if (!limited->CanBuy()) {
            if (limited->Description().Once) {
                // A one-time offer never comes back, so its card closes instead of showing a
                // timer. The return keeps the rest of the method off a card that has just been
                // closed.
                GetUIManager().CloseUiObject(this);
                return;
            }
            view.Locked->SetActive(true);
            view.Button->SetInteractable(false);
            view.AmountLeftPanel->SetActive(false);
            view.RefreshTimerPanel->SetActive(true);
            // Rewritten on every update, because the time left shrinks with now.
            view.RefreshTimerText->SetText(GetTimeLeft(limited->RestoreTs() - now));
        } else if (!view.AmountLeftPanel->IsActive()) {
            // The panel's own active flag remembers which state is on show, so this runs only when
            // the card changes to the open state, not on each update. The stock text is therefore
            // not refreshed here after a purchase; OnOfferAccept does that.
            view.AmountLeftPanel->SetActive(true);
            view.RefreshTimerPanel->SetActive(false);
            view.Locked->SetActive(false);
            view.Button->SetInteractable(true);
            ShowAmountLeft();
        }
    }
    if (auto* temporary = As<IAShopTemporaryOffer>(_offer.Get())) {
        if (!temporary->CanBuy()) {
            // An expired temporary offer takes its card away, and the return avoids writing to the
            // badge of a closed card.
            GetUIManager().CloseUiObject(this);
            return;
        }
        view.BadgeTimeText->SetText(GetTimeLeft(temporary->Ts() - now));
    }
    if (_renewableResourcePrice) {
        RenewableResource& resource = _renewableResourcePrice->Resource();
        const int refill = resource.GetLastTime();
        // The card is locked only when nothing is left and a refill is at least one second away;
        // one remaining unit is enough to keep it open.
        const bool waits = refill >= 1 && resource.GetAmount() == 0;
        view.Locked->SetActive(waits);
        view.RefreshTimerPanel->SetActive(waits);
        // The refill time is in seconds, GetTimeLeft takes milliseconds: 90 becomes 90,001 and is
        // shown as 90 seconds. The cast comes before the multiplication because a 32-bit product
        // would overflow above 2,147,483 seconds.
        if (waits) view.RefreshTimerText->SetText(GetTimeLeft(static_cast<int64_t>(refill) * 1000 + 1));
    }
}

void ShopCardBaseUI::OnOfferAccept() {
    // Refreshes the stock only while the offer can still be bought. A purchase that used up the
    // last unit is left to the next UpdateState, which locks or closes the card.
    if (auto* limited = As<IAShopLimitedOffer>(_offer.Get()); limited && limited->CanBuy()) {
        View().AmountLeftPanel->SetActive(true);
        View().Locked->SetActive(false);
        ShowAmountLeft();
    }
    OfferAccepted(*_offer);
}

void ShopCardBaseUI::UpdateRewards(ItemsIconsUIView& row, int count) {
    row.GetSceneObject().SetActive(true);
    for (int index = 0; index < count; ++index) {
        // Both lookups use at(), so a count beyond the rewards or the row's slots throws instead
        // of reading past the end. The atlas is copied, not moved, because every icon of the loop
        // needs it.
        GetUIManager().CreateUiObject(RewardUIFactoryMethod(*_rewards.at(index), _atlas),
                                      *row.ItemContainers.at(index), this);
    }
}

SceneObject& ShopCardBaseUI::ShopRoot() const {
    // Climbs the scene tree, starting with the card's own object, to find where overlays are
    // placed. ShopWindow climbs the chain of owning UI objects instead, and returns null where
    // this method throws.
    for (SceneObject* object = &GetSceneObject(); object; object = object->Parent()) {
        if (object->GetComponent<ShopWindowUIView>()) return *object;
    }
    throw InvalidOperationError("ShopCardBaseUI::ShopRoot/The card lies outside the shop window");
}

IUIObject* ShopCardBaseUI::ShopWindow() const {
    for (IUIObject* object = ParentUIObject(); object; object = object->ParentUIObject())
        if (dynamic_cast<ShopWindowUI*>(object)) return object;
    return nullptr;
}

// The kinds.

void ShopCardSmallUI::OnInitialize() {
    // Has to come first: it fills the rewards that RequireRewards checks, and it hides the row
    // that may be shown below.
    ShopCardBaseUI::OnInitialize();
    RequireRewards();
    // The result of a purchase arrives through this offer event, not through the command that the
    // overlay sends.
    Observe(*_offer, _offer->Categories().BuyOffer, &ShopCardSmallUI::OnOfferBuy);
    // Without a picture the first reward's icon stands in for it, in the single-slot row; with
    // one, that row stays hidden.
    if (_offerView.Image.empty()) {
        UpdateRewards(*View().ItemsIconsView1, 1);
        if (View().Image) View().Image->GetSceneObject().SetActive(false);
    } else {
        View().Image->SetSprite(SharedIcons::Find(*_atlas, _offerView.Image));
    }
}

void ShopCardSmallUI::UpdateCardName() {
    // The base set-up calls this before RequireRewards has run, so an empty list has to be
    // tolerated here.
    if (_rewards.empty()) return;
    const Ref<IRewardResult> result = RewardPreview::Calculate(*_rewards.front());
    // Stays empty for a recipe, which is shown by name alone. Kinds not listed below return early
    // and keep the offer's name set by the base.
    std::optional<int64_t> amount;
    if (auto* resource = As<SimpleResourceRewardResult>(result.Get())) amount = resource->Amount;
    else if (auto* item = As<InventoryAddItemRewardResult>(result.Get())) amount = item->Amount;
    else if (auto* reputation = As<FactionReputationRewardResult>(result.Get()))
        amount = reputation->Reputation;
    else if (!Is<RecipeItemRewardResult>(result.Get())) return;
    // The lambda holds its own reference to the result, so the name can be composed after this
    // method has returned. An amount of 5 adds " x5", and an amount of 1 still adds " x1".
    View().CardName->SetComposed([result, amount] {
        const std::string name = RewardsViewUtil::GetRewardName(result.Get());
        return amount ? fmt::format("{0} x{1}", name, *amount) : name;
    });
}

void ShopCardSmallUI::OnButtonClick() {
    const auto overlay = GetUIManager().CreateUiObject(
        New<ItemBuyOverlayUI>(_rewards, _offer->Description().Price, *_offer, _offerView), ShopRoot(), this);
    // Accepting only sends the buy command. The reward overlay waits for the BuyOffer event, which
    // calls OnOfferBuy.
    Listen(overlay, &ItemBuyOverlayUI::OfferAccepted, [this] { ShopOfferBuyCommand::Create(*_offer); });
}

void ShopCardSmallUI::OnOfferBuy(const IAShopOfferHandlerArgs& args) {
    // The overlay belongs to the shop window, not to this card: a one-time or expired offer closes
    // its card on a later update, and the rewards should stay on screen.
    GetUIManager().CreateUiObject(New<RewardOverlayUI>(Leaves(args.RewardResults), true, true, false, true),
                                  ShopRoot(), ShopWindow());
    OnOfferAccept();
}

void ShopCardMiddleUI::OnInitialize() {
    ShopCardBaseUI::OnInitialize();
    RequireRewards();
    View().Image->SetSprite(SharedIcons::Find(*_atlas, _offerView.Image));
    const int count = static_cast<int>(_rewards.size());
    if (count < 3) throw InvalidOperationError("Wrong rewards.Count in shop offer.");
    // The number of rewards picks the row: 3 and 4 have their own, and anything larger uses the
    // row of five. With 7 rewards the first five get icons and the rest are left out, while all 7
    // still go to the box window.
    ItemsIconsUIView& row = count == 3   ? *View().ItemsIconsView3
                            : count == 4 ? *View().ItemsIconsView4
                                         : *View().ItemsIconsView5;
    UpdateRewards(row, std::min(count, 5));
}

void ShopCardMiddleUI::OnButtonClick() {
    const auto box = GetUIManager().CreateUiObject(
        New<BoxShopWindowUI>(_rewards, _offer->Description().Price, *_offer, _offerView, _atlas), ShopRoot(),
        this);
    // The box window hands over the reward results itself, so this kind does not observe the
    // BuyOffer event as the small card does.
    Listen(box, &BoxShopWindowUI::OfferAccepted, {this, &ShopCardMiddleUI::OnBoxAccept});
}

void ShopCardMiddleUI::OnBoxAccept(const std::vector<Ref<IRewardResult>>& rewardResults) {
    GetUIManager().CreateUiObject(New<RewardOverlayUI>(rewardResults, true, true, false, true), ShopRoot(),
                                  ShopWindow());
    OnOfferAccept();
}

void ShopCardMiddleStarterPackUI::OnInitialize() {
    // Calls the card base directly and passes over ShopCardMiddleUI, whose version would set a
    // picture and fill a row of its own. The click and purchase handling are still inherited from
    // it.
    ShopCardBaseUI::OnInitialize();
    RequireRewards();
    if (_rewards.size() < 4) throw InvalidOperationError("Wrong rewards.Count in shop offer.");
    // Shows exactly four icons; further rewards are not drawn on the card.
    UpdateRewards(*View().ItemsIconsView4, 4);
}

void ShopCardBigUI::OnInitialize() {
    ShopCardBaseUI::OnInitialize();
    const auto& gacha = CastTo<const IAShopGachaOfferDescription>(_offer->Description());
    // The two conditions are opposites, so exactly one price container is shown: with MaxAd 3 the
    // advert price, with 0 the ordinary one.
    SetShown(View().AdPriceContainer, gacha.MaxAd > 0);
    SetShown(View().PriceContainer, gacha.MaxAd < 1);
}

void ShopCardBigUI::OnButtonClick() {
    // The window works on the card's own offer and belongs to the card, though it is placed under
    // the shop's root.
    GetUIManager().CreateUiObject(New<GachaWindowUI>(CastTo<IAShopGachaOffer>(*_offer)), ShopRoot(), this);
}

// The reward icons.

void ShopRewardBaseUIView::Describe(Fields& fields) {
    fields.Required("Image", Image);
}

void ShopRewardBaseUI::OnInitialize() {
    UIObject::OnInitialize();
    UpdateImage();
}

void ShopRewardBaseUI::UpdateImage() {
    // Stays empty for a kind not listed below, but RewardUIFactoryMethod throws for such a result
    // before it creates an icon.
    std::string icon;
    if (auto* item = As<InventoryAddItemRewardResult>(_result.Get())) {
        icon = ViewBag::Get<InventoryItemViewDescription>(item->Collection->Description()).Icon;
    } else if (auto* reputation = As<FactionReputationRewardResult>(_result.Get())) {
        icon = ViewBag::Get<FactionViewDescription>(reputation->Faction->Description()).Icon;
    } else if (auto* resource = As<SimpleResourceRewardResult>(_result.Get())) {
        icon = ViewBag::Get<SimpleResourceViewDescription>(resource->Resource->Description()).Icon;
    } else if (auto* blueprint = As<RecipeItemRewardResult>(_result.Get())) {
        icon = ViewBag::Get<RecipeItemViewDescription>(blueprint->Collection->Description()).Icon;
    }
    View().Image->SetSprite(SharedIcons::Find(*_atlas, icon));
}

Ref<ShopRewardBaseUI> RewardUIFactoryMethod(IReward& reward, Ref<SpriteAtlas> atlas) {
    // The same result sets the rarity here and later gives the icon its sprite, so frame and
    // picture agree.
    const Ref<IRewardResult> result = RewardPreview::Calculate(reward);
    int rarity;
    if (auto* item = As<InventoryAddItemRewardResult>(result.Get())) {
        // Items and recipes carry their rarity in the model's description; factions and resources
        // have it in their view description.
        rarity = item->Collection->Description().Rarity;
    } else if (auto* reputation = As<FactionReputationRewardResult>(result.Get())) {
        rarity = ViewBag::Get<FactionViewDescription>(reputation->Faction->Description()).Rarity;
    } else if (auto* resource = As<SimpleResourceRewardResult>(result.Get())) {
        rarity = ViewBag::Get<SimpleResourceViewDescription>(resource->Resource->Description()).Rarity;
    } else if (auto* blueprint = As<RecipeItemRewardResult>(result.Get())) {
        rarity = blueprint->Collection->Description().Rarity;
    } else {
        throw ArgumentError("Wrong type of IReward.");
    }
    // Turns the number into a type, because each template path is a constant of its class: rarity
    // 3 creates ShopRewardEpicUI, which uses "UI/Shop/ShopItemEpic". Only one case runs, so moving
    // the atlas in each of them is sound.
    switch (rarity) {
    case 0: return New<ShopRewardCommonUI>(result, std::move(atlas));
    case 1: return New<ShopRewardUncommonUI>(result, std::move(atlas));
    case 2: return New<ShopRewardRareUI>(result, std::move(atlas));
    case 3: return New<ShopRewardEpicUI>(result, std::move(atlas));
    case 4: return New<ShopRewardLegendUI>(result, std::move(atlas));
    default: throw OutOfRangeError("Wrong Rarity for item");
    }
}

} // namespace Saltwake::World
