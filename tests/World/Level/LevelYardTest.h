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
    template <class T>
    T& Get(std::string_view path) const {
        return Deref(Find(path).GetComponent<T>());
    }
};

} // namespace Saltwake::World
