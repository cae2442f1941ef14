#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/WorldText.h"
#include "Model/BLFrameworkV3/Core/EventHandler.h"
#include "Shell/Game/Components/WaitForInitializationComponent.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Models {
class HeroHospital;
}

namespace Saltwake::World {

/// The hero hospital's station, where every available hero is healed at once.
namespace ZakZak {

/// The player's hospital.
HeroHospital& Hospital();

/// What the station's button does: heals, and says so in the HUD's notice area when nobody needed it. Whether
/// it healed anybody; the hospital's refusal, when it is not ready or cannot be paid, ends the tap with its
/// error.
bool Heal();

} // namespace ZakZak

/// The station's lamp: lit while the hospital is ready, and a sound and sparks when it heals somebody.
///
///     "ZakZakControllerComponent": {"clip": "SFX/sfx_hospital_heal", "particles": "Sparks"}
class ZakZakControllerComponent final : public WaitForInitializationComponent {
public:
    /// Seconds between two looks at the hospital.
    static constexpr float RefreshTime = 0.33f;

    void Describe(Fields& fields) override;
    void OnUpdate() override;

private:
    void OnComponentStart() override;
    bool InitializationCheck() override { return true; }
    void Initialize() override;
    void OnComponentDestroy() override;
    void OnHeal(const CoreParams& params);

    Weak<ParticleEmitter> _particles;
    Ref<AudioClip> _clip;
    Ref<HeroHospital> _heroHospital;
    float _skip = 0;
    Weak<Animator> _animator;
};

/// The station's clock: hours and minutes until the hospital is ready, any started minute counting whole, and
/// the word "Ready" while it is.
class ZakZakTimerComponent final : public WaitForInitializationComponent {
public:
    /// The locale key of what the plate says while the hospital is ready.
    static constexpr std::string_view ReadyKey = "HeroHospital_Ready";

    /// "00:00" for no time left.
    static std::string FormatCooldown(int remainingMs);

    void OnUpdate() override;

private:
    void OnComponentStart() override;
    bool InitializationCheck() override { return true; }
    void Initialize() override;
    void OnComponentDestroy() override;
    void OnHeal(const CoreParams& params);
    void ShowCooldown();

    Ref<HeroHospital> _heroHospital;
    /// In the level, or else on a canvas.
    Weak<WorldText> _worldText;
    Weak<Text> _text;
    float _skip = 0;
};

void RegisterZakZakComponents();

} // namespace Saltwake::World
