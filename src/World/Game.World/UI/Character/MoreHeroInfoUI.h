#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Models {
class Hero;
}

namespace Saltwake::World {

struct ParameterHelpUIView : Component, IView {
    Weak<Engine::Button> CloseButton;
    Weak<Engine::Text> Header;
    Weak<Engine::Text> Text;

    void Describe(Fields& fields) override;
};

/// The small popup that explains one figure of a hero.
class ParameterHelpUI final : public UIObject<ParameterHelpUIView> {
public:
    /// Shows one figure's explanation, made anew whenever the language changes.
    void UpdateInfo(std::string (*header)(), std::string (*text)());

private:
    void OnInitialize() override;
};

struct MoreHeroInfoUIView : Component, IView {
    Weak<SceneObject> ParameterHelpUI;
    Weak<Engine::Button> BackButton;
    Weak<Engine::Button> MaxHealthButton;
    Weak<Engine::Button> AttackStrangthButton;
    Weak<Engine::Button> MeleeArmourButton;
    Weak<Engine::Button> RangeArmourButton;
    Weak<Engine::Button> CriticalChanceButton;
    Weak<Engine::Button> CriticalDamageButton;
    Weak<Engine::Button> StaminaButton;
    Weak<Engine::Button> EnergyRecoveryButton;
    Weak<Engine::Text> MaxHealth;
    Weak<Engine::Text> AttackStrangth;
    Weak<Engine::Text> MeleeArmour;
    Weak<Engine::Text> RangeArmour;
    Weak<Engine::Text> CriticalChance;
    Weak<Engine::Text> CriticalDamage;
    Weak<Engine::Text> Stamina;
    Weak<Engine::Text> EnergyRecovery;
    Weak<Engine::Text> MaxHealthBonus;
    Weak<Engine::Text> AttackStrangthBonus;
    Weak<Engine::Text> MeleeArmourBonus;
    Weak<Engine::Text> RangeArmourBonus;
    Weak<Engine::Text> CriticalChanceBonus;
    Weak<Engine::Text> CriticalDamageBonus;
    Weak<Engine::Text> StaminaBonus;
    Weak<Engine::Text> EnergyRecoveryBonus;

    void Describe(Fields& fields) override;
};

/// Eight figures of a hero, four with the bonus that their rating gives, each with a button that explains it.
class MoreHeroInfoUI final : public UIObject<MoreHeroInfoUIView> {
public:
    void UpdateInfo(Hero& hero);
    void OnInfoButtonClick(std::string (*header)(), std::string (*text)());

private:
    void OnInitialize() override;

    Ref<ParameterHelpUI> _parameterHelpUI;
};

/// "(15 %)": a share as a whole percentage.
std::string BonusPercentText(float share);

} // namespace Saltwake::World
