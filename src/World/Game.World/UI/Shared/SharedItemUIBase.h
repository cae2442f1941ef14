#pragma once

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Model/Game.Models/Items/ItemTypes.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"
#include "World/Game.World/ViewDescriptions/UseItemViewDescription.h"

namespace Saltwake::Models {
class Hero;
class Inventory;
class InventoryItem;
struct InventoryItemDescription;
struct RecipeItemDescription;
} // namespace Saltwake::Models

namespace Saltwake::World {

struct EquipItemViewDescription;
struct RarityViewDescription;

/// The references of the templates "UI/Shared/ItemCell" and "UI/Shared/BluePrintCell".
struct SharedItemUIBaseView : Component, IView {
    Weak<Engine::Button> Button;
    Weak<Engine::Button> BasketDeselect;

    Weak<Engine::Image> Image;
    Weak<Engine::Image> Grade;
    Weak<Engine::Image> ImageBack;
    Weak<Engine::Image> Border;
    Weak<Engine::Image> AmountBack;
    Weak<Engine::Image> Blocker;
    Weak<Engine::Image> Activated;
    Weak<Engine::Image> HeroImage;
    Weak<Engine::Image> EnchantmentBack;

    Weak<SceneObject> SelectedCheck;
    Weak<SceneObject> SelectedCounter;
    Weak<SceneObject> ActiveSelected;
    Weak<SceneObject> Hero;
    /// Left to the windows that use them.
    Weak<SceneObject> RedMarker;
    Weak<SceneObject> Production;
    Weak<SceneObject> Inventory;
    Weak<SceneObject> AmountBlock;
    Weak<SceneObject> GrayedOut;
    Weak<SceneObject> LockIcon;
    Weak<SceneObject> ShineEffect;
    Weak<SceneObject> RewardReceived;
    Weak<SceneObject> GachaReceived;
    Weak<SceneObject> EnchantmentBlock;
    Weak<SceneObject> Bonus;
    Weak<SceneObject> ResurrectionIcon;
    Weak<SceneObject> HealingIcon;
    Weak<SceneObject> StaminaIcon;
    Weak<SceneObject> AttackIcon;
    Weak<SceneObject> DefenseIcon;

    Weak<Engine::Text> Amount;
    /// May be absent.
    Weak<Engine::Text> AmountSelected;
    Weak<Engine::Text> EnchantmentAmount;

    Weak<UIRect> SkillContainer;
    Weak<ClipPlayer> Animation;

    void Describe(Fields& fields) override;
};

/// The square cell of an item, a reward, a price or a blueprint, in every window. Construct a kind, then
/// create it in a container of the owner's template; it closes with its owner:
///
///     auto cell = GetUIManager().CreateUiObject(SharedItemUIFactory::Create(inventory, description, item),
///                                               View().Cells, this);
///     Listen(cell, &SharedInventoryItemUIBase::Clicked, {this, &CraftWindowUI::OnCellClicked});
///
/// Its colours follow the rarity of what it shows. Nothing in it follows the model: the owner calls
/// `UpdateState` and the state operations when that changes.
class SharedItemUIBase : public UIObject<SharedItemUIBaseView> {
public:
    const RarityViewDescription& RarityDescription() const { return *_rarityDescription; }
    /// -1 until a kind sets it.
    int Rarity() const { return _rarity; }

    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool value) { _isSelected = value; }
    bool IsActivated() const { return _isActivated; }
    void SetIsActivated(bool value) { _isActivated = value; }
    bool IsLocked() const { return _isLocked; }
    void SetIsLocked(bool value) { _isLocked = value; }
    bool IsGrayedOut() const { return _isGrayedOut; }
    void SetIsGrayedOut(bool value) { _isGrayedOut = value; }

    // The colours of the rarity, looked up anew on every read.
    virtual Color GradeColor() const;
    virtual Color GradeActiveColor() const;
    virtual Color BackColor() const;
    virtual Color BackSelectColor() const;
    virtual Color BackDeselectColor() const;
    virtual Color BackActiveColor() const;
    virtual Color BorderColor() const;
    virtual Color BorderActiveColor() const;

    /// Refreshes the cell from its model.
    virtual void UpdateState() {}
    virtual void Lock(bool isLock);
    /// A new cell of the same kind for the same thing, not yet created: the caller creates it under
    /// `newParent`. Null for the kinds that cannot be cloned.
    virtual Ref<SharedItemUIBase> Clone(AnySceneObject newParent);

    /// The check mark, and with `activeSelect` the mark of the active selection.
    void Select(bool select, bool activeSelect);
    /// Highlights the cell as the one that its list is showing.
    void Activate(bool activate, bool activeSelect);
    void SetDefaultRarity();
    void GrayOut(bool isGrayOut);
    /// A blocked cell cannot be pressed.
    void Block(bool block);
    void DeactivateItem();
    void ShowAmountBlock(bool isShow);
    void ShowShineEffect(bool isShow);
    void ShowRewardReceived(bool isShow);
    void ShowAnimatedRewardReceived(bool isShow);
    void ShowBonusBlock(bool isShow);
    void OverrideAmountText(std::string_view text);
    ClipPlayer& ShowAnimation(std::string_view clipName);

protected:
    SharedItemUIBase() = default;

    void SetRarity(int rarity) { _rarity = rarity; }
    void OnInitialize() override;
    void Paint(Color grade, Color borders, Color back);

private:
    const RarityViewDescription* _rarityDescription = nullptr;
    int _rarity = -1;
    bool _isSelected = false;
    bool _isActivated = false;
    bool _isLocked = false;
    bool _isGrayedOut = false;
};

/// A cell of an item of the inventory, or of an item description that the player may not own.
class SharedInventoryItemUIBase : public SharedItemUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/ItemCell"};
    static constexpr std::string_view UIAtlas = "UIAtlases/UIAtlas0";

    Signal<SharedInventoryItemUIBase&> Clicked;
    Signal<SharedInventoryItemUIBase&> BasketDeselectClicked;

    ItemCategory GetItemCategory() const { return _itemCategory; }
    const InventoryItemDescription& Description() const { return *_description; }
    /// Null when the cell shows a description only.
    InventoryItem* Item() const { return _item.Get(); }
    const Ref<SpriteAtlas>& Atlas() const { return _atlas; }
    void SetAtlas(Ref<SpriteAtlas> atlas) { _atlas = std::move(atlas); }

    /// Shows the deselect button and paints the cell as one in the basket. The owner closes the cell to undo
    /// it.
    void SetBasketMode();
    /// Writes owned/needed, the owned count in red when it is short.
    virtual void OverrideAmountTextWithReqAmount(int reqAmount);

protected:
    SharedInventoryItemUIBase(const InventoryItemDescription& description, InventoryItem* item);

    void OnInitialize() override;
    void OnDrop() override;
    void SetIcon(std::string_view name);
    /// The player's units of the description.
    void ShowHeldAmount(const Inventory& inventory);

private:
    const ItemCategory _itemCategory;
    const Ref<const InventoryItemDescription> _description;
    const Ref<InventoryItem> _item;
    Ref<SpriteAtlas> _atlas;
};

class SharedEquippingItemUI final : public SharedInventoryItemUIBase {
public:
    SharedEquippingItemUI(const InventoryItemDescription& description, InventoryItem* item);

    void UpdateState() override;
    Ref<SharedItemUIBase> Clone(AnySceneObject newParent) override;
    /// Equipment shows no amount.
    void OverrideAmountTextWithReqAmount(int) override {}

    /// The portrait of the hero who wears the item.
    void ShowOwnerIcon(bool isShow);
    void UpdateEnchantment();
    void UpdateEnchantmentAmount(int enchantment);

private:
    void OnInitialize() override;

    const EquipItemViewDescription& _viewDescription;
};

class SharedMatItemUI final : public SharedInventoryItemUIBase {
public:
    SharedMatItemUI(Inventory& inventory, const InventoryItemDescription& description, InventoryItem* item);

    void UpdateState() override;
    Ref<SharedItemUIBase> Clone(AnySceneObject newParent) override;

private:
    void OnInitialize() override;

    const Ref<Inventory> _inventory;
    const InventoryItemViewDescription& _viewDescription;
};

class SharedConsumingItemUI final : public SharedInventoryItemUIBase {
public:
    SharedConsumingItemUI(Inventory& inventory, const InventoryItemDescription& description,
                          InventoryItem* item);

    void UpdateState() override;
    /// A locked consumable hides its effect icons.
    void Lock(bool isLock) override;
    Ref<SharedItemUIBase> Clone(AnySceneObject newParent) override;

    void UpdateByEffectIcons();
    /// Throws OutOfRangeError for a value that is not one of the five.
    SceneObject& GetByEffectIcon(ByEffectTypes type) const;

private:
    void OnInitialize() override;

    const Ref<Inventory> _inventory;
    const UseItemViewDescription& _viewDescription;
};

class SharedHeroUpgradeItemUI final : public SharedInventoryItemUIBase {
public:
    SharedHeroUpgradeItemUI(Inventory& inventory, const InventoryItemDescription& description,
                            InventoryItem* item);

    void UpdateState() override;
    Ref<SharedItemUIBase> Clone(AnySceneObject newParent) override;

    /// The markers of the hero whom the item belongs to.
    void UpdateSkillIcon();
    void UpdateWeaponIcon();
    void ChangeAmountSelected(int amount);
    void UpdateRequirement(int amountReq);

private:
    void OnInitialize() override;

    const Ref<Inventory> _inventory;
    const InventoryItemViewDescription& _viewDescription;
    Ref<Hero> _hero;
};

/// A blueprint's cell. Its creator gives it the icon and the rarity.
class RecipeItemUI final : public SharedItemUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/BluePrintCell"};

    RecipeItemUI(const RecipeItemDescription& description, Ref<Sprite> icon, int rarity);

    Signal<RecipeItemUI&> Clicked;

    const RecipeItemDescription& Description() const { return *_description; }
    Color GradeColor() const override;

private:
    void OnInitialize() override;
    void OnDrop() override;

    const Ref<const RecipeItemDescription> _description;
    const Ref<Sprite> _icon;
};

/// Picks the kind of cell for an item's category.
namespace SharedItemUIFactory {
/// Not yet created. Throws OutOfRangeError for a category other than the four of cells.
Ref<SharedInventoryItemUIBase> Create(Inventory& inventory, const InventoryItemDescription& description,
                                      InventoryItem* item);
} // namespace SharedItemUIFactory

/// "have/need", with "have" in red when it is less.
std::string RequiredAmountText(int have, int need);

} // namespace Saltwake::World
