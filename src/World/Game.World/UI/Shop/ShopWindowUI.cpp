/*
 * Shows the offers of the current shop one category at a time and keeps the resource bar up to
 * date. Opening pairs every offer with its view once in _offerViews; a tab click then filters and
 * sorts that list by _currentCategory and rebuilds the card blocks. Purchases come back by two
 * routes: the shop's BuyOffer event sets the flag that the close button reads, and a block's
 * OfferAccepted event refreshes the amounts and, where needed, the cards. The offer list and the
 * listeners must be in place before the first tab is clicked.
 */
#include "World/Game.World/UI/Shop/ShopWindowUI.h"

#include "Base/Lists.h"
#include "Engine/Scene/Fields.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/Shops/IAShop.h"
#include "Model/Game.Models/Shops/IAShopLimitedOffer.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Services/Analytics/AnalyticsService.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Hud/UIActivityController.h"
#include "World/Game.World/UI/Hud/WorldScreenTypes.h"
#include "World/Game.World/UI/Shared/SharedIcons.h"
#include "World/Game.World/UI/Shop/CardBlocks.h"

namespace Saltwake::World {

namespace {

constexpr std::string_view Gold = "gold";
constexpr std::string_view Arkanite = "arkanite";
constexpr std::string_view Keys = "keys";

// Callers test the result for null, so the window also works without an analytics service.
AnalyticsService* Analytics() {
    return Locator::Resolve<AnalyticsService>().Get();
}

/// The offer's place in the category; an offer that lacks one comes last.
int OrderIn(const IAShopOfferViewDescription& view, CardCategory category) {
    // Categories and Orders are read as parallel lists, and Orders may be the shorter. With two
    // categories and the single order 3, the first category gives 3 and the second the largest
    // int.
    for (size_t index = 0; index < view.Categories.size(); ++index) {
        if (view.Categories[index] == category)
            return index < view.Orders.size() ? view.Orders[index] : std::numeric_limits<int>::max();
    }
    return std::numeric_limits<int>::max();
}

// An offer that cannot be bought is hidden, unless it is a limited one that is not Once; that one
// stays on display while it is unavailable.
bool IsShown(IAShopOffer& offer) {
    if (offer.CanBuy()) return true;
    auto* limited = As<const IAShopLimitedOfferDescription>(&offer.Description());
    return limited && !limited->Once;
}

} // namespace

void ShopWindowUIView::Describe(Fields& fields) {
    fields.Required("CardBlocksContainer", CardBlocksContainer);
    fields.Required("CloseButton", CloseButton);
    fields.Required("RecommendButton", RecommendButton);
    fields.Required("PacksButton", PacksButton);
    fields.Required("SummoningButton", SummoningButton);
    fields.Required("ResourcesButton", ResourcesButton);
    fields.Required("ArkaniteButton", ArkaniteButton);
    fields.Required("RecommendButtonTrigger", RecommendButtonTrigger);
    fields.Required("PacksButtonTrigger", PacksButtonTrigger);
    fields.Required("SummoningButtonTrigger", SummoningButtonTrigger);
    fields.Required("ResourcesButtonTrigger", ResourcesButtonTrigger);
    fields.Required("ArkaniteButtonTrigger", ArkaniteButtonTrigger);
    fields.Required("CategoryName", CategoryName);
    fields.Required("GoldAmount", GoldAmount);
    fields.Required("ArkaniteAmount", ArkaniteAmount);
    fields.Required("KeysAmount", KeysAmount);
}

// The click handlers pick their row by index, so the order here is fixed. Swapping the first two
// rows would make the recommend trigger open the packs.
const std::array<ShopWindowUI::Tab, 5>& ShopWindowUI::Tabs() {
    using V = ShopWindowUIView;
    static const std::array<Tab, 5> tabs{{
        {CardCategory::Recommended, &V::RecommendButton, &V::RecommendButtonTrigger,
         &ShopWindowUI::OnRecommendButtonClick, "Shop_Text_RecommendedItem"},
        {CardCategory::Packs, &V::PacksButton, &V::PacksButtonTrigger, &ShopWindowUI::OnPacksButtonClick,
         "Shop_Text_Sets"},
        {CardCategory::Summoning, &V::SummoningButton, &V::SummoningButtonTrigger,
         &ShopWindowUI::OnSummoningButtonClick, "Shop_Text_SummoningHall"},
        {CardCategory::Resources, &V::ResourcesButton, &V::ResourcesButtonTrigger,
         &ShopWindowUI::OnResourcesButtonClick, "Shop_Text_Trading"},
        {CardCategory::Arkanite, &V::ArkaniteButton, &V::ArkaniteButtonTrigger,
         &ShopWindowUI::OnArkaniteButtonClick, "Shop_Text_Arkanits"},
    }};
    return tabs;
}

void ShopWindowUI::OnInitialize() {
    CanvasUIObject::OnInitialize();
    if (AnalyticsService* analytics = Analytics()) {
        analytics->SetShopWindowOpen(true);
        analytics->SendEvent("purch.store_open");
    }
    // OnDrop reverses this and the suspension below, so the two methods have to change together.
    UIActivityController::ActivateCommonUI(false);
    GetUIManager().SuspendMainScreenUIObject(WorldScreenTypes::Resources);
    View().CardBlocksContainer->GetSceneObject().DestroyChildren();

    IContext& context = *GlobalState::Context();
    _shop = &context.GetChild<IAShopCollection>(BlEntityId::IAShops).GetCurrent();
    Observe(*_shop, _shop->Categories().Offers.BuyOffer, &ShopWindowUI::OnOfferBuy);
    _resources = &context.GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources);
    Observe(*_resources, _resources->Categories().Changed, &ShopWindowUI::OnResourceChange);

    _atlas = SharedIcons::Atlas();
    // Filled once; tab changes only select from it. The order of the sorted collection also
    // decides between offers of equal order, because UpdateCardBlocks sorts stably.
    for (IAShopOffer& offer : _shop->Offers().GetSortedCollection())
        _offerViews.emplace_back(&offer, &ViewBag::Get<IAShopOfferViewDescription>(offer.Description()));

    OnClick(View().CloseButton.Get(), {this, &ShopWindowUI::OnCloseButtonClick});
    // Wired before the click below, which takes the same path as a tap and so fills the default
    // tab.
    for (const Tab& tab : Tabs()) {
        Listen(View().*tab.Trigger, &PointerTrigger::Clicked, {this, tab.Handler});
    }
    (View().RecommendButtonTrigger)->Click();
    // Change events carry only later amounts, so the first ones are read directly.
    UpdateResources();
}

void ShopWindowUI::OnDrop() {
    if (AnalyticsService* analytics = Analytics()) analytics->SetShopWindowOpen(false);
    UIActivityController::ActivateCommonUI(true);
    GetUIManager().ResumeMainScreenUIObject(WorldScreenTypes::Resources);
    _cardBlocksUI.clear();
    CanvasUIObject::OnDrop();
}

// Asking for the category already shown changes nothing, since OnTabClick returns at its disabled
// button.
void ShopWindowUI::ShowCategory(CardCategory category) {
    for (const Tab& tab : Tabs()) {
        if (tab.Category == category) {
            (View().*tab.Trigger)->Click();
            return;
        }
    }
    // CardCategory::None ends here too, as no tab has it.
    throw OutOfRangeError(fmt::format("category: {}", static_cast<int>(category)));
}

void ShopWindowUI::OnTabClick(const Tab& tab) {
    Button& button = *(View().*tab.Button);
    // The selected tab is the one whose button is not interactable, so a second tap does not
    // rebuild the cards.
    if (!button.IsInteractable()) return;
    // This enables every button again, so it has to come before the chosen one is selected and
    // disabled.
    DeselectAllVolumeButtons();
    button.SetSelected(true);
    button.SetInteractable(false);
    View().CategoryName->SetKey(std::string(tab.TitleKey));
    _currentCategory = tab.Category;
    UpdateCardBlocks();
}

void ShopWindowUI::DeselectAllVolumeButtons() {
    for (const Tab& tab : Tabs()) {
        Button& button = *(View().*tab.Button);
        button.SetSelected(false);
        button.SetInteractable(true);
    }
}

void ShopWindowUI::UpdateCardBlocks() {
    // Clearing the list would only drop this window's references, so the manager closes each block
    // first.
    for (const Ref<CardBlockUIBase>& block : _cardBlocksUI) GetUIManager().CloseUiObject(block.Get());
    _cardBlocksUI.clear();

    std::vector<OfferView> shown;
    for (const OfferView& entry : _offerViews) {
        if (Contains(entry.second->Categories, _currentCategory) && IsShown(*entry.first))
            shown.push_back(entry);
    }
    // Offers without an order of their own get the largest int and land at the end, in their
    // _offerViews order.
    std::ranges::stable_sort(
        shown, {}, [this](const OfferView& entry) { return OrderIn(*entry.second, _currentCategory); });

    // One block per pass, though a pair of small cards uses up two offers. Small, small, small,
    // big gives a pair, a single small and a big block; small, big, small gives three blocks,
    // because only neighbours pair up.
    for (size_t index = 0; index < shown.size(); ++index) {
        Ref<CardBlockUIBase> block;
        switch (shown[index].second->CardType) {
        case CardType::Small: {
            std::vector<OfferView> pair{shown[index]};
            // A small card shares its block only with another small one.
            if (index + 1 < shown.size() && shown[index + 1].second->CardType == CardType::Small)
                pair.push_back(shown[++index]);
            block = New<TwoSmallBlockUI>(std::move(pair), _atlas);
            break;
        }
        case CardType::Big: block = New<BigBlockUI>(std::vector{shown[index]}, _atlas); break;
        case CardType::Vertical:
        case CardType::VerticalStarterPack:
            block = New<VerticalBlockUI>(std::vector{shown[index]}, _atlas);
            break;
        // Blocks made before the throw are already in _cardBlocksUI, so the next rebuild closes
        // them.
        default: throw OutOfRangeError("Wrong Card Type for generating shop card.");
        }
        GetUIManager().CreateUiObject(block, *View().CardBlocksContainer, this);
        _cardBlocksUI.push_back(block);
        Listen(block, &CardBlockUIBase::OfferAccepted, {this, &ShopWindowUI::OnOfferAccept});
    }
}

void ShopWindowUI::OnOfferAccept(IAShopOffer& offer) {
    auto* limited = As<const IAShopLimitedOfferDescription>(&offer.Description());
    // A used-up Once offer has to leave the tab, as IsShown no longer accepts it. After other
    // purchases the blocks stay and only the amounts are read again.
    if (limited && limited->Once && !offer.CanBuy()) UpdateCardBlocks();
    UpdateResources();
}

// The flag stays set for the rest of the window's life and changes what OnCloseButtonClick does.
void ShopWindowUI::OnOfferBuy() {
    _isOfferBought = true;
}

void ShopWindowUI::UpdateResources() {
    View().GoldAmount->SetText(std::to_string((*_resources)[Gold].GetAmount()));
    View().ArkaniteAmount->SetText(std::to_string((*_resources)[Arkanite].GetAmount()));
    View().KeysAmount->SetText(std::to_string((*_resources)[Keys].GetAmount()));
}

// Takes the amount from the event instead of reading the collection again; other resources are
// ignored.
void ShopWindowUI::OnResourceChange(const BL::CoreParams& params, const SimpleResourceHandlerArgs& args) {
    const std::string_view key = params.ModelPath.GetSelf().Key();
    if (key == Gold) View().GoldAmount->SetText(std::to_string(args.NewAmount));
    else if (key == Arkanite) View().ArkaniteAmount->SetText(std::to_string(args.NewAmount));
    else if (key == Keys) View().KeysAmount->SetText(std::to_string(args.NewAmount));
}

void ShopWindowUI::OnCloseButtonClick() {
    if (AnalyticsService* analytics = Analytics()) analytics->SetShopWindowOpen(false);
    const bool isOpen = std::ranges::any_of(
        GetUIManager().Windows(), [this](const Ref<WindowInfo>& entry) { return entry->Window == this; });
    // A purchase turns the close into one of all windows, but only while this window is still in
    // the manager's list.
    if (isOpen && _isOfferBought) GetUIManager().CloseAllWindows(false);
    else GetUIManager().CloseWindow(this, true, false);
}

Ref<ShopWindowUI> OpenShopWindow(std::optional<CardCategory> category) {
    UIManager& ui = UIManager::Instance();
    if (ui.CheckWindowExists<ShopWindowUI>()) ui.CloseWindowImmediately<ShopWindowUI>();
    const Ref<ShopWindowUI> shop = ui.CreateWindow(New<ShopWindowUI>(), true, false);
    // Without a category the tab clicked in OnInitialize stays.
    if (shop && category) shop->ShowCategory(*category);
    return shop;
}

} // namespace Saltwake::World
