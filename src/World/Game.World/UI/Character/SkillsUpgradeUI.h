#pragma once

#include "Base/OrderedMap.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::BL {
class Requirement;
}

namespace Saltwake::Models {
class Hero;
class ItemSlot;
} // namespace Saltwake::Models

namespace Saltwake::Game {
class BadgeBase;
}

namespace Saltwake::World {

class RareMarkerUIBase;
class ResourcesForUpgradeUI;
class SharedItemUIBase;
class SharedInventoryItemUIBase;

/// Whether a slot of that kind holds a skill.
bool IsSkillSlot(const ItemSlot& slot);
/// A skill's level as the player counts it: from 1, and 1 for a slot without grades.
int ShownSkillLevel(const ItemSlot& slot);
/// Tells in `text`, in the language of the moment, what keeps a skill's next level closed: the first
/// comparing requirement among the leaves of `requirement`. The marker shown before is closed; for a
/// hero's grade a marker of that grade takes its place in `container`, with `owner` as its parent UI object.
void TellWhySkillIsBlocked(BL::Requirement& requirement, Engine::Text& text, Ref<RareMarkerUIBase>& marker,
                           UIRect& container, IUIObject& owner);

struct SkillUIView : Component, IView {
    Weak<SceneObject> Selected;
    Weak<SceneObject> Locked;
    Weak<SceneObject> Notification;
    Weak<Engine::Image> Icon;
    Weak<Engine::Text> SkillName;
    Weak<Engine::Text> Level;
    Weak<Engine::Text> SkillType;
    Weak<Engine::Button> Button;

    void Describe(Fields& fields) override;
};

/// One skill: its icon, and in the full form its name, level and kind.
class SkillUI final : public UIObject<SkillUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Characters/SkillUpgrade"};

    SkillUI(ItemSlot& slot, Ref<SpriteAtlas> atlas, bool isSimpleView = false);

    Signal<SkillUI&> Clicked;

    ItemSlot& GetItemSlot() const { return *_itemSlot; }
    void UpdateState(ItemSlot& slot, bool isSimpleView);
    void SelectSkill(bool selected);

private:
    void OnInitialize() override;
    void OnDrop() override;
    void OnBadgeChanged(bool state);

    Ref<ItemSlot> _itemSlot;
    Ref<SpriteAtlas> _uiAtlas;
    bool _isSimpleView;
    Weak<BadgeBase> _badge;
};

struct SkillInfoUIView : Component, IView {
    Weak<SceneObject> ResourcesRoot;
    Weak<Engine::Image> SkillIcon;
    Weak<Engine::Text> SkillName;
    Weak<Engine::Text> Level;
    Weak<Engine::Text> SkillType;
    Weak<Engine::Text> SkillDescription;
    // Only where the popup also tells whether the next level waits.
    Weak<SceneObject> SkillMaxLevel;
    Weak<SceneObject> SkillLocked;
    Weak<Engine::Text> SkillLockedText;
    Weak<UIRect> RareMarkerContainer;

    void Describe(Fields& fields) override;
};

/// The details of the chosen skill with the price of its next level.
class SkillInfoUI final : public UIObject<SkillInfoUIView> {
public:
    SkillInfoUI(ItemSlot& slot, Ref<SpriteAtlas> atlas);

    Signal<SharedItemUIBase&> ItemClicked;

    void UpdateState(ItemSlot& slot);

private:
    void OnInitialize() override;
    void OnDrop() override;

    Ref<ItemSlot> _itemSlot;
    Ref<SpriteAtlas> _uiAtlas;
    Ref<ResourcesForUpgradeUI> _resourcesUI;
};

struct SkillUpgradeOverlayUIView : Component, IView {
    Weak<SceneObject> ResourcesRoot;
    Weak<Engine::Text> NextLevel;
    Weak<Engine::Text> NextSkillDescription;
    Weak<Engine::Text> Level;
    Weak<Engine::Text> SkillDescription;
    Weak<Engine::Button> CloseButton;
    Weak<Engine::Button> CancelButton;
    Weak<Engine::Button> ConfirmButton;
    /// Why the level cannot be bought, when it cannot.
    Weak<SceneObject> ShortNote;

    void Describe(Fields& fields) override;
};

/// The confirmation of a skill's next level: both levels, their texts and the price.
class SkillUpgradeOverlayUI final : public UIObject<SkillUpgradeOverlayUIView> {
public:
    explicit SkillUpgradeOverlayUI(ItemSlot& slot);

    Signal<ItemSlot&> SkillUpgraded;
    Signal<SharedItemUIBase&> ItemClicked;

    void UpdateState(ItemSlot& slot);

private:
    void OnInitialize() override;
    void OnHideFinish() override;
    void OnDrop() override;
    void OnConfirmButtonClick();

    Ref<ItemSlot> _itemSlot;
    Ref<ResourcesForUpgradeUI> _resourcesUI;
};

struct SkillsUpgradeUIView : Component, IView {
    Weak<UIRect> SkillsContent;
    Weak<SceneObject> SkillInfo;
    Weak<SceneObject> SkillUpgradeOverlay;
    Weak<SceneObject> SkillUpgradeNotification;
    Weak<SceneObject> BlockedUp;
    Weak<SceneObject> MaxUp;
    Weak<UIRect> RareMarkerContainer;
    Weak<Engine::Text> SkillUpgradeNotificationText;
    Weak<Engine::Text> BlockedUpText;
    Weak<Engine::Image> SkillUpgradeNotificationIcon;
    Weak<Engine::Button> BackButton;
    Weak<Engine::Button> UpgradeButton;

    void Describe(Fields& fields) override;
};

/// The skills of a hero: the list, the chosen one's details, why its next level waits, and raising it.
class SkillsUpgradeUI final : public UIObject<SkillsUpgradeUIView> {
public:
    static constexpr std::string_view UIAtlas = "UIAtlases/UIAtlas0";

    explicit SkillsUpgradeUI(Hero& hero);

    Signal<SharedItemUIBase&> ItemClicked;

    void UpdateState(Hero& hero);
    const OrderedMap<ItemSlot*, Ref<SkillUI>>& SkillCells() const { return _skillUis; }
    SkillUI* Selected() const { return _currentSelectedSkillSlot.Get(); }
    SkillUpgradeOverlayUI* Overlay() const { return _skillUpgradeOverlay.Get(); }
    void OnSkillClick(SkillUI& cell);

private:
    void OnInitialize() override;
    void OnHideFinish() override;
    void OnDrop() override;

    void UpdateSkillSlots(bool rebuild);
    void UpdateSkillInfo();
    void UpdateUpgradeButtonState();
    void OnUpgradeButtonClick();
    void OnSkillUpgrade(ItemSlot& slot);

    Ref<Hero> _hero;
    Ref<SpriteAtlas> _atlas;
    OrderedMap<ItemSlot*, Ref<SkillUI>> _skillUis;
    Ref<SkillUI> _currentSelectedSkillSlot;
    Ref<SkillInfoUI> _skillInfo;
    Ref<SkillUpgradeOverlayUI> _skillUpgradeOverlay;
    Ref<RareMarkerUIBase> _rareMarker;
};

} // namespace Saltwake::World
