#include "World/Game.WorldEncounter/Rooms/EnemyPictures.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/SceneObject.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"

#include <unordered_set>

namespace Saltwake::WorldEncounter {
namespace {

using Engine::Animator;
using Engine::Texture;
using World::CharacterViewMappingBase;
using Pictures = std::unordered_set<Texture*>;

/// The pages of the skins that the enemy's animators draw from. Other pictures under it (effects, marks)
/// are shared with the rest of the level, and stay.
void AddSkins(const Engine::SceneObject& root, Pictures& pictures) {
    for (const Animator* animator : root.GetComponentsInChildren<Animator>()) {
        if (!animator->Atlas()) continue;
        for (const auto& [name, sprite] : animator->Atlas()->Sprites())
            pictures.insert(&sprite->GetTexture());
    }
}

} // namespace

void EnemyPictures::KeepNear(const Bounds& room, const World::CharacterViews& enemies) {
    const Bounds reach{room.min - Vector2(Reach), room.max + Vector2(Reach)};
    Pictures near;
    Pictures far;
    for (const auto& [model, view] : enemies) {
        const CharacterViewMappingBase* mapping = view->View().Get();
        if (!mapping || !mapping->Root) continue;
        AddSkins(*mapping->Root, reach.Contains(Vector2(mapping->Position())) ? near : far);
    }
    // Those near are kept ready while they wait out of sight, so that they show as soon as they are in it.
    for (Texture* picture : near) {
        picture->SetKeepsReady(true);
        picture->Prefetch();
    }
    for (Texture* picture : far) {
        if (near.contains(picture)) continue;
        picture->SetKeepsReady(false);
        picture->Evict();
    }
}

} // namespace Saltwake::WorldEncounter
