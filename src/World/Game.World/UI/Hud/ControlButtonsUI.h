#pragma once

#include "Shell/Game/UI/InteractableUIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class AudioClip;
class Image;
class SpriteAtlas;
} // namespace Saltwake::Engine
namespace Saltwake::Models {
class CurrentHeroParty;
class EquipItem;
class Hero;
struct CurrentHeroPartyHandlerArgs;
} // namespace Saltwake::Models
namespace Saltwake::BL {
struct CoreParams;
}

namespace Saltwake::World {

class OnScreenButtonAnimatorComponent;

struct ButtonsUIView : Component, IView {
    /// On while the mana gauge is full.
    Weak<SceneObject> FullMana;
    // Switched by the tutorial's named elements.
    Weak<SceneObject> HighlightSlideButton;
    Weak<SceneObject> HighlightJumpButton;
    Weak<SceneObject> HighlightAttackButton;
    Weak<SceneObject> HighlightPowerAttackButton;
    Weak<OnScreenButtonAnimatorComponent> PowerAttackButton;
    Weak<Engine::Image> ManaIcon;
    Weak<Engine::Image> SlideButtonIcon;
    Weak<Engine::Image> JumpButtonIcon;
    Weak<Engine::Image> AttackButtonIcon;
    Weak<Engine::Image> PowerAttackButtonIcon;
    Ref<AudioClip> SkillFillSound;

    void Describe(Fields& fields) override;
};

/// The hero's action buttons: attack, jump, slide and the power attack. The buttons themselves drive the
/// hero's input; this part keeps their icons in step with the controlled hero, and arms the power attack when
/// its mana gauge is full.
class ControlButtonsUI final : public InteractableUIObject<ButtonsUIView> {
public:
    static constexpr std::string_view UIAtlas = "UIAtlases/UIAtlas0";

    ControlButtonsUI() = default;

private:
    void OnInitialize() override;

    void DrawMana();
    void UpdateIcons();
    void EnableSkillButtonReaction();

    void OnManaChange(const BL::CoreParams& params);
    void OnCharacterSelect();
    void OnPartyUpdate(const CurrentHeroPartyHandlerArgs& args);

    Hero& CurrentHero() const;
    void SetIcon(Engine::Image& image, std::string_view name) const;

    Ref<CurrentHeroParty> _party;
    Ref<SpriteAtlas> _atlas;
};

} // namespace Saltwake::World
