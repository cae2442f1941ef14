#pragma once

#include "Engine/Scene/Scene.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Library.h"

#include <string>
#include <vector>

namespace Saltwake::Game {

/// Freezes a section's scene behind a comic: the gameplay loops, the music, and the scene's volume lights,
/// sounds, cameras, lights and animation. A section owns one, for its `Suspend` and its `Resume`.
class SequenceSceneDisabler final : public Object {
public:
    /// Global events without an argument.
    static inline const std::string DisableEvent = GEvent::GetUniqueCategory();
    static inline const std::string EnableEvent = GEvent::GetUniqueCategory();

    explicit SequenceSceneDisabler(std::string sceneName) : _sceneName(std::move(sceneName)) {}

    void Disable();
    /// Switches on again exactly what `Disable` switched off.
    void Enable();

private:
    template <class T>
    void DisableComponents();
    template <class T>
    void DeactivateObjectsWith();

    std::string _sceneName;
    Weak<Scene> _scene;
    std::vector<Weak<Component>> _components;
    std::vector<Weak<SceneObject>> _objects;
};

} // namespace Saltwake::Game
