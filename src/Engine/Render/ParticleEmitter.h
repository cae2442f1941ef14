#pragma once

#include "Engine/Render/ParticleCloud.h"
#include "Engine/Render/Renderer.h"
#include "Engine/WorkerPool.h"

namespace Saltwake::Engine {

/// A particle effect in the world. Its controls and queries take in the emitters below it too, so
/// that an effect of several parts is handled through its root. Disabling it clears it.
///
/// Its late update hands its cloud to the engine's workers, which step it and, in a frame that is
/// drawn, work out its quads, while the main thread goes on with the frame; whatever reads or changes
/// the cloud first takes it back, waiting for the worker if need be. Drawn, it has a worker write its
/// vertices into the batcher's, while the main thread draws the rest; a frame draws it once a camera, and
/// the batcher has been drawn before the next. Each cloud draws from a random source of its own, so that
/// its particles are the same whatever the threads do.
class ParticleEmitter final : public Renderer {
public:
    static constexpr bool Reusable = true;

    ParticleEmitter();
    ~ParticleEmitter() override;

    ParticleSettings& Settings();
    /// Of this emitter alone.
    int ParticleCount() const;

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

    /// A clip writes its settings in place: the cloud is taken back from the workers first.
    void OnFieldWriting(const void*) override { Settle(); }

protected:
    /// A field written from outside: the quads worked out for the cloud no longer hold.
    void OnDrawnFieldChanged(const void* field) override;

private:
    std::vector<ParticleEmitter*> Family() const;
    /// Starts this emitter's own cloud, and wakes its update.
    void PlayCloud();
    /// Takes the cloud back from the workers.
    void Settle() const;
    /// Takes it back, and forgets the quads worked out for it.
    ParticleCloud& Change();
    /// Whether the quads and bounds that the step worked out hold for `place`.
    bool IsFilledFor(const Transform& place) const;
    /// What a worker does with the cloud: the step of the late update, and the quads.
    static void Step(void* emitter);

    mutable WorkerPool::Ticket _ticket;
    /// The task that writes the cloud's quads into a batcher's vertices, from its drawing to the batcher's.
    mutable WorkerPool::Ticket _handing;
    /// The step's own: the place of the emitter at its late update, the frame's time, and whether
    /// the frame is drawn.
    Transform _place;
    float _deltaTime = 0;
    bool _fills = false;
    /// The step has filled the cloud's quads and worked out its bounds for `_place` in `_filledFrame`.
    bool _filled = false;
    /// The step that the ticket names has ended; beside what it wrote, so that taking it back reads no more.
    std::atomic<bool> _stepped = false;
    std::int64_t _filledFrame = -1;
    Bounds _bounds;
    ParticleCloud _cloud;
    /// Plays each time that it is enabled.
    bool _autoPlay = true;
};

} // namespace Saltwake::Engine
