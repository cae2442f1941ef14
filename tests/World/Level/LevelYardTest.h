#pragma once

#include "tests/World/Support/WorldTest.h"

namespace Saltwake::World {

/// The level "LevelYard", which has one of every trap, platform and hazard under an open sky, with the rain
/// map of the world section.
class LevelYardTest : public WorldTest {
protected:
    /// A shot of a rock or a turret: where it left from, and at which angle.
    struct Shot {
        std::string Emitter;
        Vector3 From;
        float Angle;
    };

    LevelYardTest() : WorldTest(DisplayMode::Offscreen) {}

    void StartYard(std::string_view statePatch = "{}");
    /// Has the rock and the turret, once they are armed, note their shots in `Shots`.
    void RecordShots();
    SceneObject& Find(std::string_view path) const;
    /// Moves the level's camera there and lets the backdrop follow before the picture is taken.
    void Look(std::string_view name, Vector2 center, float size = 5.625f);
    std::vector<Shot> Shots;

    template <class T>
    T& Get(std::string_view path) const {
        return Deref(Find(path).GetComponent<T>());
    }
};

} // namespace Saltwake::World
