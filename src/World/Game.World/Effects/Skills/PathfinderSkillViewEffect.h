#pragma once

#include "World/Game.World/Effects/FloatingViewBase.h"
#include "World/Game.World/Effects/Skills/SkillTargets.h"

namespace Saltwake::Engine {
class SpriteRenderer;
}
namespace Saltwake::Models {
class CurrentHeroParty;
class Effect;
} // namespace Saltwake::Models

namespace Saltwake::World {

class LaserTag;

class PathfinderSummonSettingComponent final : public FloatingSettingsComponentBase {};

/// A drone by its hero that ties the nearest enemy with a beam and puts the hero's magic on it. It exists
/// only while its hero is the one in play.
class PathfinderSkillViewEffect final : public FloatingViewBase {
public:
    explicit PathfinderSkillViewEffect(CharacterView& character);

    void CreateRobot();
    void Show() override;
    void Hide() override;
    void Tick() override;
    void OnTick();
    void DestroyEffects();

    CharacterView* CurrentTarget() const { return _currentTarget; }
    LaserTag* Beam() const { return _laserTag; }
    bool IsLocked() const { return _lock; }

private:
    void OnSelect();
    void FadeBeamOut();
    void OnDrop() override;

    std::vector<Ref<Effect>> _currentEffects;
    std::vector<Target> _targets;
    Ref<WorldLevelData> _worldLevelData;
    Weak<PathfinderSummonSettingComponent> _settings;
    Weak<SpriteRenderer> _renderer;
    Ref<CurrentHeroParty> _party;
    bool _lock = false;
    Ref<LaserTag> _laserTag;
    Weak<CharacterView> _currentTarget;
    bool _tagIsHiding = false;
};

} // namespace Saltwake::World
