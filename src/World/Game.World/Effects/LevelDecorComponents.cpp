/*
 * Spawns a random crowd on free spawn points, and scales the alpha of an outline by the hero's
 * distance. The spawner does its work once in Initialize and keeps a reference to each instance,
 * so that its teardown can stop and destroy them. The outline reaction stores the starting alpha
 * in Initialize, then recomputes the glow from it whenever the stroke reports an update.
 */
#include "World/Game.World/Effects/LevelDecorComponents.h"

#include "Base/UnsavedRandom.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Loops/CustomLoops.h"
#include "Shell/Game/StateMachines/FsmComponent.h"
#include "Shell/Game/VisualEffects/Outline/GaussianStrokeComponent.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/WorldLevelData.h"

#include <algorithm>

namespace Saltwake::World {

void NpcSpawnerComponent::Describe(Fields& fields) {
    fields.Required("npcPrefab", npcPrefab);
    fields.Required("spawnPoints", spawnPoints);
    fields.Optional("min", min);
    fields.Optional("max", max);
}

void NpcSpawnerComponent::Initialize() {
    if (npcPrefab.empty()) return;
    // The upper bound is exclusive, as the index picks below rely on too: min 2 and max 4 give 2,
    // 3 or 4.
    const int count = UnsavedRandom::Range(min, max + 1);
    std::vector<Weak<SceneObject>> candidates = spawnPoints;
    const int turns = std::min(count, static_cast<int>(spawnPoints.size()));
    for (int turn = 0; turn < turns; ++turn) {
        const int pick = UnsavedRandom::Range(0, static_cast<int>(candidates.size()));
        const Weak<SceneObject> spot = candidates[pick];
        // Taken out of the local copy, so no point is picked twice and spawnPoints itself stays
        // whole.
        candidates.erase(candidates.begin() + pick);
        // A spawn point that no longer exists still uses up its turn, so fewer than count may
        // appear.
        if (!spot) continue;
        const Ref<Template>& npc = npcPrefab[UnsavedRandom::Range(0, static_cast<int>(npcPrefab.size()))];
        const Ref<SceneObject> instance = npc->Instantiate(spot.Get());
        _npcs.push_back(instance);
        if (auto* machine = instance->GetComponent<FsmComponent>()) machine->StartFsm(CustomLoops::Npc);
    }
}

void NpcSpawnerComponent::OnComponentDestroy() {
    // The list is emptied before the loop, and each state machine is dropped before its object is
    // destroyed.
    for (const Ref<SceneObject>& npc : std::exchange(_npcs, {})) {
        if (auto* machine = npc->GetComponent<FsmComponent>()) machine->DropFsm();
        npc->Destroy();
    }
}

void GaussianBlurPlayerReactionComponent::Describe(Fields& fields) {
    fields.Optional("range", range);
    fields.Optional("point", point);
}

SceneObject& GaussianBlurPlayerReactionComponent::GetObj() const {
    return point ? *point : GetSceneObject();
}

float GaussianBlurPlayerReactionComponent::GlowAt(float distance, float range) {
    // The range check comes before the division. With range 5, distance 2 gives 0.6, and 5 or more
    // gives 0.
    if (distance > range || range <= 0) return 0;
    return std::clamp(1 - distance / range, 0.f, 1.f);
}

bool GaussianBlurPlayerReactionComponent::InitializationCheck() {
    _worldLevelData = Locator::Resolve<WorldLevelData>();
    return _worldLevelData && _worldLevelData->Hero();
}

void GaussianBlurPlayerReactionComponent::Initialize() {
    _gaussianStroke = GetSceneObject().GetComponent<GaussianStrokeComponent>();
    if (!_gaussianStroke) return;
    // Kept as the full glow: OnStrokeUpdated overwrites the alpha, and scaling the overwritten
    // value would shrink it with each update.
    _initAlpha = _gaussianStroke->BlurColor.a;
    _gaussianStroke->Updated.Add({this, &GaussianBlurPlayerReactionComponent::OnStrokeUpdated});
}

void GaussianBlurPlayerReactionComponent::OnComponentDestroy() {
    if (_gaussianStroke)
        _gaussianStroke->Updated.Remove({this, &GaussianBlurPlayerReactionComponent::OnStrokeUpdated});
}

void GaussianBlurPlayerReactionComponent::OnStrokeUpdated() {
    if (!IsReady() || !_worldLevelData || !_gaussianStroke) return;
    const CharacterView* hero = _worldLevelData->Hero();
    if (!hero || !hero->View()) return;
    const Vector3 a = hero->View()->Position();
    const Vector3 b = GetObj().Position();
    // Depth is left out; only x and y count.
    const float distance = glm::length(Vector2{a.x - b.x, a.y - b.y});
    _gaussianStroke->BlurColor.a = GlowAt(distance, range) * _initAlpha;
}

} // namespace Saltwake::World
