#include "Engine/Render/ParticleCloud.h"

#include "Base/Numbers.h"
#include "Engine/Render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace Saltwake::Engine {
namespace {

constexpr float MaxPrewarmSeconds = 60;
constexpr int PrewarmSteps = 30;

float ScaleOf(const Transform& transform) {
    return std::sqrt(std::abs(transform.Determinant()));
}

std::uint32_t NextSeed() {
    static std::uint32_t seed = 0;
    return seed += 0x9E3779B9;
}

} // namespace

ParticleCloud::ParticleCloud() : _random(NextSeed()) {}

void ParticleCloud::Play() {
    if (_isEmitting) return;
    _isEmitting = _isFresh = true;
    _wasStopped = false;
    _isEndless = Settings.Duration <= 0 && (Settings.Burst == 0 || Settings.Rate > 0 ||
                                            Settings.RatePerUnit > 0 || Settings.BurstInterval > 0);
    _time = -Settings.Delay;
    _nextBurstTime = 0;
    _owed = 0;
}

void ParticleCloud::StopEmitting() {
    _isEmitting = false;
    _wasStopped = true;
}

void ParticleCloud::Clear() {
    _particles.clear();
}

void ParticleCloud::Renew() {
    _particles.clear();
    _random.seed(NextSeed());
    _isEmitting = _isEndless = _isFresh = _wasStopped = false;
    _time = _nextBurstTime = _owed = 0;
    _lastOrigin = {};
}

void ParticleCloud::Update(float deltaTime, const Transform& emitter) {
    if (std::exchange(_isFresh, false)) {
        _lastOrigin = emitter.Origin;
        const float warmUp =
            Settings.Prewarm && _particles.empty() ? std::min(Settings.Lifetime.Max, MaxPrewarmSeconds) : 0;
        for (int step = 0; warmUp > 0 && step < PrewarmSteps; ++step) Step(warmUp / PrewarmSteps, emitter);
    }
    Step(deltaTime, emitter);
}

void ParticleCloud::Step(float deltaTime, const Transform& emitter) {
    // One sweep moves the particles and closes up over those whose time is over. The same sums as Move,
    // with what all particles share worked out once.
    const Vector2 pull = GravityFor(emitter) * deltaTime;
    const float damping = 1 + Settings.Drag * deltaTime;
    Particle* kept = _particles.data();
    for (Particle& particle : _particles) {
        particle.Age += deltaTime;
        particle.Velocity = (particle.Velocity + pull) / damping;
        particle.Position += particle.Velocity * deltaTime;
        particle.Rotation += particle.Spin * deltaTime;
        if (particle.Age >= particle.Lifetime) continue;
        if (kept != &particle) *kept = particle;
        ++kept;
    }
    _particles.resize(static_cast<size_t>(kept - _particles.data()));
    if (_isEmitting) Emit(deltaTime, emitter);
    _lastOrigin = emitter.Origin;
}

Vector2 ParticleCloud::GravityFor(const Transform& emitter) const {
    const Vector2 gravity = Settings.Gravity * ScaleOf(emitter);
    return Settings.WorldSpace ? gravity : emitter.Inverse().ApplyToDirection(gravity);
}

void ParticleCloud::Move(Particle& particle, float deltaTime, Vector2 gravity) const {
    particle.Age += deltaTime;
    particle.Velocity = (particle.Velocity + gravity * deltaTime) / (1 + Settings.Drag * deltaTime);
    particle.Position += particle.Velocity * deltaTime;
    particle.Rotation += particle.Spin * deltaTime;
}

void ParticleCloud::Emit(float deltaTime, const Transform& emitter) {
    _time += deltaTime;
    if (_time < 0) return;
    const auto room = [&] { return Settings.MaxParticles - Count(); };
    if (_time >= _nextBurstTime) {
        _nextBurstTime += Settings.BurstInterval > 0 ? Settings.BurstInterval : Math::Infinity;
        for (int left = std::min(Settings.Burst, room()); left > 0; --left)
            _particles.push_back(Spawn(emitter));
    }

    const Vector2 travel = Vector2(emitter.Origin) - _lastOrigin;
    _owed += Settings.Rate * deltaTime + Settings.RatePerUnit * glm::length(travel);
    const int count = std::min(Numbers::Truncate(_owed), room());
    _owed -= std::floor(_owed);
    // Births are spread over the frame, or a fast emitter would leave a string of clumps.
    for (int index = 0; index < count; ++index) {
        const float ago = static_cast<float>(index) / static_cast<float>(count);
        Particle particle = Spawn(emitter);
        if (Settings.WorldSpace) particle.Position -= travel * ago;
        Move(particle, deltaTime * ago, GravityFor(emitter));
        _particles.push_back(particle);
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
    const float distance = Settings.Radius * (shape == ParticleShape::Ring ? 1 : std::sqrt(Pick({0, 1})));
    return Math::DirectionOf(Pick({0, 360})) * distance;
}

ParticleCloud::Particle ParticleCloud::Spawn(const Transform& emitter) {
    const Vector2 place = PlaceInShape();
    const Vector2 heading = Settings.Outward && place != Vector2()
                                ? Math::Normalized(place)
                                : Math::DirectionOf(Pick(Settings.Direction));
    Particle particle{.Position = Settings.ShapePosition + place,
                      .Velocity = heading * Pick(Settings.Speed),
                      .Lifetime = Pick(Settings.Lifetime),
                      .Size = Pick(Settings.Size),
                      .Rotation = Pick(Settings.Rotation),
                      .Spin = Pick(Settings.Spin),
                      .Seed = Pick({0, 1}),
                      .Tint = Settings.StartColor * Settings.Tints.Evaluate(Pick({0, 1}))};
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
    Bounds centers{_particles.front().Position, _particles.front().Position};
    for (const Particle& particle : _particles) centers = centers.Including(particle.Position);
    if (!Settings.WorldSpace) centers = BoundsOf(emitter, centers);
    const float margin =
        (Settings.Size.Max * SizesOfMargin + Settings.Sway + Settings.Streak * Settings.Speed.Max) *
        ScaleOf(emitter);
    return {centers.min - margin, centers.max + margin};
}

const Sprite* ParticleCloud::SpriteOf(const Particle& particle) const {
    const std::vector<Ref<Sprite>>& sprites = Settings.Sprites;
    if (sprites.empty()) return nullptr;
    const float place = Math::Clamp01(Settings.Animated ? particle.Age / particle.Lifetime : particle.Seed);
    return sprites[std::min(static_cast<std::size_t>(place * static_cast<float>(sprites.size())),
                            sprites.size() - 1)];
}

/// The space in which the particle's picture is one unit wide.
Transform ParticleCloud::FrameOf(const Particle& particle, const Transform& emitter, float scale,
                                 Vector2 mirror) const {
    const float growth = Settings.SizeOverLife.IsEmpty()
                             ? 1
                             : Settings.SizeOverLife.Evaluate(particle.Age / particle.Lifetime);
    const float size = particle.Size * growth * scale;
    Vector2 center = Settings.WorldSpace ? particle.Position : emitter.Apply(particle.Position);
    if (Settings.Sway > 0) {
        const float phase = (particle.Age * Settings.SwayFrequency + particle.Seed * 13) * 2 * Math::Pi;
        center += Vector2(std::sin(phase), std::sin(phase * 0.63f) / 2) * Settings.Sway * scale;
    }

    if (Settings.Streak > 0) {
        const Vector2 velocity =
            Settings.WorldSpace ? particle.Velocity : emitter.ApplyToDirection(particle.Velocity);
        const Vector2 along = Math::Normalized(velocity) * size;
        return {along + velocity * Settings.Streak, LeftOf(along), {center, 0}};
    }
    const Vector2 along = Math::DirectionOf(particle.Rotation) * size;
    return {along * mirror, LeftOf(along) * mirror, {center, 0}};
}

void ParticleCloud::Draw(Batcher& batcher, const Transform& emitter, Material* material, Color tint) const {
    if (_particles.empty()) return;
    const float scale = ScaleOf(emitter);
    const Vector2 mirror(emitter.IsMirrored() ? -1 : 1, 1);
    const auto textureOf = [](const Sprite* sprite) { return sprite ? &sprite->GetTexture() : nullptr; };

    // Where all the sprites lie on one texture, as they mostly do, the quads are handed out at once.
    const std::vector<Ref<Sprite>>& sprites = Settings.Sprites;
    Texture* const first = sprites.empty() ? nullptr : textureOf(sprites.front());
    const bool oneTexture =
        std::ranges::all_of(sprites, [&](const Ref<Sprite>& sprite) { return textureOf(sprite) == first; });
    std::span<Vertex> quads;
    if (oneTexture) {
        batcher.SetState(first, material);
        quads = batcher.AddQuads(_particles.size());
    }
    // What a sprite needs is worked out when it changes.
    const Sprite* last = nullptr;
    bool started = false;
    Bounds area;
    Bounds uv;
    for (std::size_t index = 0; index < _particles.size(); ++index) {
        const Particle& particle = _particles[index];
        const Color color =
            tint * particle.Tint * Settings.ColorOverLife.Evaluate(particle.Age / particle.Lifetime);
        const Sprite* sprite = SpriteOf(particle);
        if (!started || sprite != last) {
            const Bounds bounds = sprite ? sprite->LocalBounds() : Bounds{Vector2(-0.5f), Vector2(0.5f)};
            area = {bounds.min / bounds.Width(), bounds.max / bounds.Width()};
            uv = sprite ? sprite->Uv() : Bounds();
            if (!oneTexture && (!started || textureOf(sprite) != textureOf(last)))
                batcher.SetState(textureOf(sprite), material);
            last = sprite;
            started = true;
        }
        const Transform frame = FrameOf(particle, emitter, scale, mirror);
        if (oneTexture)
            Batcher::PlaceQuad(quads.subspan(index * 4, 4), frame, area, uv, Pixel::Premultiplied(color));
        else batcher.AddQuad(frame, area, uv, Pixel::Premultiplied(color));
    }
}

} // namespace Saltwake::Engine
