/*
 * Plans two lists of distances, right and left of the hero, and lays a surface at each one as a
 * front moving at constant speed passes it. Setup comes first; until it has run, OnUpdate does
 * nothing. A wall shortens a side beforehand, a missing floor ends it midway, and the scene object
 * is destroyed when both sides are through.
 */
#include "World/Game.World/Skills/AssassinSkillBehaviourComponent.h"

#include "Base/UnsavedRandom.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Shell/Game/Common/GameLayers.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Level/Surfaces/SurfaceView.h"

namespace Saltwake::World {
namespace {

/// How far below each point of the trail the ground may lie.
constexpr float GroundProbe = 2;
/// How far the trail keeps from a wall.
constexpr float WallGap = 1;
/// Where a surface lies beside the point that found the ground, towards the hero.
constexpr float SpawnShift = 0.7f;

} // namespace

void AssassinSkillBehaviourComponent::Setup(CharacterView& character, const SurfaceDescription& surface,
                                            float speed, float distance) {
    _character = &character;
    _surface = &surface;
    _speed = speed;
    _mask = LayerUtil::GetLayerMask({GameLayers::Ground, GameLayers::Platform});
    // One unit above the hero's position, so a GroundProbe of 2 finds floor down to one unit below
    // it.
    _startPosition = character.View()->Position() + Vector3(0, 1, 0);
    _rightPos.reserve(16);
    _leftPos.reserve(16);
    const float right = Reach(1, distance);
    const float left = Reach(-1, distance);
    if (right > 0) Fill(_rightPos, right);
    if (left > 0) Fill(_leftPos, left);
}

float AssassinSkillBehaviourComponent::Reach(float direction, float distance) const {
    const std::optional<RayHit> hit =
        Physics::Raycast(Vector2(_startPosition), {direction, 0}, distance, _mask);
    if (!hit) return distance;
    // A wall 5 units away leaves 4; one nearer than WallGap gives 0, and that side stays empty.
    return std::max(std::abs(_startPosition.x - hit->Point.x) - WallGap, 0.f);
}

void AssassinSkillBehaviourComponent::Fill(std::vector<float>& list, float maxDist) {
    float sum = 0;
    // Steps of 0.7, 1.2 and 1.4 towards 3 give 0.7, 1.9 and 3, as the last sum, 3.3, is cut to the
    // limit.
    while (maxDist > sum) {
        sum += UnsavedRandom::Range(0.5f, 1.5f);
        list.push_back(std::min(sum, maxDist));
    }
}

std::optional<RayHit> AssassinSkillBehaviourComponent::HasGround(Vector3 position) const {
    return Physics::Raycast(Vector2(position), {0, -1}, GroundProbe, _mask);
}

void AssassinSkillBehaviourComponent::Spawn(Vector2 position) {
    if (!_character) return;
    const auto surface = New<FixedSurfaceView>(&_character->Model(), *_surface, Vector3(position, 0));
    surface->Create();
    SceneObject* object = surface->Object();
    if (object && UnsavedRandom::Value() < 0.5f) {
        const Vector3 scale = object->LocalScale();
        object->SetLocalScale({-scale.x, scale.y, scale.z});
    }
}

void AssassinSkillBehaviourComponent::Advance(std::vector<float>& positions, float side) {
    // Fill leaves the distances ascending, so the first one still ahead of the front ends the
    // search.
    for (float& p : positions) {
        if (p >= Done) continue;
        if (_passedDist < p) break;
        const std::optional<RayHit> ground = HasGround(_startPosition + Vector3(side * p, 0, 0));
        if (!ground) {
            // A gap in the floor gives up everything beyond it on this side.
            std::ranges::fill(positions, Done);
            return;
        }
        Spawn(ground->Point + Vector2(-side * SpawnShift, 0));
        p = Done;
    }
}

void AssassinSkillBehaviourComponent::OnUpdate() {
    if (!_surface) return;
    _passedDist += _speed * Time::DeltaTime();
    Advance(_rightPos, 1);
    Advance(_leftPos, -1);
    // The last entry is laid last, so it alone tells whether the side is through.
    const auto isDone = [](const std::vector<float>& list) { return list.empty() || list.back() > Done - 1; };
    if (isDone(_rightPos) && isDone(_leftPos)) GetSceneObject().Destroy();
}

} // namespace Saltwake::World
