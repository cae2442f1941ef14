#include "Engine/Animation/Animator.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/SceneObject.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.WorldEncounter/Rooms/EnemyPictures.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::WorldEncounter {
namespace {

using World::CharacterView;
using EnemySkins = World::WorldTest;

/// The page of the enemy's skin.
Engine::Texture& SkinOf(CharacterView& enemy) {
    const auto& animator = *enemy.View()->Root->GetComponentInChildren<Engine::Animator>();
    return animator.Atlas()->Sprites().begin()->second->GetTexture();
}

TEST_F(EnemySkins, KeepTheSkinsAboutThePartysRoomAndLetGoOfThoseFurtherOff) {
    StartPlayer();
    StartLevel();
    const Bounds first = Bounds::FromCorner({0, 0}, {30, 15});
    const Bounds second = Bounds::FromCorner({200, 0}, {30, 15});
    CharacterView& near = SpawnEnemy("wraith", {10, 1, 0});
    // A skitter by the door, and one in the far room: the skin that both wear stays. So does the page of a
    // far deckhand, whose crew shares it with the skitters.
    CharacterView& byTheDoor = SpawnEnemy("skitter", {30 + EnemyPictures::Reach - 1, 1, 0});
    CharacterView& far = SpawnEnemy("bellringer", {210, 1, 0});
    SpawnEnemy("skitter", {212, 1, 0});
    CharacterView& farCrew = SpawnEnemy("deckhand", {214, 1, 0});
    Step(2);

    EnemyPictures::KeepNear(first, Level().Enemies);
    EXPECT_TRUE(SkinOf(near).IsResident());
    EXPECT_TRUE(SkinOf(byTheDoor).IsResident());
    EXPECT_FALSE(SkinOf(far).IsResident());
    EXPECT_EQ(&SkinOf(farCrew), &SkinOf(byTheDoor));
    EXPECT_TRUE(SkinOf(farCrew).IsResident());
    Step(2);

    // The party has gone on: the far room's skins are decoded while it walks in.
    EnemyPictures::KeepNear(second, Level().Enemies);
    EXPECT_TRUE(SkinOf(far).IsResident());
    EXPECT_TRUE(SkinOf(byTheDoor).IsResident());
    EXPECT_FALSE(SkinOf(near).IsResident());
    Step(2);
}

} // namespace
} // namespace Saltwake::WorldEncounter
