#pragma once

#include <string_view>

namespace Saltwake::Engine {
class SceneObject;
class Text;
} // namespace Saltwake::Engine

namespace Saltwake::Game {

/// The least size of a text that a player reads, in the pixels of the 1280×720 design.
inline constexpr float LeastTextSize = 18;

/// The size at which `text` is drawn now, in design pixels: its font's size after it shrank to fit, times
/// the scales of the objects that hold it, on a screen canvas or on one in the world.
float ShownTextSize(Engine::Text& text);

/// Fails for every text on show under `root` that is drawn smaller than `LeastTextSize`, unless it is one of
/// the few that are small by need. Sizes are in the design's pixels, so call it on any shape of screen.
void ExpectReadableTexts(std::string_view page, const Engine::SceneObject& root);

} // namespace Saltwake::Game
