#pragma once

#include "Engine/Render/Batcher.h"
#include "Engine/Render/ParticleSettings.h"
#include "Engine/WorkerPool.h"

#include <random>

namespace Saltwake::Engine {

/// A cloud's quads, worked out ahead of being handed to a batcher: each particle's corners, in order
/// around it, and its tint, in runs of one texture. Made and read by whoever holds the cloud.
struct ParticleQuads {
    struct Quad {
        std::array<Vector2, 4> Corners;
        Pixel Tint;
        /// Which of `Uvs`.
        std::uint32_t Look = 0;
    };
    struct Run {
        Texture* Picture = nullptr;
        std::size_t Count = 0;
        /// Around the corners of its quads.
        Bounds Area;
    };

    std::vector<Quad> Quads;
    std::vector<Run> Runs;
    /// Where the corners of each of the cloud's sprites lie on its texture, in the quads' order.
    std::vector<std::array<Vector2, 4>> Uvs;
};

/// The running state of one particle effect, for a component of the world or of a canvas to hold.
/// It draws from a random source of its own, so that effects never disturb a seeded game. It
/// touches nothing outside itself but its settings' sprites, which do not change, so that a worker
/// may step or fill one cloud while the main thread goes on with the rest.
class ParticleCloud {
public:
    ParticleCloud();

    /// Starts emitting with the next update, unless it is emitting already.
    void Play();
    /// The particles that are out live on.
    void StopEmitting();
    void Clear();
    /// As a new cloud, with the same settings and the room that its particles took.
    void Renew();
    /// From `Play` until it is stopped, or until it has run its course and its particles are gone.
    bool IsPlaying() const { return _isEmitting || (!_wasStopped && !_particles.empty()); }
    /// It neither emits nor has a particle left.
    bool IsStopped() const { return !_isEmitting && _particles.empty(); }
    int Count() const { return static_cast<int>(_particles.size()); }

    /// `emitter` places the effect; its scale sizes and mirrors it. Particles stay upright when it
    /// turns, and only their paths turn with it.
    void Update(float deltaTime, const Transform& emitter);
    Bounds WorldBounds(const Transform& emitter) const;
    /// Works out the quads of the particles as they are now, for `Hand`.
    void Fill(const Transform& emitter, Color tint = Color::White());
    /// Gives the batcher the quads that `Fill` worked out.
    void Hand(Batcher& batcher, Material* material) const;
    /// The same, but a task of the workers writes the vertices, where there are workers. The cloud must not
    /// change until that task is taken back through the ticket, nor its quads, whose corners the batcher
    /// reads in their place, until the batcher has read its vertices or begun again.
    WorkerPool::Ticket HandLater(Batcher& batcher, Material* material, WorkerPool& workers) const;
    /// Both.
    void Draw(Batcher& batcher, const Transform& emitter, Material* material, Color tint = Color::White());

private:
    struct Particle {
        Vector2 Position;
        Vector2 Velocity;
        float Age = 0;
        float Lifetime = 0;
        float Size = 0;
        float Rotation = 0;
        float Spin = 0;
        /// From 0 to 1: picks its sprite and the phase of its sway.
        float Seed = 0;
        Color Tint;
    };

    void Step(float deltaTime, const Transform& emitter);
    void Move(Particle& particle, float deltaTime, Vector2 gravity) const;
    void Emit(float deltaTime, const Transform& emitter);
    /// Adds a particle and takes its centre into `_centers`.
    void Keep(const Particle& particle);
    Particle Spawn(const Transform& emitter);
    Vector2 PlaceInShape();
    float Pick(ParticleRange range);
    Vector2 GravityFor(const Transform& emitter) const;
    /// Writes the quads into the batcher's vertices from `_handedTo`, on a worker.
    static void WriteHanded(void* cloud);
    /// Writes `count` quads from `quad` on, folding into them what a batcher would.
    void WriteQuads(const ParticleQuads::Quad* quad, std::size_t count, Vertex* out,
                    const Batcher::Folding* folding) const;

    std::vector<Particle> _particles;
    /// Around the particles' centres, in the space that they move in; worked out as they move, so that
    /// culling a cloud does not walk its particles. Meaningless while there are none.
    Bounds _centers;
    bool _isEmitting = false;
    bool _isEndless = false;
    bool _isFresh = false;
    bool _wasStopped = false;
    float _time = 0;
    float _nextBurstTime = 0;
    /// The fraction of a particle that the rates have run up.
    float _owed = 0;
    Vector2 _lastOrigin;
    std::minstd_rand _random;
    ParticleQuads _quads;
    /// Where the task of `HandLater` writes the vertices, and what it folds into them.
    mutable Vertex* _handedTo = nullptr;
    mutable Batcher::Folding _handFolding;

public:
    ParticleSettings Settings;
};

} // namespace Saltwake::Engine
