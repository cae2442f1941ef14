/*
 * Reads a particle range from JSON and pairs the settings' members with the names they go by in
 * `Fields`. An emitter's own `Describe` calls the one here first, so these fields come ahead of
 * its `AutoPlay` and the renderer's.
 */
#include "Engine/Render/ParticleSettings.h"

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"

namespace Saltwake::Engine {

ParticleRange ParticleRange::FromJson(const Json& json) {
    // A lone number becomes both ends: 3 gives {3, 3}, the same as [3, 3].
    if (json.IsNumber()) return {json.AsFloat(), json.AsFloat()};
    // Checked before the indexing below, which needs both elements; an empty list throws too.
    if (json.AsArray().size() != 2) throw FormatError("A range is one number or two");
    return {json.AsArray()[0].AsFloat(), json.AsArray()[1].AsFloat()};
}

// A worker's step may be using these settings, so the emitter takes its cloud back through
// `Change` before calling this.
void ParticleSettings::Describe(Fields& fields) {
    fields.Optional("Sprites", Sprites);
    fields.Optional("Animated", Animated);
    fields.Optional("Rate", Rate);
    fields.Optional("RatePerUnit", RatePerUnit);
    fields.Optional("Burst", Burst);
    fields.Optional("BurstInterval", BurstInterval);
    fields.Optional("Delay", Delay);
    fields.Optional("Duration", Duration);
    fields.Optional("Prewarm", Prewarm);
    fields.Optional("MaxParticles", MaxParticles);
    fields.Optional("WorldSpace", WorldSpace);
    fields.Optional("Shape", Shape);
    fields.Optional("ShapePosition", ShapePosition);
    fields.Optional("Radius", Radius);
    fields.Optional("BoxSize", BoxSize);
    fields.Optional("Lifetime", Lifetime);
    fields.Optional("Speed", Speed);
    fields.Optional("Direction", Direction);
    fields.Optional("Outward", Outward);
    fields.Optional("Size", Size);
    fields.Optional("Rotation", Rotation);
    fields.Optional("Spin", Spin);
    // The field's name differs from the member's here.
    fields.Optional("Color", StartColor);
    fields.Optional("Tints", Tints);
    fields.Optional("Gravity", Gravity);
    fields.Optional("Drag", Drag);
    fields.Optional("Sway", Sway);
    fields.Optional("SwayFrequency", SwayFrequency);
    fields.Optional("Streak", Streak);
    fields.Optional("ColorOverLife", ColorOverLife);
    fields.Optional("SizeOverLife", SizeOverLife);
}

} // namespace Saltwake::Engine
