#pragma once

#include "tests/World/Support/WorldTest.h"

namespace Saltwake::World {

/// The level "LevelYard", which has one of every trap, platform and hazard under an open sky, with the rain
/// map of the world section.
class LevelYardTest : public WorldTest {
protected:
    LevelYardTest() : WorldTest(DisplayMode::Offscreen) {}

    void StartYard(std::string_view statePatch = "{}");
    SceneObject& Find(std::string_view path) const;
    /// Moves the level's camera there and lets the backdrop follow before the picture is taken.
    void Look(std::string_view name, Vector2 center, float size = 5.625f);
    template <class T>
    T& Get(std::string_view path) const {
        return Deref(Find(path).GetComponent<T>());
    }
};

} // namespace Saltwake::World
