#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Model/BLFrameworkV3/Library.h"
#include "Shell/Game/UI/UIObject.h"
#include "Shell/Game/ViewDescriptions/IAShopOfferViewDescription.h"
#include "World/Game.World/Library.h"
#include "World/Game.World/ViewDescriptions/WhereIsItem.h"

#include <functional>

namespace Saltwake::Models {
class Faction;
class Inventory;
class InventoryItem;
struct EquipItemDescription;
struct InventoryItemDescription;
struct RecipeItemDescription;
struct FactionReputationRewardResult;
struct RecipeItemRewardResult;
struct SimpleResourceRewardResult;
class SimpleResourcePrice;
} // namespace Saltwake::Models

namespace Saltwake::World {

struct FactionViewDescription;
struct InventoryItemViewDescription;
struct RarityViewDescription;
struct RecipeItemViewDescription;

/// The references of the panel's template "UI/Shared/ItemInfo".
struct SharedItemInfoUIBaseView : Component, IView {
    Weak<Engine::Text> TopText;
    Weak<Engine::Text> DescriptionText;
    Weak<Engine::Text> WhereItIs;
    Weak<Engine::Text> ItemType;
    Weak<Engine::Text> WearOn;
    Weak<Engine::Text> CounterAmount;
    Weak<Engine::Text> AffixDefaultText;
    Weak<UIRect> HeroInfo;
    Weak<UIRect> HeaderEffectList;
    Weak<UIRect> DetailedInfoEffectList;
    Weak<UIRect> Affixes;
    Weak<UIRect> SearchContainer;
    Weak<SceneObject> AffixDefault;
    Weak<SceneObject> SearchHeader;
    Weak<SceneObject> Counter;
    Weak<SceneObject> BluePrintCell;
    Weak<Engine::Image> Icon;
    Weak<Engine::Image> EnemyIcon;
    Weak<Engine::Image> HeaderBack;
    Weak<Engine::Image> HeaderBorder;
    Weak<Engine::Image> DescriptionBack;
    Weak<Engine::Image> TopBorderDiscriptionTop;
    Weak<Engine::Image> TopBorderDiscriptionBottom;
    Weak<Engine::Image> Hero;
    Weak<Engine::Image> BluePrintImage;

    void Describe(Fields& fields) override;
};

class SearchInfoButtonUI;

/// The note of equipment not yet owned: how many random properties it comes with.
void ShowAffixDefault(Engine::Text& text, const EquipItemDescription& description);

/// The detailed panel of an item, a reward or a price: name, kind, icon, text, stats, affixes, wearer, the
/// count owned and where to get more. Made by `SharedItemInfoUIFactory` and created in a container; the
/// overlays of the items, rewards and prices host one each.
class SharedItemInfoUIBase : public UIObject<SharedItemInfoUIBaseView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/ItemInfo"};
    static constexpr std::string_view UIAtlas = "UIAtlases/UIAtlas0";

    int Rarity() const { return _rarity; }
    const RarityViewDescription& RarityDescription() const { return *_rarityDescription; }

    virtual Color InfoHeaderBorderColor() const;
    virtual Color InfoHeaderBackColor() const;
    virtual Color InfoDescBorderColor() const;
    virtual Color InfoDescBackColor() const;

    /// Shown only when it is not blank.
    /// The description follows the language; an empty one hides its box.
    void SetDescriptionText(std::function<std::string()> compose);
    void SetDefaultRarity();
    /// The lines of where to get the item of that key; shop lines last.
    void UpdateSearchBlock(std::string_view key);

protected:
    SharedItemInfoUIBase() = default;

    void SetRarity(int rarity) { _rarity = rarity; }
    void OnInitialize() override;
    void SetIcon(std::string_view name);
    const Ref<SpriteAtlas>& Atlas() const { return _atlas; }

private:
    Ref<SpriteAtlas> _atlas;
    const RarityViewDescription* _rarityDescription = nullptr;
    int _rarity = -1;
    std::vector<Ref<SearchInfoButtonUI>> _searchInfos;
};

/// A panel of an inventory item, or of a description that the player may not own.
class SharedInventoryItemInfoUIBase : public SharedItemInfoUIBase {
public:
    /// Null when only a description is shown.
    InventoryItem* Item() const { return _item.Get(); }
    const InventoryItemDescription& ItemDesc() const { return *_itemDesc; }

    /// Points the panel at another item and refreshes it.
    virtual void UpdateInfo(const InventoryItemDescription& itemDesc, InventoryItem* item);
    /// The number held, for stacked items.
    void ShowCounter();

    SharedInventoryItemInfoUIBase(Inventory& inventory, const InventoryItemDescription& itemDesc,
                                  InventoryItem* item);

protected:
    void OnInitialize() override;

private:
    Ref<InventoryItem> _item;
    Ref<const InventoryItemDescription> _itemDesc;
    const Ref<Inventory> _inventory;
};

class SharedEquipmentItemInfoUI final : public SharedInventoryItemInfoUIBase {
public:
    using SharedInventoryItemInfoUIBase::SharedInventoryItemInfoUIBase;

    void UpdateInfo(const InventoryItemDescription& itemDesc, InventoryItem* item) override;
    /// The block of the hero who wears the item.
    void ShowOwnerIcon(bool isShow);

private:
    std::vector<Ref<IUIObject>> _uiObjects;
};

/// The panels of materials, consumables and hero upgrades, which differ only in their kind.
class SharedSimpleItemInfoUI : public SharedInventoryItemInfoUIBase {
public:
    using SharedInventoryItemInfoUIBase::SharedInventoryItemInfoUIBase;

    void UpdateInfo(const InventoryItemDescription& itemDesc, InventoryItem* item) override;
};

struct SharedMatItemInfoUI final : SharedSimpleItemInfoUI {
    using SharedSimpleItemInfoUI::SharedSimpleItemInfoUI;
};
struct SharedConsumingItemInfoUI final : SharedSimpleItemInfoUI {
    using SharedSimpleItemInfoUI::SharedSimpleItemInfoUI;
};
struct SharedHeroUpgradeItemInfoUI final : SharedSimpleItemInfoUI {
    using SharedSimpleItemInfoUI::SharedSimpleItemInfoUI;
};

/// A blueprint: what it teaches to make, with the stats of the crafted item at its first grade.
class SharedRecipeItemInfoUI : public SharedItemInfoUIBase {
public:
    explicit SharedRecipeItemInfoUI(const RecipeItemDescription& itemDesc);

private:
    void OnInitialize() override;

    const Ref<const RecipeItemDescription> _itemDesc;
    const RecipeItemViewDescription& _viewDescription;
};

class SharedRecipeItemRewardInfoUI final : public SharedRecipeItemInfoUI {
public:
    explicit SharedRecipeItemRewardInfoUI(const RecipeItemRewardResult& rewardResult);
};

class SharedFactionReputationRewardInfoUI final : public SharedItemInfoUIBase {
public:
    explicit SharedFactionReputationRewardInfoUI(const FactionReputationRewardResult& rewardResult);

private:
    void OnInitialize() override;

    const FactionViewDescription& _factionView;
};

/// A currency, as a reward or as a price.
class SharedSimpleResourceInfoUIBase : public SharedItemInfoUIBase {
protected:
    explicit SharedSimpleResourceInfoUIBase(const IDescription& resource);

private:
    void OnInitialize() override;

    const Ref<const IDescription> _resource;
};

class SharedSimpleResourceRewardInfoUI final : public SharedSimpleResourceInfoUIBase {
public:
    explicit SharedSimpleResourceRewardInfoUI(SimpleResourceRewardResult& rewardResult);

private:
    const Ref<IRewardResult> _rewardResult;
};

class SharedSimpleResourcePriceInfoUI final : public SharedSimpleResourceInfoUIBase {
public:
    explicit SharedSimpleResourcePriceInfoUI(SimpleResourcePrice& price);

private:
    const Ref<IPrice> _price;
};

/// Picks the panel for an item, a reward result or a price; none is created yet.
namespace SharedItemInfoUIFactory {
/// Throws OutOfRangeError for a category other than the four of cells.
Ref<SharedInventoryItemInfoUIBase> CreateInventoryItemInfo(Inventory& inventory,
                                                           const InventoryItemDescription& description,
                                                           InventoryItem* item);
/// Throws OutOfRangeError for a result that is no reputation, currency, blueprint or item.
Ref<SharedItemInfoUIBase> CreateSharedRewardInfo(IRewardResult* rewardResult);
/// Throws OutOfRangeError for a price that is no currency or item.
Ref<SharedItemInfoUIBase> CreateSharedPriceInfo(IPrice* price);
} // namespace SharedItemInfoUIFactory

struct SearchInfoButtonUIView : Component, IView {
    Weak<Engine::Text> Text;
    Weak<Engine::Button> Button;
    /// The icon of the kind of source.
    Weak<Engine::Image> Mark;
    /// The arrow of a line that takes the player there; plain lines have none.
    Weak<SceneObject> Go;
    /// Takes presses a little beyond the line of one that takes the player there, to give a finger room.
    Weak<SceneObject> Reach;

    void Describe(Fields& fields) override;
};

/// One place where an item can be had. The shop's lines open the shop on the tab that sells it, except at a
/// location or in an encounter, and while the tutorial hides the shop.
class SearchInfoButtonUI final : public UIObject<SearchInfoButtonUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/SearchInfoButton"};

    SearchInfoButtonUI(ItemSource source, std::string itemKey);

private:
    void OnInitialize() override;
    void OnButtonClick();
    /// Offers of the current shop that give the item, the best first.
    std::optional<CardCategory> FindShopCategory() const;

    const ItemSource _source;
    const std::string _itemKey;
    const std::string _itemType;
};

} // namespace Saltwake::World
