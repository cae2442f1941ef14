/*
 * Declares the health panel of the HUD, the effect icon it is filled with, and the icon shown when
 * an aura ends. Each UI object is paired with a view struct of weak references to parts of the
 * prefab that its `Prefab` constant names. The effect icon is not tied to the panel: the hero
 * slots of HeroSelectUI.cpp create it too, from the same `HudEffects::Entry` lists. Such a list
 * can hold an entry without an effect, which is why effects and their views travel as pointers
 * that may be null.
 */
#pragma once

#include "Shell/Game/UI/CanvasUIObject.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/UI/Hud/HudEffects.h"
#include "World/Game.World/UI/Hud/LowHealthPulse.h"

namespace Saltwake::BL {
// The engine and model types below appear here only by reference or inside Weak and Ref, so
// declarations are enough. A source file that uses their members has to include their headers
// itself, as HeroSelectUI.cpp does.
struct CoreParams;
}
namespace Saltwake::Models {
class CurrentHeroParty;
struct CharacterHandlerArgs;
struct EffectCalculatorHandlerArgs;
} // namespace Saltwake::Models
namespace Saltwake::Engine {
class Button;
class ClipPlayer;
class Image;
class SpriteAtlas;
class Text;
} // namespace Saltwake::Engine
namespace Saltwake::Game {
class ViewSynchronizationService;
}

namespace Saltwake::World {

class HealthBarEffectsPanelUI;

struct HealthBarPanelEffectUIView : Component, IView {
    Weak<Image> Icon;
    /// Blinks through the effect's last seconds.
    Weak<ClipPlayer> Animation;

    void Describe(Fields& fields) override;
};

/// One icon of an effect on the party; without an effect, the icon for those that did not fit.
class HealthBarPanelEffectUI final : public UIObject<HealthBarPanelEffectUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Hud/EffectIcon"};
    static constexpr std::string_view MoreEffects = "Icon_MoreEffects";

    // `effect` and `view` are both null for the entry that HudEffects::OrderAndCut puts in place
    // of the ones it cuts, so code in this class must test them before use.
    HealthBarPanelEffectUI(Effect* effect, const EffectViewDescription* view, SpriteAtlas& atlas);

    // Null on the icon that stands for the cut effects.
    Effect* GetEffect() const { return _effect.Get(); }

private:
    void OnInitialize() override;
    void OnUpdate();

    Ref<const EffectViewDescription> _view;
    Ref<SpriteAtlas> _atlas;
    Ref<Effect> _effect;
};

struct HealthBarPanelUIView : Component, IView {
    Weak<UIRect> Effects;
    Weak<SceneObject> LowHealth;
    Weak<SceneObject> Container;
    Weak<UIRect> AuraDeathContainer;
    Weak<Button> EffectsPanelButton;
    Weak<Text> Current;
    Weak<Text> Max;
    Weak<Image> Back;
    Weak<Image> Health;
    Weak<Image> Stamina;
    Weak<ClipPlayer> LowHPAnimation;

    void Describe(Fields& fields) override;
};

/// The controlled hero's health, the party's stamina and the icons of the effects that act on the party. The
/// world screen makes it as its part `HealthBarPanel`.
class HealthBarPanelUI final : public UIObject<HealthBarPanelUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Hud/HealthBarPanel"};
    static constexpr std::string_view Atlas = "UIAtlases/UIAtlas0";
    // As a limit for HudEffects::OrderAndCut, 22 entries all stay, while 23 shrink to 21 effects
    // and the icon for the rest.
    static constexpr size_t MaxEffectsInRow = 22;

    void ShowHealthBar(bool show);
    void UpdatePanelEffects(const std::vector<HudEffects::Entry>& effects);

    // Hands out the live vector, so iterators into it may not survive a change of the icons.
    const std::vector<Ref<HealthBarPanelEffectUI>>& EffectIcons() const { return _effectUIs; }
    HealthBarEffectsPanelUI* EffectsList() const { return _healthBarEffectsPanelUI.Get(); }
    bool IsLowHealthAnimating() const { return _lowHealth.IsOn(); }

private:
    void OnInitialize() override;
    void OnHideStart() override;
    void OnDrop() override;

    void Redraw();
    void DrawEffects();
    void DrawStamina();
    void DrawHealth();
    void OnHealthChanged(const BL::CoreParams& params);
    void OnEffectAdded(const EffectCalculatorHandlerArgs& args);
    void OnEffectRemoved(const EffectCalculatorHandlerArgs& args);
    // The two values of the event are ignored: DrawStamina takes no arguments and has to find the
    // stamina itself.
    void OnStaminaChanged(float, float) { DrawStamina(); }
    void OpenEffectsList();
    void CloseEffectsList();
    void DetachLowHealth();

    Ref<CurrentHeroParty> _party;
    std::vector<Ref<HealthBarPanelEffectUI>> _effectUIs;
    Ref<SpriteAtlas> _atlas;
    Ref<HealthBarEffectsPanelUI> _healthBarEffectsPanelUI;
    Ref<ViewSynchronizationService> _viewSynchronizationService;
    // Its Start and Stop take the synchronization service as an argument, so
    // `_viewSynchronizationService` must be set before either is called.
    LowHealthPulse _lowHealth;
};

struct AuraDeathEffectUIView : Component, IView {
    Weak<Image> Icon;
    /// Seconds.
    int LifeTime = 2;

    void Describe(Fields& fields) override;
};

/// The icon of a party aura that has just ended, burning away.
class AuraDeathEffectUI final : public UIObject<AuraDeathEffectUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Hud/AuraDeathIcon"};

    // Takes references, so unlike HealthBarPanelEffectUI it cannot be made without a description.
    AuraDeathEffectUI(const EffectViewDescription& effectView, SpriteAtlas& atlas)
        : _effectView(&effectView), _atlas(&atlas) {}

private:
    void OnInitialize() override;
    void OnUpdate();

    Ref<const EffectViewDescription> _effectView;
    Ref<SpriteAtlas> _atlas;
    // A float beside the int LifeTime, so a quotient of the two keeps its fraction: 0.5f / 2 is
    // 0.25, not 0.
    float _elapsedTime = 0;
};

} // namespace Saltwake::World
