#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Models {
class Hero;
}

namespace Saltwake::World {

/// The references of "UI/Shared/HeroCell".
struct HeroSlotUIView : Component, IView {
    Weak<Engine::Image> Image;
    Weak<SceneObject> HealthBar;
    Weak<Engine::Image> HealthBarImage;
    Weak<Engine::Image> HealingBarImage;
    Weak<Engine::Text> LevelText;
    Weak<SceneObject> Activated;
    Weak<SceneObject> Selected;
    Weak<SceneObject> Locked;
    Weak<UIRect> SkillContainer;
    Weak<Engine::Button> SlotButton;
    Weak<Engine::Image> Border;
    Weak<Engine::Image> LevelBack;
    Weak<Engine::Image> Grade;
    Weak<Engine::Image> ImageBack;

    void Describe(Fields& fields) override;
};

/// The portrait tile of a hero, in the colours of its grade, whose health bar follows the model. A tap
/// raises `SlotClicked`, whatever the marks: the window decides what it means.
class HeroSlotUI final : public UIObject<HeroSlotUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/HeroCell"};
    static constexpr std::string_view UIAtlas = "UIAtlases/UIAtlas0";

    HeroSlotUI(Hero& hero, bool isActive, bool isSelect);

    Signal<HeroSlotUI&> SlotClicked;

    Hero& GetHero() const { return *_hero; }
    bool IsActivated() const { return _isActivated; }
    bool IsSelected() const { return _isSelected; }
    bool IsLocked() const { return _isLocked; }

    void SelectSlot(bool isSelected);
    void ActivateSlot(bool isActivated);
    void LockSlot(bool isLocked);
    void UpdateState();
    /// Previews the health that a heal would give.
    void EnableHealingLine(int healAmount);
    void DisableHealingLine();
    void ShowHealthBar(bool isShow);
    void SetLevel();
    void SetHealth();
    void SetRarity(int grade);
    void UpdateSkillIcon();
    void UpdateWeaponIcon();

private:
    void OnInitialize() override;
    void OnDrop() override;

    const Ref<Hero> _hero;
    bool _isActivated;
    bool _isSelected;
    bool _isLocked = false;
};

} // namespace Saltwake::World
