/*
 * Declares the effects window and the row it creates for each effect. The window holds the atlas
 * and its rows, and passes the atlas on to each row. Entries come in from outside through
 * UpdateEffects, which can be called again whenever the effects change.
 */
#pragma once

#include "Shell/Game/UI/CanvasUIObject.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/UI/Hud/HudEffects.h"

namespace Saltwake::Engine {
class Button;
class Image;
class SpriteAtlas;
class Text;
} // namespace Saltwake::Engine

namespace Saltwake::World {

struct HealthBarEffectsPanelUIView : Component, IView {
    Weak<UIRect> EffectsContainer;
    Weak<Button> CloseButton;
    Weak<Button> BackgroundButton;

    void Describe(Fields& fields) override;
};

/// The list of the party's effects with their names, texts and remaining times, opened from the panel.
class HealthBarEffectsPanelUI final : public CanvasUIObject<HealthBarEffectsPanelUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Hud/EffectsList"};

    explicit HealthBarEffectsPanelUI(SpriteAtlas& atlas) : _atlas(&atlas) {}

    void UpdateEffects(const std::vector<HudEffects::Entry>& effects);
    // Can be lower than the number of entries passed in, because entries without an effect get no
    // row.
    size_t RowCount() const { return _effectUIs.size(); }

private:
    void OnInitialize() override;
    void CloseSelf();

    Ref<SpriteAtlas> _atlas;
    // Kept so that the next UpdateEffects can close the old rows.
    std::vector<Ref<IUIObject>> _effectUIs;
};

struct HealthBarEffectsPanelEffectUIView : Component, IView {
    Weak<SceneObject> TimerPanel;
    Weak<Text> EffectName;
    Weak<Text> EffectDescription;
    Weak<Text> Time;
    Weak<Image> Icon;

    void Describe(Fields& fields) override;
};

// One row of the list, bound to a single effect for its whole life; a change of effects makes new
// rows.
class HealthBarEffectsPanelEffectUI final : public UIObject<HealthBarEffectsPanelEffectUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Hud/EffectsListRow"};

    HealthBarEffectsPanelEffectUI(Effect& effect, SpriteAtlas& atlas) : _effect(&effect), _atlas(&atlas) {}

private:
    void OnInitialize() override;
    void OnUpdate();

    // Read again on each update for the remaining time.
    Ref<Effect> _effect;
    Ref<SpriteAtlas> _atlas;
};

} // namespace Saltwake::World
