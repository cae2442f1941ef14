#pragma once

#include "World/Game.World/UI/Effects/EffectUI.h"
#include "World/Game.World/UI/Shared/InfoOverlays.h"
#include "World/Game.World/UI/Shared/SharedItemInfoUI.h"

namespace Saltwake::Models {
struct EnemyDescription;
}

namespace Saltwake::World {

struct EnemySkillViewDescription;
struct EnemyViewDescription;

/// 2 for an ordinary enemy, 4 for an elite or a boss.
int EnemyRarity(const EnemyDescription& description);

struct EnemySlotUIView : Component, IView {
    Weak<Engine::Image> Image;
    Weak<SceneObject> Activated;
    Weak<SceneObject> Locked;
    Weak<Engine::Button> SlotButton;
    Weak<Engine::Image> Border;
    Weak<Engine::Image> Grade;
    Weak<Engine::Image> ImageBack;

    void Describe(Fields& fields) override;
};

/// The portrait of an enemy that may be met, in the colours of its rank.
class EnemySlotUI final : public UIObject<EnemySlotUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/EnemyCell"};
    static constexpr std::string_view UIAtlas = "UIAtlases/UIAtlas0";

    EnemySlotUI(const EnemyDescription& enemyDescription, bool isActive, bool isSelect);

    Signal<EnemySlotUI&> SlotClicked;

    const EnemyDescription& GetEnemyDescription() const { return *_enemyDescription; }
    bool IsActivated() const { return _isActivated; }
    bool IsSelected() const { return _isSelected; }
    bool IsLocked() const { return _isLocked; }

    void SelectSlot(bool isSelected);
    void ActivateSlot(bool isActivated);
    void LockSlot(bool isLocked);
    void UpdateState();

private:
    void OnInitialize() override;
    void OnDrop() override;

    const Ref<const EnemyDescription> _enemyDescription;
    bool _isActivated;
    bool _isSelected;
    bool _isLocked = false;
};

/// A row of enemy portraits, one slot for each enemy ever listed. Attach it to the container of the slots.
class EnemiesUI final : public UIObject<EmptyView> {
public:
    EnemiesUI(std::vector<const EnemyDescription*> enemyDescriptions, bool isActivatable);

    Signal<EnemySlotUI&> SlotClicked;

    void UpdateEnemies(const std::vector<const EnemyDescription*>& enemyDescriptions, bool reorder);
    // The forms by description throw KeyNotFoundError for an enemy without a slot.
    void ActivateSlot(const EnemyDescription& enemyDescription);
    void ActivateSlot(EnemySlotUI& enemySlot);
    void Lock(const EnemyDescription& enemyDescription, bool isLock);
    void UpdateSlot(const EnemyDescription& enemyDescription);
    const OrderedMap<const EnemyDescription*, Ref<EnemySlotUI>>& GetSlots() const { return _enemyUISlots; }

private:
    void OnInitialize() override;
    void OnDrop() override;
    void OnSlotClicked(EnemySlotUI& slot);
    EnemySlotUI& SlotOf(const EnemyDescription& enemyDescription) const;

    std::vector<const EnemyDescription*> _enemyDescriptions;
    const bool _isActivatable;
    OrderedMap<const EnemyDescription*, Ref<EnemySlotUI>> _enemyUISlots;
    Weak<EnemySlotUI> _currentActivatedEnemySlotUI;
};

/// One skill of an enemy, on the affix line's template.
class EnemySkillUI final : public UIObject<AffixTextUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/EnemySkill"};

    explicit EnemySkillUI(const EnemySkillViewDescription& skillView);

private:
    void OnInitialize() override;

    const Ref<const EnemySkillViewDescription> _skillView;
};

/// The information panel of an enemy, with its skills.
class EnemyInfoUI final : public SharedItemInfoUIBase {
public:
    explicit EnemyInfoUI(const EnemyDescription& enemyDescription);

    const EnemyDescription& GetEnemyDescription() const { return *_enemyDescription; }

    virtual void UpdateInfo(const EnemyDescription& enemyDescription);

private:
    void OnInitialize() override;

    Ref<const EnemyDescription> _enemyDescription;
    const EnemyViewDescription* _enemyView = nullptr;
};

/// The panel of an enemy, as a window over the one below.
class EnemyInfoOverlayUI final : public InfoOverlayUIBase {
public:
    explicit EnemyInfoOverlayUI(const EnemyDescription& enemyDescription);

private:
    void CreatePanel(UIRect& container) override;

    const Ref<const EnemyDescription> _enemyDescription;
};

} // namespace Saltwake::World
