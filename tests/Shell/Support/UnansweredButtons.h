#pragma once

#include <vector>

namespace Saltwake::Engine {
class Button;
class SceneObject;
} // namespace Saltwake::Engine

namespace Saltwake::Game {

/// Without a face, and without a sign of being pressed: an area that keeps taps from what lies behind it (a
/// window's dimmed background, say), not a button to press.
bool IsVeil(const Engine::Button& button);

/// The buttons under `root` that a player could tap now and that nothing would answer: shown, interactable
/// and enabled, showing that they are pressed, and with no handler and no trigger beside them that hears it.
std::vector<Engine::Button*> FindUnansweredButtons(const Engine::SceneObject& root);

} // namespace Saltwake::Game
