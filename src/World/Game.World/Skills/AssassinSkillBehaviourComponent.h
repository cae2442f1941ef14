#pragma once

#include "Base/Math.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Component.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Models {
struct SurfaceDescription;
}

namespace Saltwake::World {

class CharacterView;

/// Lays an assassin's trail, a little further each frame, and then goes.
class AssassinSkillBehaviourComponent final : public Component {
public:
    /// Marks a position that is laid, or given up.
    static constexpr float Done = 100000;

    void Setup(CharacterView& character, const SurfaceDescription& surface, float speed, float distance);
    /// The distances from the start, 0.5 to 1.5 apart, up to `maxDist`, which is always the last.
    static void Fill(std::vector<float>& list, float maxDist);
    /// The ground under a point, within two units.
    std::optional<RayHit> HasGround(Vector3 position) const;
    void Spawn(Vector2 position);

    void OnUpdate() override;

private:
    float Reach(float direction, float distance) const;
    /// Lays what the trail has come to on one side; `side` is 1 for the right and -1 for the left.
    void Advance(std::vector<float>& positions, float side);

    float _speed = 0;
    float _passedDist = 0;
    Vector3 _startPosition;
    uint32_t _mask = 0;
    const SurfaceDescription* _surface = nullptr;
    Weak<CharacterView> _character;
    std::vector<float> _rightPos;
    std::vector<float> _leftPos;
};

} // namespace Saltwake::World
