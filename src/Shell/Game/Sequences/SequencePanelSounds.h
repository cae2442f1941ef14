#pragma once

#include "Base/Object.h"
#include "Shell/Game/Library.h"

#include <array>
#include <unordered_map>

namespace Saltwake::Engine {
class AudioSource;
class SceneObject;
} // namespace Saltwake::Engine

namespace Saltwake::Game {

class SequenceImageComponent;

/// The few sources on which a comic's panels sound as they appear. Each follows the fade of its panel.
class SequencePanelSounds final : public Object {
public:
    /// The sources become children of `parent`, and so end with the comic.
    explicit SequencePanelSounds(SceneObject& parent);

    /// Skips the sound when no source is free, or when the panel has only just played one.
    void OnPlaySound(SequenceImageComponent& panel);
    /// Sets the volumes, and frees the sources that have fallen silent.
    void Tick();

private:
    struct PooledSource {
        Weak<AudioSource> Source;
        Weak<SequenceImageComponent> Owner;
    };

    /// The first free source, now the owner's; null when all are taken.
    AudioSource* TakeSource(SequenceImageComponent& owner);
    /// Frees a source for the next panel.
    static void ReturnSource(PooledSource& pooled) { pooled.Owner = nullptr; }

    std::array<PooledSource, 5> _pool;
    std::unordered_map<const SequenceImageComponent*, float> _lastTimePlayed;
};

} // namespace Saltwake::Game
