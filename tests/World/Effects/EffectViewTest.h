#pragma once

#include "Model/Game.Models/Effects/Effect.h"
#include "World/Game.World/Effects/EffectEmitters.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::Models {
class Hero;
}

namespace Saltwake::World {

/// Stands in for the projectiles' emitters: it counts its shots.
struct CountingEmitter final : IEffectEmitter {
    int Shots = 0;
    float Angle = -1;
    Vector3 At;

    Vector3 Position() const override { return At; }
    void SetStaticPosition(Vector3 position) override { At = position; }
    void SetAngle(float degrees) override { Angle = degrees; }
    float Range() const override { return 6; }
    void SetSkillEmitter(bool) override {}
    bool Emit() override {
        ++Shots;
        Emitted(At, Angle, nullptr);
        return true;
    }
    void Drop() override {}
};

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
    /// The x of each badge over the character, in child order.
    static std::vector<float> Badges(const CharacterView& character);
    /// A hero of the player, shown by a fixed body from `address` (which uses
    /// "Characters/Enemies/Kit#Fixed"), and registered as the level's only hero-side character.
    CharacterView& SpawnHero(std::string_view heroKey, std::string_view address, Vector3 position);

    std::vector<Ref<CharacterView>> _heroes;
};

} // namespace Saltwake::World
