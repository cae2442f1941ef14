/*
 * Fills the information panels of items, blueprints, reputation and currencies, and the lines that
 * tell where to get them. The factory functions pick the panel class by item category or by the
 * kind of reward or price. Each constructor sets the rarity, because the common OnInitialize
 * refuses to go on without it; the derived step then adds icon, texts and effects. Most panels end
 * with UpdateSearchBlock, which makes one SearchInfoButtonUI for each known source. A button for a
 * shop leads there when allowed, and a search through the shop's offers decides which category it
 * opens.
 */
#include "World/Game.World/UI/Shared/SharedItemInfoUI.h"

#include "Base/Log.h"
#include "Base/Strings.h"
#include "Engine/Scene/Fields.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Effects/EffectDescription.h"
#include "Model/Game.Models/Factions/Faction.h"
#include "Model/Game.Models/Factions/FactionRules.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Items/ItemRewards.h"
#include "Model/Game.Models/Items/ItemRules.h"
#include "Model/Game.Models/Items/RecipeItem.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/EncounterMapPoint.h"
#include "Model/Game.Models/MapPoints/LocationMapPoint.h"
#include "Model/Game.Models/Resources/ResourceRules.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/Shops/IAShop.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/Utils/StringUtil.h"
#include "Shell/Game/ViewDescriptions/SimpleResourceViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Texts/ItemsDataParser.h"
#include "World/Game.World/UI/Effects/EffectUI.h"
#include "World/Game.World/UI/Effects/EffectsSimpleParser.h"
#include "World/Game.World/UI/Shared/SharedIcons.h"
#include "World/Game.World/UI/Shared/SharedWindows.h"
#include "World/Game.World/ViewDescriptions/CharacterViewDescription.h"
#include "World/Game.World/ViewDescriptions/EffectViewDescription.h"
#include "World/Game.World/ViewDescriptions/EquipItemViewDescription.h"
#include "World/Game.World/ViewDescriptions/FactionViewDescription.h"
#include "World/Game.World/ViewDescriptions/RarityColors.h"
#include "World/Game.World/ViewDescriptions/RecipeItemViewDescription.h"
#include "World/Game.World/ViewDescriptions/WhereIsItem.h"
#include "World/Game.World/Views/RewardPreview.h"
#include "World/Game.World/Views/ShopsViewUtil.h"

namespace Saltwake::World {

void SharedItemInfoUIBaseView::Describe(Fields& fields) {
    fields.Required("TopText", TopText);
    fields.Required("DescriptionText", DescriptionText);
    fields.Required("WhereItIs", WhereItIs);
    fields.Required("ItemType", ItemType);
    fields.Required("WearOn", WearOn);
    fields.Required("CounterAmount", CounterAmount);
    fields.Required("AffixDefaultText", AffixDefaultText);
    fields.Required("HeroInfo", HeroInfo);
    fields.Required("HeaderEffectList", HeaderEffectList);
    fields.Required("DetailedInfoEffectList", DetailedInfoEffectList);
    fields.Required("Affixes", Affixes);
    fields.Required("SearchContainer", SearchContainer);
    fields.Required("AffixDefault", AffixDefault);
    fields.Required("SearchHeader", SearchHeader);
    fields.Required("Counter", Counter);
    fields.Required("BluePrintCell", BluePrintCell);
    fields.Required("Icon", Icon);
    fields.Required("EnemyIcon", EnemyIcon);
    fields.Required("HeaderBack", HeaderBack);
    fields.Required("HeaderBorder", HeaderBorder);
    fields.Required("DescriptionBack", DescriptionBack);
    fields.Required("TopBorderDiscriptionTop", TopBorderDiscriptionTop);
    fields.Required("TopBorderDiscriptionBottom", TopBorderDiscriptionBottom);
    fields.Required("Hero", Hero);
    fields.Required("BluePrintImage", BluePrintImage);
}

namespace {

IContext& Context() {
    return *GlobalState::Context();
}

} // namespace

// The common panel.

Color SharedItemInfoUIBase::InfoHeaderBorderColor() const {
    // The four color getters read `_rarity` at the time of the call, so a new rarity shows only
    // after SetRarity is followed by SetDefaultRarity.
    return RarityColors::Item(_rarity).InfoHeaderBorder;
}
Color SharedItemInfoUIBase::InfoHeaderBackColor() const {
    return RarityColors::Item(_rarity).InfoHeaderBack;
}
Color SharedItemInfoUIBase::InfoDescBorderColor() const {
    return RarityColors::Item(_rarity).InfoDescBorder;
}
Color SharedItemInfoUIBase::InfoDescBackColor() const {
    return RarityColors::Item(_rarity).InfoDescBack;
}

void ShowAffixDefault(Engine::Text& text, const EquipItemDescription& description) {
    // An item is made with one property for each grade up to the one it starts at.
    text.SetComposed([count = description.InitGrade + 1] {
        return StringUtil::FormatString(Locale::GetString("ItemInfo_AffixDefault"), count);
    });
}

void SharedItemInfoUIBase::OnInitialize() {
    UIObject::OnInitialize();
    // Empties the lists that the derived classes fill afterwards; clearing them any later would
    // remove real lines.
    for (const Weak<UIRect>& list : {View().HeaderEffectList, View().Affixes, View().SearchContainer})
        list->GetSceneObject().DestroyChildren();
    View().SearchHeader->SetActive(false);
    _atlas = SharedIcons::Atlas();
    // -1 marks a rarity that was never set. It is tested before the lookup, which would otherwise
    // be made with it.
    if (_rarity == -1) throw InvalidOperationError("Rarity must be initialized in derived classes");
    _rarityDescription = &RarityColors::Item(_rarity);
    // Paints with the rarity from the constructor; SharedInventoryItemInfoUIBase::UpdateInfo
    // repeats this when the item changes.
    SetDefaultRarity();
}

void SharedItemInfoUIBase::SetIcon(std::string_view name) {
    View().Icon->SetSprite(SharedIcons::Find(*_atlas, name));
}

void SharedItemInfoUIBase::SetDescriptionText(std::function<std::string()> compose) {
    // Composed once in advance, only to see whether there is any text; a blank description hides
    // its whole object. This has to come before the next line, which moves the function away.
    const bool shown = !Strings::Trim(compose()).empty();
    View().DescriptionText->SetComposed(std::move(compose));
    View().DescriptionText->GetSceneObject().SetActive(shown);
}

void SharedItemInfoUIBase::SetDefaultRarity() {
    View().HeaderBorder->SetColor(InfoHeaderBorderColor());
    View().HeaderBack->SetColor(InfoHeaderBackColor());
    View().TopBorderDiscriptionTop->SetColor(InfoDescBorderColor());
    View().TopBorderDiscriptionBottom->SetColor(InfoDescBorderColor());
    View().DescriptionBack->SetColor(InfoDescBackColor());
}

// May be called again on the same panel, so the lines of the previous key are closed first. The
// order on screen is that of creation: sources other than shops come first, then the shops.
void SharedItemInfoUIBase::UpdateSearchBlock(std::string_view key) {
    for (const Ref<SearchInfoButtonUI>& line : _searchInfos) GetUIManager().CloseUiObject(line.Get());
    _searchInfos.clear();

    const WhereIsItem* whereIsItem = WhereIsItem::Instance();
    // Without an instance the list is empty, which hides both the header and the container, just
    // like a key that has no sources.
    std::vector<ItemSource> sources = whereIsItem ? whereIsItem->GetSources(key) : std::vector<ItemSource>{};
    View().SearchHeader->SetActive(!sources.empty());
    View().SearchContainer->GetSceneObject().SetActive(!sources.empty());
    // Stable, so each group keeps the order it came in: shop, quest, shopGacha, chest becomes
    // quest, chest, shop, shopGacha.
    std::ranges::stable_partition(sources, [](const ItemSource& source) {
        return source.Type != "shop" && source.Type != "shopGacha";
    });
    for (const ItemSource& source : sources) {
        // The key is copied into a string because the line outlives this call, while the view may
        // point at text that does not.
        _searchInfos.push_back(GetUIManager().CreateUiObject(
            New<SearchInfoButtonUI>(source, std::string(key)), View().SearchContainer, this));
    }
}

// Inventory items.

SharedInventoryItemInfoUIBase::SharedInventoryItemInfoUIBase(Inventory& inventory,
                                                             const InventoryItemDescription& itemDesc,
                                                             InventoryItem* item)
    : _item(item), _itemDesc(&itemDesc), _inventory(&inventory) {
    // Set here already, since the base's OnInitialize runs before UpdateInfo and throws while the
    // rarity is -1.
    SetRarity(itemDesc.Rarity);
}

void SharedInventoryItemInfoUIBase::OnInitialize() {
    SharedItemInfoUIBase::OnInitialize();
    // The first filling takes the same path as a later change of item, so UpdateInfo has to work
    // on a fresh panel and on a used one alike.
    UpdateInfo(*_itemDesc, _item.Get());
}

void SharedInventoryItemInfoUIBase::UpdateInfo(const InventoryItemDescription& itemDesc,
                                               InventoryItem* item) {
    // Both are stored before anything else, as later steps read them back: ShowOwnerIcon the item,
    // ShowCounter the description.
    _itemDesc = &itemDesc;
    _item = item;
    // Hidden for every item; among the panels here only ShowOwnerIcon brings it back, for
    // equipment that has an owner.
    View().HeroInfo->GetSceneObject().SetActive(false);
    ViewBag::Get<InventoryItemViewDescription>(itemDesc).ItemType.ShowIn(*View().ItemType);
    // The new item may have another rarity than the one in the constructor, and the colors have to
    // be set after it.
    SetRarity(itemDesc.Rarity);
    SetDefaultRarity();
    UpdateSearchBlock(itemDesc.Key());
}

void SharedInventoryItemInfoUIBase::ShowCounter() {
    View().Counter->SetActive(true);
    // The amount is read once, at this call; showing a later change takes another call.
    View().CounterAmount->SetText(std::to_string(_inventory->GetItemAmount(*_itemDesc)));
}

void SharedSimpleItemInfoUI::UpdateInfo(const InventoryItemDescription& itemDesc, InventoryItem* item) {
    SharedInventoryItemInfoUIBase::UpdateInfo(itemDesc, item);
    const auto& view = ViewBag::Get<InventoryItemViewDescription>(itemDesc);
    SetIcon(view.Icon);
    view.Name.ShowIn(*View().TopText);
    // The function holds the view description by reference, so the description has to outlive the
    // text.
    SetDescriptionText([&view] { return view.Description(); });
}

// Shows a concrete piece of equipment when there is one, else what its description promises. An
// item adds its enchantment, owner and generated affixes; without one the panel gives only the
// number of affixes that a new piece starts with.
void SharedEquipmentItemInfoUI::UpdateInfo(const InventoryItemDescription& itemDesc, InventoryItem* item) {
    SharedInventoryItemInfoUIBase::UpdateInfo(itemDesc, item);
    // Lines of the previous item are closed before new ones are made, otherwise every update would
    // add to them.
    for (const Ref<IUIObject>& line : _uiObjects) GetUIManager().CloseUiObject(line.Get());
    _uiObjects.clear();
    // Both affix blocks start hidden, and the code below shows the one that applies. An item
    // without generated affixes shows neither.
    View().AffixDefault->SetActive(false);
    View().Affixes->GetSceneObject().SetActive(false);

    // Null when there is no item, and the code below treats that as the case of a description
    // alone.
    auto* equipItem = As<EquipItem>(item);
    const auto& description = CastTo<const EquipItemDescription>(itemDesc);
    const auto& view = ViewBag::Get<EquipItemViewDescription>(description);
    const int enchantment = equipItem ? equipItem->Enchantment() : 0;
    View().TopText->SetComposed([&view, enchantment] {
        // An enchantment of 3 adds " +3" to the name, and 0 adds nothing. The value is captured,
        // so the title keeps it until the next UpdateInfo.
        return enchantment == 0 ? view.Name() : view.Name() + " +" + std::to_string(enchantment);
    });
    // The item is captured weakly, so the text alone does not keep it alive.
    SetDescriptionText([&view, &description, item = Weak<EquipItem>(equipItem)] {
        return ItemsDataParser::Parse(view.Description(), description, item.Get());
    });
    SetIcon(view.Icon);
    // Works on the item that the base's UpdateInfo stored, so it can't come before that call.
    ShowOwnerIcon(true);

    for (EffectDescription* effect : EffectsSimpleParser::StatEffects(description)) {
        _uiObjects.push_back(GetUIManager().CreateUiObject(
            New<HeaderEffectUI>(*effect, equipItem, description), View().HeaderEffectList, this));
    }

    if (!equipItem) {
        // With no item there are no generated affixes to list, so their starting number is shown
        // and the rest is skipped.
        View().AffixDefault->SetActive(true);
        ShowAffixDefault(*View().AffixDefaultText, description);
        return;
    }
    std::vector<std::pair<EffectDescription*, const EffectViewDescription*>> affixes;
    for (EquipItemGrade* grade : equipItem->GetGeneratedAffixes()) {
        EffectDescription& effect = Deref(grade->GetEffectDescription());
        // The view description is looked up once and kept beside the effect, because both the
        // sorting and the line need it.
        affixes.emplace_back(&effect, &ViewBag::Get<EffectViewDescription>(effect));
    }
    // Highest rarity first; affixes of equal rarity keep the order in which the item lists them.
    // Rarities 1, 3, 3 become 3, 3, 1.
    std::ranges::stable_sort(affixes, std::greater{}, [](const auto& affix) { return affix.second->Rarity; });
    for (const auto& [effect, effectView] : affixes) {
        // Done inside the loop, so the container stays hidden when there is nothing to put in it.
        View().Affixes->GetSceneObject().SetActive(true);
        _uiObjects.push_back(GetUIManager().CreateUiObject(New<AffixTextUI>(*effect, *effectView, *equipItem),
                                                           View().Affixes, this));
    }
}

void SharedEquipmentItemInfoUI::ShowOwnerIcon(bool isShow) {
    auto* item = As<EquipItem>(Item());
    ICharacter* owner = item ? item->Owner() : nullptr;
    // Covers three cases at once: the caller wants no icon, the panel has no equipment item, or
    // nobody wears it.
    if (!isShow || !owner) {
        View().HeroInfo->GetSceneObject().SetActive(false);
        return;
    }
    View().HeroInfo->GetSceneObject().SetActive(true);
    const auto& character = ViewBag::Get<CharacterViewDescription>(owner->CharacterDescription());
    character.Name.ShowIn(*View().WearOn);
    if (character.Icon.empty()) return;
    View().Hero->SetSprite(SharedIcons::Find(*Atlas(), character.IconInventoryInfo));
    // Follows SetSprite, because the native size is that of the sprite just set.
    View().Hero->SetNativeSize();
}

// Blueprints.

SharedRecipeItemInfoUI::SharedRecipeItemInfoUI(const RecipeItemDescription& itemDesc)
    : _itemDesc(&itemDesc), _viewDescription(ViewBag::Get<RecipeItemViewDescription>(itemDesc)) {
    // The blueprint's own rarity colors the panel, not that of the item it crafts.
    SetRarity(itemDesc.Rarity);
}

// A blueprint has no stats of its own, so the panel shows those of the equipment it crafts, found
// through ItemPath. No item exists yet, hence the null passed to the effect lines and the default
// number of affixes.
void SharedRecipeItemInfoUI::OnInitialize() {
    SharedItemInfoUIBase::OnInitialize();
    SetIcon(_viewDescription.Icon);
    _viewDescription.Name.ShowIn(*View().TopText);
    SetDescriptionText([&view = _viewDescription] { return view.Description(); });
    _viewDescription.ItemType.ShowIn(*View().ItemType);
    View().BluePrintCell->SetActive(true);
    View().BluePrintImage->SetColor(RarityDescription().RecipeColor);
    // Stays off when ItemPath is empty; the panel then has no stats either, but still shows name,
    // description and sources.
    View().AffixDefault->SetActive(false);

    if (_viewDescription.ItemPath.empty()) {
        Log::Warning("Fill ItemPath field for {} recipe", _itemDesc->Key());
    } else {
        const auto& crafted =
            *PathUtil::GetDescription<EquipItemDescription>(Context(), _viewDescription.ItemPath);
        for (EffectDescription* effect : EffectsSimpleParser::StatEffects(crafted)) {
            GetUIManager().CreateUiObject(New<HeaderEffectUI>(*effect, nullptr, crafted),
                                          View().HeaderEffectList, this);
        }
        View().AffixDefault->SetActive(true);
        ShowAffixDefault(*View().AffixDefaultText, crafted);
    }
    UpdateSearchBlock(_itemDesc->Key());
}

// Only the description is taken from the result, and from there on the panel is that of the
// blueprint itself.
SharedRecipeItemRewardInfoUI::SharedRecipeItemRewardInfoUI(const RecipeItemRewardResult& rewardResult)
    : SharedRecipeItemInfoUI(CastTo<const RecipeItemDescription>(rewardResult.Collection->Description())) {}

// Reputation and currencies.

SharedFactionReputationRewardInfoUI::SharedFactionReputationRewardInfoUI(
    const FactionReputationRewardResult& rewardResult)
    : _factionView(ViewBag::Get<FactionViewDescription>(rewardResult.Faction->Description())) {
    SetRarity(_factionView.Rarity);
}

void SharedFactionReputationRewardInfoUI::OnInitialize() {
    SharedItemInfoUIBase::OnInitialize();
    _factionView.Name.ShowIn(*View().TopText);
    // Set directly instead of through SetDescriptionText, so an empty description does not hide
    // its object here.
    _factionView.Description.ShowIn(*View().DescriptionText);
    _factionView.Type.ShowIn(*View().ItemType);
    SetIcon(_factionView.Icon);
    // One key serves every faction, so the sources listed do not depend on which faction it is.
    UpdateSearchBlock("reputation");
}

SharedSimpleResourceInfoUIBase::SharedSimpleResourceInfoUIBase(const IDescription& resource)
    : _resource(&resource) {
    SetRarity(ViewBag::Get<SimpleResourceViewDescription>(resource).Rarity);
}

void SharedSimpleResourceInfoUIBase::OnInitialize() {
    SharedItemInfoUIBase::OnInitialize();
    const auto& view = ViewBag::Get<SimpleResourceViewDescription>(*_resource);
    view.Name.ShowIn(*View().TopText);
    view.Description.ShowIn(*View().DescriptionText);
    view.Type.ShowIn(*View().ItemType);
    SetIcon(view.Icon);
    // Gold is the only currency with a list of sources. For the others the search header stays
    // hidden, as the base's OnInitialize left it.
    if (_resource->Key() == "gold") UpdateSearchBlock("gold");
}

SharedSimpleResourceRewardInfoUI::SharedSimpleResourceRewardInfoUI(SimpleResourceRewardResult& rewardResult)
    : SharedSimpleResourceInfoUIBase(rewardResult.Resource->Description()), _rewardResult(&rewardResult) {}

SharedSimpleResourcePriceInfoUI::SharedSimpleResourcePriceInfoUI(SimpleResourcePrice& price)
    : SharedSimpleResourceInfoUIBase(price.Resource().Description()), _price(&price) {}

// The factory.

namespace SharedItemInfoUIFactory {

Ref<SharedInventoryItemInfoUIBase> CreateInventoryItemInfo(Inventory& inventory,
                                                           const InventoryItemDescription& description,
                                                           InventoryItem* item) {
    // The category decides the class, and the class relies on it: SharedEquipmentItemInfoUI casts
    // the description to EquipItemDescription. A category without a panel falls through to the
    // exception.
    switch (description.Category) {
    case ItemCategory::Equipment: return New<SharedEquipmentItemInfoUI>(inventory, description, item);
    case ItemCategory::Mats: return New<SharedMatItemInfoUI>(inventory, description, item);
    case ItemCategory::Consumable: return New<SharedConsumingItemInfoUI>(inventory, description, item);
    case ItemCategory::HeroUpgrade: return New<SharedHeroUpgradeItemInfoUI>(inventory, description, item);
    default: break;
    }
    throw OutOfRangeError(
        fmt::format("No information panel shows an item of the category {}", EnumName(description.Category)));
}

// Knows four kinds of result and throws for the rest, including null, which the message reports as
// "(none)". Composites are not taken apart here; the reward rows pass on the first part instead.
Ref<SharedItemInfoUIBase> CreateSharedRewardInfo(IRewardResult* rewardResult) {
    if (auto* reputation = As<FactionReputationRewardResult>(rewardResult))
        return New<SharedFactionReputationRewardInfoUI>(*reputation);
    if (auto* resource = As<SimpleResourceRewardResult>(rewardResult))
        return New<SharedSimpleResourceRewardInfoUI>(*resource);
    if (auto* blueprint = As<RecipeItemRewardResult>(rewardResult))
        return New<SharedRecipeItemRewardInfoUI>(*blueprint);
    if (auto* item = As<InventoryAddItemRewardResult>(rewardResult)) {
        return CreateInventoryItemInfo(
            Inventory::Of(Context()), CastTo<const InventoryItemDescription>(item->Collection->Description()),
            item->Item.Get());
    }
    throw OutOfRangeError("No information panel shows the reward " +
                          (rewardResult ? rewardResult->Type() : std::string("(none)")));
}

Ref<SharedItemInfoUIBase> CreateSharedPriceInfo(IPrice* price) {
    if (auto* resource = As<SimpleResourcePrice>(price))
        return New<SharedSimpleResourcePriceInfoUI>(*resource);
    // A price names a kind of item and not a particular one, so the panel gets no item and shows
    // the description alone.
    if (auto* item = As<InventoryItemPrice>(price))
        return CreateInventoryItemInfo(Inventory::Of(Context()), item->ItemDescription(), nullptr);
    throw OutOfRangeError("No information panel shows this price");
}

} // namespace SharedItemInfoUIFactory

// Where to get it.

void SearchInfoButtonUIView::Describe(Fields& fields) {
    fields.Required("Text", Text);
    fields.Required("Button", Button);
    fields.Required("Mark", Mark);
    // The two optional objects may be missing from a template, so OnInitialize tests each before
    // using it.
    fields.Optional("Go", Go);
    fields.Optional("Reach", Reach);
}

namespace {

// The same two types that UpdateSearchBlock puts at the end of the list; another type of shop has
// to be added in both places.
bool IsShopType(std::string_view type) {
    return type == "shop" || type == "shopGacha";
}

/// The shop cannot be opened at a location or in an encounter.
bool IsShopAllowedHere() {
    const MapPoint* current = Context().GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint).Current();
    return !As<const LocationMapPoint>(current) && !As<const EncounterMapPoint>(current);
}

// Only items and blueprints can match, by the key of their collection's description. Currencies
// and reputation answer false.
bool Gives(IRewardResult* result, std::string_view itemKey) {
    if (auto* item = As<InventoryAddItemRewardResult>(result))
        return item->Collection->Description().Key() == itemKey;
    auto* blueprint = As<RecipeItemRewardResult>(result);
    return blueprint && blueprint->Collection->Description().Key() == itemKey;
}

} // namespace

// The type is read from the member, as the parameter has been moved from by then. This needs
// `_source` to be declared before `_itemType`, because members are initialized in the order of
// declaration.
SearchInfoButtonUI::SearchInfoButtonUI(ItemSource source, std::string itemKey)
    : _source(std::move(source)), _itemKey(std::move(itemKey)), _itemType(_source.Type) {}

void SearchInfoButtonUI::OnInitialize() {
    UIObject::OnInitialize();
    // Source and key are captured by value, so the name can be composed again without reaching
    // into this object.
    View().Text->SetComposed(
        [source = _source, itemKey = _itemKey] { return WhereIsItem::NameOf(source, itemKey); });
    // When no sprite is found, the mark keeps the one from its template.
    if (Ref<Sprite> mark = SharedIcons::Find(WhereIsItem::IconOf(_source))) View().Mark->SetSprite(mark);
    // Three things must hold: the source is a shop, the player is neither at a location nor in an
    // encounter, and the tutorial key is not set. Otherwise the line still tells the source but
    // can't be tapped.
    const bool leadsThere = IsShopType(_itemType) && IsShopAllowedHere() &&
                            !SaveDataService::CheckKey("Global", "Tutorial", "MainMenuShopButtonHide");
    View().Button->SetInteractable(leadsThere);
    if (SceneObject* go = View().Go.Get()) go->SetActive(leadsThere);
    if (SceneObject* reach = View().Reach.Get()) reach->SetActive(leadsThere);
    OnClick(View().Button, {this, &SearchInfoButtonUI::OnButtonClick});
}

void SearchInfoButtonUI::OnButtonClick() {
    // Checked again at the tap, since the player's place on the map may have changed after
    // OnInitialize set up the button.
    if (!IsShopType(_itemType) || !IsShopAllowedHere()) return;
    const auto& openShop = SharedWindows::Instance().OpenShop;
    if (!openShop) return;
    // Summoning offers have a fixed category, so the shop's offers are searched only for the plain
    // type.
    if (_itemType == "shopGacha") return openShop(CardCategory::Summoning);
    openShop(FindShopCategory());
}

// Collects the offers of the current shop that give the item, and returns the category of the best
// one. Null means that no offer gives it; OnButtonClick then still opens the shop, but names no
// category.
std::optional<CardCategory> SearchInfoButtonUI::FindShopCategory() const {
    IContext& context = Context();
    const std::string& shopKey =
        context.GetDataSources().GetChild<CurrentIAShop>(BlEntityId::CurrentIAShop).Current;
    IAShop& shop = context.GetChild<IAShopCollection>(BlEntityId::IAShops)[shopKey];
    std::vector<IAShopOffer*> matching;
    for (IAShopOffer& offer : shop.Offers().GetSortedCollection()) {
        const auto* description = As<IAShopRewardOfferDescription>(&offer.Description());
        // Offers whose description is not a reward offer have no reward to look into.
        if (!description) continue;
        // An offer may bundle several rewards, so it is split into single ones and each is
        // previewed by itself. One match is enough, and the break keeps the offer from being
        // listed twice.
        for (const Ref<IReward>& leaf : RewardUtil::Decompose(*description->Reward)) {
            if (Gives(RewardPreview::Calculate(*leaf).Get(), _itemKey)) {
                matching.push_back(&offer);
                break;
            }
        }
    }
    if (matching.empty()) return std::nullopt;
    // Offers that can be bought come first, then lower categories, and ties keep the shop's order.
    // Given A, not buyable in category 1, B, buyable in 3, and C, buyable in 2, the order is C, B,
    // A and the result is 2.
    std::ranges::stable_sort(matching, [](IAShopOffer* first, IAShopOffer* second) {
        const bool firstBuyable = first->CanBuy(), secondBuyable = second->CanBuy();
        if (firstBuyable != secondBuyable) return firstBuyable;
        return ShopsViewUtil::GetTopCategory(*first) < ShopsViewUtil::GetTopCategory(*second);
    });
    // If nothing can be bought at the moment, this is still the matching offer with the lowest
    // category.
    return ShopsViewUtil::GetTopCategory(*matching.front());
}

} // namespace Saltwake::World
