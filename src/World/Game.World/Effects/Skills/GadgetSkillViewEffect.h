#pragma once

#include "World/Game.World/Effects/FloatingViewBase.h"

namespace Saltwake::Engine {
class Sprite;
class SpriteRenderer;
} // namespace Saltwake::Engine
namespace Saltwake::Models {
class CurrentHeroParty;
struct MarkerEffectDescription;
} // namespace Saltwake::Models

namespace Saltwake::World {

class EmitterBase;
struct EmitData;
class WorldLevelData;

class GadgetSummonSettingsComponent final : public FloatingSettingsComponentBase {
public:
    Ref<Sprite> normal;
    Ref<Sprite> aggressive;
    float recoilPower = 5;
    float recoilTime = 0.2f;
    float lockDirectionTime = 0.7f;

    void Describe(Fields& fields) override;
};

/// A robot by its hero that frowns while an enemy is in range and shoots at it. It exists only while its
/// hero is the one in play.
class GadgetSkillViewEffect final : public FloatingViewBase {
public:
    /// Seconds between fire checks.
    static constexpr float Period = 0.2f;

    GadgetSkillViewEffect(CharacterView& character, const MarkerEffectDescription& effectDescription);

    void CreateRobot();
    void Fire();
    bool IsSomeoneNear() const;
    void Show() override;
    void Hide() override;
    void Tick() override;

    bool IsAggressive() const;

private:
    void OnSelect();
    void OnEmit(Vector3 position, float angle, const EmitData& data);
    void DropEmitter();
    void OnDrop() override;

    Weak<GadgetSummonSettingsComponent> _settings;
    Ref<WorldLevelData> _worldLevelData;
    Ref<CurrentHeroParty> _party;
    Ref<EmitterBase> _emitterComponent;
    float _tickRate;
    Weak<SpriteRenderer> _renderer;
    Vector3 _recoilDirection;
    float _recoilTime = 0;
    float _lockDirection = 0;
    bool _lock = false;
    float _eta;
};

} // namespace Saltwake::World
