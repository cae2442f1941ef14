/*
 * Simulates a cloud of particles and turns it into textured quads, in separate stages. Update
 * moves the particles, drops those whose time is over and then emits new ones, keeping the bounds
 * of their centres as it goes. Fill works out corners, tint and sprite for the particles as a list
 * of quads, grouped into runs by texture. Hand copies that list into a batcher at once, while
 * HandLater leaves the copying to a worker, so Fill has to come before either. Positions are in
 * world space or in the emitter's, as the settings say, and the steps that use the emitter's
 * transform depend on which.
 */
#include "Engine/Render/ParticleCloud.h"

#include "Base/Numbers.h"
#include "Base/Prefetch.h"
#include "Engine/Render/LifeTables.h"
#include "Engine/Render/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace Saltwake::Engine {
namespace {

constexpr float MaxPrewarmSeconds = 60;
// The warm-up takes this many steps whatever its length: a lifetime of 3 seconds runs in steps of
// 0.1, and the longest allowed in steps of 2.
constexpr int PrewarmSteps = 30;

float ScaleOf(const Transform& transform) {
    // One scale for sizes that have no direction: an emitter scaled 4 by 1 gives 2. Mirroring
    // makes the determinant negative, hence the absolute value.
    return std::sqrt(std::abs(transform.Determinant()));
}

std::uint32_t NextSeed() {
    static std::uint32_t seed = 0;
    // Clouds with equal settings get different seeds, so they do not move alike. The step is odd,
    // so the counter passes through all its values before one comes back. It has no lock, so
    // clouds must be made and renewed on one thread at a time.
    return seed += 0x9E3779B9;
}

} // namespace

ParticleCloud::ParticleCloud() : _random(NextSeed()) {}

void ParticleCloud::Play() {
    // Playing a cloud that already emits does not restart it. Particles still in flight stay when
    // one that has stopped is played again.
    if (_isEmitting) return;
    _isEmitting = _isFresh = true;
    _wasStopped = false;
    // Without a duration a cloud runs on, unless a single burst is all it has to give: with a
    // burst of 20 and no rate or interval, Emit fires it and ends in the same step.
    _isEndless = Settings.Duration <= 0 && (Settings.Burst == 0 || Settings.Rate > 0 ||
                                            Settings.RatePerUnit > 0 || Settings.BurstInterval > 0);
    // A delay is time below zero, through which Emit just counts.
    _time = -Settings.Delay;
    _nextBurstTime = 0;
    _owed = 0;
}

void ParticleCloud::StopEmitting() {
    _isEmitting = false;
    // Emit does not set this when the duration runs out, so the two ways of ending can be told
    // apart.
    _wasStopped = true;
}

void ParticleCloud::Clear() {
    _particles.clear();
}

// Puts the run back to its beginning with a new seed, but leaves the settings and the quads of the
// last Fill as they are.
void ParticleCloud::Renew() {
    _particles.clear();
    _random.seed(NextSeed());
    _isEmitting = _isEndless = _isFresh = _wasStopped = false;
    _time = _nextBurstTime = _owed = 0;
    _lastOrigin = {};
}

void ParticleCloud::Update(float deltaTime, const Transform& emitter) {
    if (std::exchange(_isFresh, false)) {
        // Without this the way from wherever the emitter last was would count as travel, and
        // RatePerUnit would release a crowd of particles at once.
        _lastOrigin = emitter.Origin;
        // Only an empty cloud is warmed up, so replaying one does not hurl its remaining particles
        // ahead. A delay uses up part of the warm-up.
        const float warmUp =
            Settings.Prewarm && _particles.empty() ? std::min(Settings.Lifetime.Max, MaxPrewarmSeconds) : 0;
        for (int step = 0; warmUp > 0 && step < PrewarmSteps; ++step) Step(warmUp / PrewarmSteps, emitter);
    }
    Step(deltaTime, emitter);
}

void ParticleCloud::Step(float deltaTime, const Transform& emitter) {
    // One sweep moves the particles, closes up over those whose time is over and finds the bounds of the
    // centres. The same sums as Move, with what all particles share worked out once.
    const Vector2 pull = GravityFor(emitter) * deltaTime;
    // Dividing cannot turn the velocity round, however long the step. A drag of 5 over 0.5 seconds
    // divides by 3.5, where multiplying by one minus their product would give a factor of -1.5.
    const float damping = 1 + Settings.Drag * deltaTime;
    // Survivors move down over the places of the dead and keep their order: when the second of
    // four dies, the third and fourth move down by one.
    Particle* kept = _particles.data();
    for (Particle& particle : _particles) {
        particle.Age += deltaTime;
        particle.Velocity = (particle.Velocity + pull) / damping;
        particle.Position += particle.Velocity * deltaTime;
        particle.Rotation += particle.Spin * deltaTime;
        if (particle.Age >= particle.Lifetime) continue;
        // The first survivor starts the bounds anew. If there is none the old bounds stay, but
        // Keep starts afresh in an empty cloud and WorldBounds does not read them there.
        _centers = kept == _particles.data() ? Bounds{particle.Position, particle.Position}
                                             : _centers.Including(particle.Position);
        if (kept != &particle) *kept = particle;
        ++kept;
    }
    // This comes before Emit, which appends behind the survivors and whose Keep must see an empty
    // list when nobody survived.
    _particles.resize(static_cast<size_t>(kept - _particles.data()));
    if (_isEmitting) Emit(deltaTime, emitter);
    _lastOrigin = emitter.Origin;
}

void ParticleCloud::Keep(const Particle& particle) {
    _centers = _particles.empty() ? Bounds{particle.Position, particle.Position}
                                  : _centers.Including(particle.Position);
    _particles.push_back(particle);
}

Vector2 ParticleCloud::GravityFor(const Transform& emitter) const {
    const Vector2 gravity = Settings.Gravity * ScaleOf(emitter);
    // Particles in the emitter's space take gravity through the inverse, so that turning the
    // emitter does not turn the way they fall.
    return Settings.WorldSpace ? gravity : emitter.Inverse().ApplyToDirection(gravity);
}

// Brings a newborn up to date within its first frame. A change to these sums belongs in the sweep
// in Step too, or newborns would fly differently from the rest.
void ParticleCloud::Move(Particle& particle, float deltaTime, Vector2 gravity) const {
    particle.Age += deltaTime;
    particle.Velocity = (particle.Velocity + gravity * deltaTime) / (1 + Settings.Drag * deltaTime);
    particle.Position += particle.Velocity * deltaTime;
    particle.Rotation += particle.Spin * deltaTime;
}

void ParticleCloud::Emit(float deltaTime, const Transform& emitter) {
    _time += deltaTime;
    if (_time < 0) return;
    // Below zero when the limit has been lowered under the present count; the loops that use it
    // then run no times.
    const auto room = [&] { return Settings.MaxParticles - Count(); };
    if (_time >= _nextBurstTime) {
        // A step fires one burst at most. The next is due an interval after this one was due, not
        // after it fired, so bursts keep their rhythm at uneven frame rates; without an interval
        // there is no second.
        _nextBurstTime += Settings.BurstInterval > 0 ? Settings.BurstInterval : Math::Infinity;
        for (int left = std::min(Settings.Burst, room()); left > 0; --left) Keep(Spawn(emitter));
    }

    const Vector2 travel = Vector2(emitter.Origin) - _lastOrigin;
    _owed += Settings.Rate * deltaTime + Settings.RatePerUnit * glm::length(travel);
    const int count = std::min(Numbers::Truncate(_owed), room());
    // The fraction is carried over: a rate of 10 and steps of 0.25 seconds owe 2.5, giving two
    // births now and three in the next step. Births that found no room are forgotten, or they
    // would all come at once when room appeared.
    _owed -= std::floor(_owed);
    // Births are spread over the frame, or a fast emitter would leave a string of clumps.
    for (int index = 0; index < count; ++index) {
        // Four births in a frame of 0.02 seconds are 0, 0.005, 0.01 and 0.015 seconds old. In
        // world space the older ones are also set back along the emitter's path; in its own space
        // they travel with it anyway.
        const float ago = static_cast<float>(index) / static_cast<float>(count);
        Particle particle = Spawn(emitter);
        if (Settings.WorldSpace) particle.Position -= travel * ago;
        Move(particle, deltaTime * ago, GravityFor(emitter));
        // Kept after the move, since Keep takes the position into the bounds.
        Keep(particle);
    }
    if (!_isEndless && _time >= Settings.Duration) _isEmitting = false;
}

float ParticleCloud::Pick(ParticleRange range) {
    return Math::Lerp(range.Min, range.Max,
                      static_cast<float>(_random()) / static_cast<float>(_random.max()));
}

Vector2 ParticleCloud::PlaceInShape() {
    const ParticleShape shape = Settings.Shape;
    if (shape == ParticleShape::Line) return {Pick({-Settings.Radius, Settings.Radius}), 0};
    if (shape == ParticleShape::Box)
        return Settings.BoxSize * Vector2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    // Area grows with the square of the radius, so the root spreads places evenly over the disc: a
    // quarter of them fall within half the radius.
    const float distance = Settings.Radius * (shape == ParticleShape::Ring ? 1 : std::sqrt(Pick({0, 1})));
    return Math::DirectionOf(Pick({0, 360})) * distance;
}

ParticleCloud::Particle ParticleCloud::Spawn(const Transform& emitter) {
    const Vector2 place = PlaceInShape();
    // A place right at the centre has no way outward, so such a particle takes its heading from
    // the Direction range.
    const Vector2 heading = Settings.Outward && place != Vector2()
                                ? Math::Normalized(place)
                                : Math::DirectionOf(Pick(Settings.Direction));
    // A braced list is evaluated in the order written, so moving a pick changes what a given seed
    // produces.
    Particle particle{.Position = Settings.ShapePosition + place,
                      .Velocity = heading * Pick(Settings.Speed),
                      .Lifetime = Pick(Settings.Lifetime),
                      .Size = Pick(Settings.Size),
                      .Rotation = Pick(Settings.Rotation),
                      .Spin = Pick(Settings.Spin),
                      .Seed = Pick({0, 1}),
                      .Tint = Settings.StartColor * Settings.Tints.Evaluate(Pick({0, 1}))};
    // In world space the emitter's placement is applied once, at birth, and the particle is then
    // free of it. Otherwise Fill applies it anew whenever it lays out the quads.
    if (Settings.WorldSpace) {
        particle.Position = emitter.Apply(particle.Position);
        particle.Velocity = emitter.ApplyToDirection(particle.Velocity);
    }
    return particle;
}

Bounds ParticleCloud::WorldBounds(const Transform& emitter) const {
    if (_particles.empty()) return {emitter.Origin, emitter.Origin};
    // Allows for tall sprites, off-centre pivots and growth without looking at each.
    constexpr float SizesOfMargin = 4;
    const Bounds centers = Settings.WorldSpace ? _centers : BoundsOf(emitter, _centers);
    // At a scale of 1, a size of 0.5, a sway of 0.2, a streak of 0.1 and a speed of 5 give 2 + 0.2
    // + 0.5 = 2.7 units.
    const float margin =
        (Settings.Size.Max * SizesOfMargin + Settings.Sway + Settings.Streak * Settings.Speed.Max) *
        ScaleOf(emitter);
    return {centers.min - margin, centers.max + margin};
}

namespace {

/// What a sprite gives the quads of its particles: its texture, and the picture one unit wide.
struct SpriteLook {
    Texture* Picture = nullptr;
    Bounds Area;

    explicit SpriteLook(const Sprite* sprite) {
        const Bounds bounds = sprite ? sprite->LocalBounds() : Bounds{Vector2(-0.5f), Vector2(0.5f)};
        Picture = sprite ? &sprite->GetTexture() : nullptr;
        // Both axes are divided by the width, so a particle's size is its width and the picture
        // keeps its proportions: a sprite of 2 by 4 becomes 1 by 2.
        Area = {bounds.min / bounds.Width(), bounds.max / bounds.Width()};
    }
};

} // namespace

void ParticleCloud::Fill(const Transform& emitter, Color tint) {
    std::vector<ParticleQuads::Quad>& quads = _quads.Quads;
    std::vector<ParticleQuads::Run>& runs = _quads.Runs;
    quads.resize(_particles.size());
    runs.clear();
    if (_particles.empty()) return;
    // Whatever all the particles share is worked out once.
    const ParticleSettings& settings = Settings;
    const float scale = ScaleOf(emitter);
    // Flips the x of both axes of a quad, so that under a mirrored emitter the picture is mirrored
    // and its rotation runs the other way.
    const Vector2 mirror(emitter.IsMirrored() ? -1 : 1, 1);
    const bool tinted = tint != Color::White();
    const bool colors = !settings.ColorOverLife.IsEmpty();
    const bool grows = !settings.SizeOverLife.IsEmpty();
    const bool world = settings.WorldSpace;
    const bool sways = settings.Sway > 0;
    const bool streaks = settings.Streak > 0;
    const GradientTable colorOverLife(settings.ColorOverLife);
    const CurveTable sizeOverLife(settings.SizeOverLife);

    const std::vector<Ref<Sprite>>& sprites = settings.Sprites;
    const std::size_t spriteCount = sprites.size();
    // At least one entry, as a cloud without sprites still reads the corners of look 0.
    _quads.Uvs.resize(std::max<std::size_t>(spriteCount, 1));
    for (std::size_t index = 0; index < _quads.Uvs.size(); ++index) {
        const Sprite* const sprite = index < spriteCount ? sprites[index].Get() : nullptr;
        const Bounds uv = sprite ? sprite->Uv() : Bounds();
        // In the same order as the quad's corners below, as WriteQuads pairs them by index.
        _quads.Uvs[index] = {uv.min, Vector2(uv.max.x, uv.min.y), uv.max, Vector2(uv.min.x, uv.max.y)};
    }
    const auto textureOf = [](const Sprite* sprite) { return sprite ? &sprite->GetTexture() : nullptr; };
    Texture* const first = sprites.empty() ? nullptr : textureOf(sprites.front());
    // Where all the sprites lie on one texture, as they mostly do, the quads make one run.
    const bool oneTexture =
        std::ranges::all_of(sprites, [&](const Ref<Sprite>& sprite) { return textureOf(sprite) == first; });
    if (oneTexture) runs.push_back({first, _particles.size()});

    std::size_t lookIndex = 0;
    SpriteLook look(sprites.empty() ? nullptr : sprites.front().Get());
    // Most particles keep the rotation that they have, and many share one.
    float lastRotation = std::numeric_limits<float>::quiet_NaN();
    Vector2 direction;
    bool started = false;
    ParticleQuads::Quad* out = quads.data();
    for (const Particle& particle : _particles) {
        const float life = particle.Age / particle.Lifetime;
        Color color = tinted ? tint * particle.Tint : particle.Tint;
        if (colors) color = color * colorOverLife.At(life);

        if (spriteCount > 1) {
            // A newborn aged by Emit is not held against its lifetime until the next sweep, so its
            // life may pass 1 here.
            const float place = Math::Clamp01(settings.Animated ? life : particle.Seed);
            // With four sprites a place of 0.6 picks index 2, while a place of 1 would give 4, one
            // past the end, and is held to 3.
            const std::size_t index =
                std::min(static_cast<std::size_t>(place * static_cast<float>(spriteCount)), spriteCount - 1);
            if (index != lookIndex) {
                const SpriteLook next(sprites[index].Get());
                // Neighbours whose sprites differ but share a texture stay in one run. Particles
                // keep their order, so one texture may come up in several runs.
                if (!oneTexture && next.Picture != look.Picture) started = false;
                look = next;
                lookIndex = index;
            }
        }
        if (!oneTexture) {
            if (!started) runs.push_back({look.Picture, 0});
            started = true;
            ++runs.back().Count;
        }

        const float size = particle.Size * (grows ? sizeOverLife.At(life) : 1) * scale;
        Vector2 center = world ? particle.Position : emitter.Apply(particle.Position);
        if (sways) {
            const float phase = (particle.Age * settings.SwayFrequency + particle.Seed * 13) * 2 * Math::Pi;
            // The seed shifts the phase, so that particles do not sway in step. The sway is added
            // to the drawn centre and not to the particle's position, so it does not build up from
            // frame to frame.
            center += Vector2(std::sin(phase), std::sin(phase * 0.63f) / 2) * settings.Sway * scale;
        }
        Vector2 axisX;
        Vector2 axisY;
        if (streaks) {
            const Vector2 velocity = world ? particle.Velocity : emitter.ApplyToDirection(particle.Velocity);
            const Vector2 along = Math::Normalized(velocity) * size;
            // Lengthens the quad along its flight by the way covered in Streak seconds, while its
            // breadth stays: a speed of 10 and a streak of 0.05 add 0.5.
            axisX = along + velocity * settings.Streak;
            axisY = LeftOf(along);
        } else {
            // The first comparison is with a NaN, which equals nothing, so a direction is worked
            // out before one is used.
            if (!(particle.Rotation == lastRotation)) {
                direction = Math::DirectionOf(particle.Rotation);
                lastRotation = particle.Rotation;
            }
            const Vector2 along = direction * size;
            axisX = along * mirror;
            axisY = LeftOf(along) * mirror;
        }

        // The area is measured from the sprite's pivot, so the pivot is what sits on the
        // particle's centre and what the quad turns about.
        const Vector2 left = center + axisX * look.Area.min.x;
        const Vector2 right = center + axisX * look.Area.max.x;
        const Vector2 bottom = axisY * look.Area.min.y;
        const Vector2 top = axisY * look.Area.max.y;
        out->Corners = {left + bottom, right + bottom, right + top, left + top};
        out->Tint = Pixel::Premultiplied(color);
        out->Look = static_cast<std::uint32_t>(lookIndex);
        ++out;
    }
    // What each run covers, so that the batcher need not read the quads back for it.
    const ParticleQuads::Quad* quad = quads.data();
    for (ParticleQuads::Run& run : runs) {
        // A run has at least one quad, so its first corner can start the area. The runs cover the
        // quads in order, so one pointer walks through them all.
        Bounds area{quad->Corners[0], quad->Corners[0]};
        for (const ParticleQuads::Quad* const end = quad + run.Count; quad != end; ++quad) {
            for (const Vector2& corner : quad->Corners) area = area.Including(corner);
        }
        run.Area = area;
    }
}

void ParticleCloud::Hand(Batcher& batcher, Material* material) const {
    // Each quad is written straight into the batcher's vertices. A worker wrote the quads last, so that
    // reading them waits on another core: they are asked for while the batcher's state is set, and then
    // some way ahead of the copy.
    constexpr std::size_t QuadsAhead = 8;
    const ParticleQuads::Quad* quad = _quads.Quads.data();
    Prefetch(_quads.Runs.data(), sizeof(ParticleQuads::Run));
    Prefetch(quad, std::min(_quads.Quads.size(), QuadsAhead) * sizeof(ParticleQuads::Quad));
    Prefetch(_quads.Uvs.data(), sizeof(_quads.Uvs.front()));
    for (const ParticleQuads::Run& run : _quads.Runs) {
        batcher.SetState(run.Picture, material);
        WriteQuads(quad, run.Count, batcher.AddQuads(run.Count, run.Area).data(), nullptr);
        quad += run.Count;
    }
}

// An empty ticket means that there is nothing to wait for: without worker threads the copy is
// already done, and without runs there is none. Until a real ticket is finished, the cloud must
// stay where it is and its quads must not change, as the worker reads them through a pointer to
// it.
WorkerPool::Ticket ParticleCloud::HandLater(Batcher& batcher, Material* material, WorkerPool& workers) const {
    if (workers.Threads() == 0) {
        Hand(batcher, material);
        return {};
    }
    if (_quads.Runs.empty()) return {};
    // Only the runs are read here, and the corners of the quads of a short run when it closes, where the
    // worker reads them: the vertices' storage, which the drawing thread read last, is written there. The
    // runs share the material, and so what it folds into their vertices.
    const ParticleQuads::Quad* quad = _quads.Quads.data();
    std::size_t first = 0;
    for (std::size_t index = 0; index < _quads.Runs.size(); ++index) {
        const ParticleQuads::Run& run = _quads.Runs[index];
        batcher.SetState(run.Picture, material);
        const std::size_t at = batcher.AddQuadsLater(run.Count, run.Area, quad->Corners.data(),
                                                     sizeof(ParticleQuads::Quad), _handFolding);
        if (index == 0) first = at;
        quad += run.Count;
    }
    // The worker writes the quads of all runs in one stretch from here, which relies on their
    // vertices lying one after another in the batcher.
    _handedTo = batcher.VerticesFrom(first);
    // Weighed by the vertices that it writes into storage gone cold, so that the copies go to the workers
    // a few hundred quads at a time while the main thread goes on drawing.
    const WorkerPool::Ticket ticket =
        workers.Queue(&ParticleCloud::WriteHanded, const_cast<ParticleCloud*>(this),
                      static_cast<int>(_quads.Quads.size() * 4));
    // The batcher gets the ticket as well as the caller, since its vertices are not whole until
    // the copy has ended.
    batcher.WrittenBy(ticket);
    return ticket;
}

void ParticleCloud::WriteHanded(void* cloud) {
    // The const that was cast away to pass the cloud through a void pointer is put back here.
    const ParticleCloud& self = *static_cast<const ParticleCloud*>(cloud);
    self.WriteQuads(self._quads.Quads.data(), self._quads.Quads.size(), self._handedTo, &self._handFolding);
}

void ParticleCloud::WriteQuads(const ParticleQuads::Quad* quad, std::size_t count, Vertex* out,
                               const Batcher::Folding* folding) const {
    constexpr std::size_t QuadsAhead = 8;
    constexpr std::uint16_t One = Vertex::LocalOne;
    const ParticleQuads::Quad* const last = _quads.Quads.data() + _quads.Quads.size();
    const std::array<Vector2, 4>* const uvs = _quads.Uvs.data();
    const bool folds = folding && (folding->Tint || folding->Carried);
    for (const ParticleQuads::Quad* const end = quad + count; quad != end; ++quad, out += 4) {
        // Measured to the end of the whole list and not of this run, so that the start of the next
        // run is asked for too. The last eight quads ask for nothing.
        if (std::cmp_greater(last - quad, QuadsAhead))
            Prefetch(quad + QuadsAhead, sizeof(ParticleQuads::Quad));
        const ParticleQuads::Quad here = *quad;
        const std::array<Vector2, 4>& uv = uvs[here.Look];
        std::array<Vertex, 4> corners{{{here.Corners[0], uv[0], here.Tint, 0, 0},
                                       {here.Corners[1], uv[1], here.Tint, One, 0},
                                       {here.Corners[2], uv[2], here.Tint, One, One},
                                       {here.Corners[3], uv[3], here.Tint, 0, One}}};
        // Folded into the local corners before the copy, so that the batcher's storage is written
        // here and not read.
        if (folds) folding->Into(corners);
        std::ranges::copy(corners, out);
    }
}

// Both stages in one call, on the calling thread, with nothing left to wait for.
void ParticleCloud::Draw(Batcher& batcher, const Transform& emitter, Material* material, Color tint) {
    Fill(emitter, tint);
    Hand(batcher, material);
}

} // namespace Saltwake::Engine
