/*
 * Declares the bar of hero slots and the slot itself, each with a view struct for the parts of its
 * prefab. The bar creates and closes the slots and passes them selection, interactivity and
 * cooldown, while a slot follows its own hero's health, mana and effects. Two numberings meet
 * here: the bar's public methods and SlotSelected count slots from 0, while key presses and
 * HeroSelectUISlot::Index count from 1.
 */
#pragma once

#include "Shell/Game/UI/InteractableUIObject.h"
#include "World/Game.World/UI/Hud/HudEffects.h"
#include "World/Game.World/UI/Hud/LowHealthPulse.h"

namespace Saltwake::Models {
class CurrentHeroParty;
class Hero;
struct EffectCalculatorHandlerArgs;
} // namespace Saltwake::Models
namespace Saltwake::Engine {
class Button;
class ClipPlayer;
class Image;
class SpriteAtlas;
class Text;
class TouchButton;
} // namespace Saltwake::Engine
namespace Saltwake::Game {
class ViewSynchronizationService;
}

namespace Saltwake::World {

class HealthBarPanelEffectUI;
class HeroSelectUISlot;
class WorldLevelData;

struct HeroSelectUIView : Component, IView {
    /// One place for each slot, in order.
    std::vector<Weak<UIRect>> HeroSlots;

    void Describe(Fields& fields) override;
};

/// A slot for each hero of the active party: a tap presses the key of its number, so that taps and keys
/// switch heroes alike. The world screen makes it as its part `HeroSelect`.
class HeroSelectUI final : public InteractableUIObject<HeroSelectUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Hud/HeroSelect"};
    static constexpr std::string_view NoticeType = "heroSelect";
    static constexpr std::string_view NoticeId = "HeroSelect_Notification";

    /// With the index from 0 of the current hero's slot.
    Signal<int> SlotSelected;

    // Reaches only the slots that exist now and does not store the value: a rebuild, or the next
    // change seen by OnUpdate, applies `_canSwitch` again.
    void SetInteractable(bool isInteractable);
    // An index outside the range is ignored here and in HighlightHeroSlot.
    void ShowHeroSlot(int index, bool isShow);
    // The highlight lasts until the next SelectCurrent, and the first release of a select key ends
    // it too.
    void HighlightHeroSlot(int index, bool isHighlight);

    const std::vector<Ref<HeroSelectUISlot>>& Slots() const { return _heroSlots; }
    // Null before the first selection.
    HeroSelectUISlot* CurrentSlot() const { return _currentSelectedHeroSlot.Get(); }

private:
    void OnInitialize() override;
    void OnDrop() override;

    void UpdateHeroSlots();
    void SelectCurrent();
    void OnPartyUpdated();
    void OnUpdate();
    // Takes the key number, from 1.
    void OnSelectPressStart(int index);
    void OnSelectPress();
    // More than a query: it may replace `_worldLevelData`, so OnUpdate calls it before reading
    // that field.
    bool IsLevelReady();

    Ref<CurrentHeroParty> _party;
    Ref<WorldLevelData> _worldLevelData;
    // The last state given to the slots. It starts false, so slots cannot be used until an update
    // finds that switching is possible.
    bool _canSwitch = false;
    std::vector<Ref<HeroSelectUISlot>> _heroSlots;
    // Weak, so that the selection does not hold on to a slot that a rebuild has closed.
    Weak<HeroSelectUISlot> _currentSelectedHeroSlot;
    bool _listensToRelease = false;
};

struct HeroSelectUISlotView : Component, IView {
    Weak<SceneObject> Select;
    Weak<SceneObject> Highlight;
    Weak<SceneObject> FullMana;
    Weak<SceneObject> LowHealth;
    Weak<SceneObject> DeathOverlay;
    Weak<SceneObject> ManaSlot;
    Weak<UIRect> Effects;
    Weak<TouchButton> OnScreenButton;
    // The namespace is needed because the member has the same name as its type.
    Weak<Engine::Button> Button;
    Weak<Image> HealthBar;
    Weak<Image> Mana;
    Weak<Image> Timer;
    Weak<Image> Portrait;
    Weak<Text> Name;
    Weak<Text> TimerAmount;
    Weak<ClipPlayer> LowHPAnimation;

    void Describe(Fields& fields) override;
};

// Shows one hero for its whole life; a change in the party brings a new slot instead of a new hero
// in this one.
class HeroSelectUISlot final : public InteractableUIObject<HeroSelectUISlotView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Hud/HeroSelectSlot"};
    static constexpr std::string_view Atlas = "UIAtlases/UIAtlas0";
    // Includes the icon for the rest: six effects show as four icons and that one.
    static constexpr size_t MaxEffectsInRow = 5;

    HeroSelectUISlot(Hero& hero, int virtualIdx);

    /// The number of the select key of this slot, from 1.
    int Index() const { return _index; }
    Hero& GetHero() const { return *_hero; }
    bool IsLowHealthPulsing() const { return _lowHealth.IsOn(); }
    size_t EffectIconCount() const { return _effectUIs.size(); }

    void Select(bool isSelect);
    void HighLight(bool isHighLight);
    void SetSlotInteractable(bool isInteractable);
    void ShowSlot(bool isShow);
    // Takes seconds; zero or less hides the timer.
    void UpdateSelectCooldown(float selectCooldown);

private:
    void OnInitialize() override;
    void OnDrop() override;
    void UpdateHealth();
    void UpdateMana();
    void UpdateEffects();
    void OnEffectChanged(const EffectCalculatorHandlerArgs& args);
    void DetachLowHealth();

    Ref<Hero> _hero;
    int _index;
    std::vector<Ref<HealthBarPanelEffectUI>> _effectUIs;
    // Mirrors whether the timer object is switched on, and must change together with it.
    bool _timerActivated = false;
    LowHealthPulse _lowHealth;
    Ref<SpriteAtlas> _atlas;
    Ref<ViewSynchronizationService> _viewSynchronizationService;
};

} // namespace Saltwake::World
