/*
 * Keeps one factory for each kind of surface and forwards spawn requests to it, so callers need
 * not know the surface types.
 */
#include "World/Game.World/Projectiles/SurfaceSpawner.h"

namespace Saltwake::World {
namespace {

// A function-local static is built on first use, whatever the order of static initialization.
SurfaceSpawner::Factory& Fixed() {
    static SurfaceSpawner::Factory factory;
    return factory;
}

SurfaceSpawner::Factory& OnGround() {
    static SurfaceSpawner::Factory factory;
    return factory;
}

} // namespace

void SurfaceSpawner::Register(Factory fixed, Factory onGround) {
    Fixed() = std::move(fixed);
    OnGround() = std::move(onGround);
}

void SurfaceSpawner::SpawnFixed(ICharacter& owner, const SurfaceDescription& description, Vector3 position) {
    // Calling an empty std::function throws, hence the test.
    if (Fixed()) Fixed()(owner, description, position);
}

void SurfaceSpawner::SpawnOnGround(ICharacter& owner, const SurfaceDescription& description,
                                   Vector3 position) {
    if (OnGround()) OnGround()(owner, description, position);
}

} // namespace Saltwake::World
