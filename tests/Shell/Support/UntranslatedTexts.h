#pragma once

#include <vector>

namespace Saltwake::Engine {
class SceneObject;
class Text;
} // namespace Saltwake::Engine

namespace Saltwake::Game {

/// The texts in the active objects under `root` that show a locale key which the texts of the moment lack,
/// as the locale writes it in their place ("Key Shop_Header undefined"), whether a template or code asked.
std::vector<Engine::Text*> FindUntranslatedTexts(const Engine::SceneObject& root);

} // namespace Saltwake::Game
