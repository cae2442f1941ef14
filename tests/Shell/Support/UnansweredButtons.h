#pragma once

#include <vector>

namespace Saltwake::Engine {
class Button;
class SceneObject;
} // namespace Saltwake::Engine

namespace Saltwake::Game {

/// The buttons under `root` that a player could tap now and that nothing would answer: shown, interactable
/// and enabled, showing that they are pressed, and with no handler and no trigger beside them that hears it.
std::vector<Engine::Button*> FindUnansweredButtons(const Engine::SceneObject& root);

} // namespace Saltwake::Game
