#pragma once

#include "Engine/Render/ParticleCloud.h"
#include "Engine/Render/Renderer.h"

namespace Saltwake::Engine {

/// A particle effect in the world. Its controls and queries take in the emitters below it too, so
/// that an effect of several parts is handled through its root. Disabling it clears it.
class ParticleEmitter final : public Renderer {
public:
    static constexpr bool Reusable = true;

    ParticleEmitter();

    ParticleSettings& Settings() { return _cloud.Settings; }
    /// Of this emitter alone.
    int ParticleCount() const { return _cloud.Count(); }

    /// Leaves alone what is emitting already.
    void Play();
    /// Ends emission; the particles that are out live on.
    void Stop();
    /// Removes the particles that are out.
    void Clear();
    void Restart();
    bool IsPlaying() const;
    /// Nothing emits and no particle is left.
    bool IsStopped() const;

    Bounds WorldBounds() const override;
    void Draw(Batcher& batcher) override;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnReuse() override;

private:
    std::vector<ParticleEmitter*> Family() const;
    /// Starts this emitter's own cloud, and wakes its update.
    void PlayCloud();

    ParticleCloud _cloud;
    /// Plays each time that it is enabled.
    bool _autoPlay = true;
};

} // namespace Saltwake::Engine
