#pragma once

#include "Engine/Scene/Scene.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Library.h"

#include <string>
#include <vector>

namespace Saltwake::Engine {
class Animator;
class AudioSource;
class ClipPlayer;
} // namespace Saltwake::Engine

namespace Saltwake::Game {

class VolumeMaskComponent;

/// Freezes a section's scene behind a comic: the gameplay loops, the music, and the scene's volume lights,
/// sounds, cameras, lights and animation. A section owns one, for its `Suspend` and its `Resume`.
class SequenceSceneDisabler final : public Object {
public:
    /// Global events without an argument.
    static inline const std::string DisableEvent = GEvent::GetUniqueCategory();
    static inline const std::string EnableEvent = GEvent::GetUniqueCategory();

    explicit SequenceSceneDisabler(std::string sceneName) : _sceneName(std::move(sceneName)) {}

    void Disable();
    /// Switches on again exactly what `Disable` switched off, of what is still there.
    void Enable();
    /// Switches the game's loops and music on again, as `Enable` does, for a section that was dropped while a
    /// cut-scene had it disabled. A comic that is still on keeps the music down until it is closed.
    static void EnableGame();
    /// For a comic that has been closed and has resumed the sections: gives back the music that a dropped
    /// section left down for it, once no other comic is on.
    static void ComicClosed();

private:
    template <class T>
    void DisableComponents(std::vector<Weak<T>>& disabled) const;
    template <class T>
    void DeactivateObjectsWith(std::vector<Weak<SceneObject>>& deactivated) const;

    std::string _sceneName;
    Weak<Scene> _scene;
    // What `Disable` switched off, in the order in which `Enable` brings it back.
    std::vector<Weak<VolumeMaskComponent>> _sun;
    std::vector<Weak<AudioSource>> _audioSource;
    std::vector<Weak<SceneObject>> _cameras;
    std::vector<Weak<SceneObject>> _lights;
    std::vector<Weak<Animator>> _animators;
    std::vector<Weak<ClipPlayer>> _animations;
};

} // namespace Saltwake::Game
