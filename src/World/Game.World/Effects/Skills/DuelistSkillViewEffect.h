#pragma once

#include "Base/Color.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/LoopBehaviour.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Models {
class Effect;
struct MarkerEffectDescription;
} // namespace Saltwake::Models

namespace Saltwake::World {

class CharacterView;

/// An outline about the hero that thins as the skill runs out. Every use of the weapon renews it, and the
/// effects of the hero's magic with it.
class DuelistSkillViewEffect final : public LoopBehaviour {
public:
    static constexpr std::string_view SkillEnds = "DuelistSkillEnds";
    static constexpr std::string_view SkillRestore = "DuelistSkillRestore";

    DuelistSkillViewEffect(CharacterView& character, const MarkerEffectDescription& effectDescription);

    void Init();
    void Restore();

    float SecondsLeft() const { return _eta; }
    /// The outline's power for the time left.
    int CurrentPower() const;

private:
    void OnTick();
    void OnUse();
    void Stroke(int power);
    void OnDrop() override;

    Weak<CharacterView> _character;
    float _duration = 0;
    float _eta = 0;
    std::vector<Ref<Effect>> _effects;
    int _gaussianPower = 14;
    Color _color = Color::White();
    bool _sfxLock = false;
    const MarkerEffectDescription& _effectDescription;
};

} // namespace Saltwake::World
