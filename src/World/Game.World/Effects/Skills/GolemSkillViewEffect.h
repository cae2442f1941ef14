#pragma once

#include "Runtime/ZelmoFrameworkV2/Behaviours/LoopBehaviour.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Game {
class ControlParticleSystemComponent;
}
namespace Saltwake::Models {
class EquipItem;
struct MarkerEffectDescription;
} // namespace Saltwake::Models

namespace Saltwake::World {

class CharacterView;
class WorldLevelData;

/// A fire aura about its hero that uses the hero's magic on every enemy in range, three times a second,
/// while that hero is the one in play.
class GolemSkillViewEffect final : public LoopBehaviour {
public:
    static constexpr std::string_view GolemAuraCreate = "GolemAuraCreate";
    static constexpr std::string_view GolemAuraDestroy = "GolemAuraDestroy";

    GolemSkillViewEffect(CharacterView& character, const MarkerEffectDescription& effectDescription);

    void Apply();

private:
    void OnCheck();
    void OnUpdate();
    void OnDrop() override;

    Ref<WorldLevelData> _worldLevelData;
    Weak<CharacterView> _character;
    Weak<ControlParticleSystemComponent> _fireAura;
    Ref<EquipItem> _item;
    float _range;
};

} // namespace Saltwake::World
