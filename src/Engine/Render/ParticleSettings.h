#pragma once

#include "Base/Color.h"
#include "Base/Enum.h"
#include "Base/Math.h"
#include "Base/Object.h"
#include "Engine/Animation/ColorGradient.h"
#include "Engine/Animation/Curve.h"

#include <vector>

namespace Saltwake::Engine {

class Fields;
class Sprite;

/// What each particle draws its own value from. Written as one number or as [min, max].
struct ParticleRange {
    float Min = 0;
    float Max = 0;

    static ParticleRange FromJson(const Json& json);
};

/// Where particles are born, around the shape's position.
enum class ParticleShape : std::uint8_t {
    /// Anywhere within the radius.
    Circle,
    /// On the circle.
    Ring,
    /// Along x, a radius to either side.
    Line,
    Box
};
SALTWAKE_ENUM_NAMES(ParticleShape, Circle, Ring, Line, Box)

/// Describes a particle effect in seconds, units and degrees counter-clockwise. It may be changed
/// while the effect runs; what concerns birth then holds for the particles still to come.
struct ParticleSettings {
    /// Each particle picks one, or runs through them all when animated. None gives plain squares.
    std::vector<Ref<Sprite>> Sprites;
    bool Animated = false;

    /// Particles per second, and per unit that the emitter travels.
    float Rate = 0;
    float RatePerUnit = 0;
    /// Particles at the start, and again after each interval if there is one.
    int Burst = 0;
    float BurstInterval = 0;
    float Delay = 0;
    /// How long it emits; 0 is for ever, unless all it has is one burst.
    float Duration = 0;
    /// Starts as if it had been running for a while.
    bool Prewarm = false;
    int MaxParticles = 500;
    /// Particles stay behind when the emitter moves.
    bool WorldSpace = false;

    ParticleShape Shape = ParticleShape::Circle;
    Vector2 ShapePosition;
    float Radius = 0;
    Vector2 BoxSize;

    ParticleRange Lifetime{1, 1};
    ParticleRange Speed;
    ParticleRange Direction{0, 360};
    /// Flies away from the shape's centre instead.
    bool Outward = false;
    /// The width; the height follows from the sprite.
    ParticleRange Size{0.25f, 0.25f};
    ParticleRange Rotation;
    ParticleRange Spin;
    Color StartColor = Color::White();
    /// Each particle picks a place on it, and is tinted by the colour there.
    ColorGradient Tints;

    /// Acceleration, in the directions of the world.
    Vector2 Gravity;
    /// The rate at which speed is lost, per second.
    float Drag = 0;
    /// How far particles wander from their path, and how many times a second.
    float Sway = 0;
    float SwayFrequency = 0.5f;
    /// Above 0, a particle points along its path and is longer by this many seconds of it.
    float Streak = 0;
    ColorGradient ColorOverLife;
    Curve SizeOverLife;

    /// The rotation at birth in radians, clockwise, as the game's projectiles count it.
    float StartRotation() const { return -Rotation.Min * Math::DegreesToRadians; }
    void SetStartRotation(float radians) { Rotation.Min = Rotation.Max = -radians * Math::RadiansToDegrees; }

    void Describe(Fields& fields);
};

} // namespace Saltwake::Engine
