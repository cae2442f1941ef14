#pragma once

#include "Model/Game.Models/Effects/Effect.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::Models {
class Hero;
}

namespace Saltwake::World {

/// Characters of the proving level with effects on them.
class EffectViewTest : public WorldTest {
protected:
    explicit EffectViewTest(DisplayMode display = DisplayMode::None) : WorldTest(display) {}
    ~EffectViewTest() override {
        for (const Ref<CharacterView>& hero : _heroes) hero->Drop();
    }

    /// Applies an entry of "effects" from `owner` to `target`, with hit data pushing along `push` if given.
    Effect& Apply(std::string_view key, CharacterView& owner, CharacterView& target,
                  std::optional<Vector2> push = std::nullopt);
    /// Steps the frames and, as the level's place would, ticks the characters' effects every 0.1 s.
    void Live(float seconds, std::initializer_list<CharacterView*> characters);
    /// How many projectiles are in flight.
    static int Projectiles() { return Object::LiveInstances()["ProjectileView"]; }
    /// The x of each badge over the character, in child order.
    static std::vector<float> Badges(const CharacterView& character);
    /// The proving level for a player whose effects have a "cloak" of invisibility for 5 s, with "Stand"
    /// to show the captain by for `SpawnHero`.
    void StartCloaked();
    /// A hero of the player, shown by a fixed body from `address` (which uses
    /// "Characters/Enemies/Kit#Fixed"), and registered as the level's only hero-side character.
    CharacterView& SpawnHero(std::string_view heroKey, std::string_view address, Vector3 position);

    std::vector<Ref<CharacterView>> _heroes;
};

} // namespace Saltwake::World
