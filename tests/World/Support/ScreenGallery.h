#pragma once

#include "tests/Shell/Support/FingerSizes.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace Saltwake::Engine {
class SceneObject;
}

namespace Saltwake::World {

using Game::PressableSize;

/// One shape of screen and one language in which a gallery shows its screens.
struct Showing {
    int Width;
    int Height;
    const char* Language;
};

/// "1280x720_en": the end of every gallery picture's name, and its test's name.
std::string NameOf(const Showing& showing);
inline std::string ShowingName(const testing::TestParamInfo<Showing>& info) {
    return NameOf(info.param);
}

/// Three shapes of screen (the usual one, an old squarer one and a very wide one), each in both languages.
const std::vector<Showing>& StandardShowings();
/// The usual shape of screen, a taller one (4:3) and a wider one, each in both languages.
const std::vector<Showing>& TallAndWideShowings();

/// Gives the screen the showing's size: the window's where there is one, else the headless screen's.
void ResizeScreen(const Showing& showing);

/// Saves what is on the screen now as "<prefix>_<page>_<showing>.png" in the build folder's "screenshots",
/// for a person to look at.
void SaveGalleryPicture(std::string_view prefix, std::string_view page, const Showing& showing);

/// Fails for every text on the screen that overflows its place, and for every shown rectangle under `root`
/// that leaves the screen without a mask to clip it, for every control that is smaller than a finger
/// (`Game::ExpectFingerSizedControls`) and for every text drawn too small to read
/// (`Game::ExpectReadableTexts`).
void ExpectFitsTheScreen(std::string_view page, const Showing& showing, const Engine::SceneObject& root);

/// Fails for every text on show under `root` that still holds an English word (three Latin letters in a
/// row) other than those in `kept`, such as the player's own name: after a switch to Russian, what a window
/// wrote once in English would be left behind.
void ExpectNoEnglishLeft(std::string_view page, const Engine::SceneObject& root,
                         const std::vector<std::string>& kept = {});

} // namespace Saltwake::World
