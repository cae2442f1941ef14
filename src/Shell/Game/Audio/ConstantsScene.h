#pragma once

#include "Engine/Scene/Component.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Engine {
class AudioSource;
}

/// The scene that is never unloaded, where the two audio players and their sources live.

namespace Saltwake::Game::ConstantsScene {

/// Makes an empty root object there. Throws while the scene is not loaded.
Ref<SceneObject> CreateObject(std::string name);
/// The same, with a source that waits to be played.
AudioSource& CreateSource(std::string name);

} // namespace Saltwake::Game::ConstantsScene
