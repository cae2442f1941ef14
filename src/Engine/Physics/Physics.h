#pragma once

#include "Base/Math.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Saltwake::Engine {

class Collider;
class Shape;

/// Which colliders a query sees. A plain mask converts to a filter that includes triggers.
struct ColliderFilter {
    static constexpr uint32_t AllLayers = ~0u;

    /// Bit n of the mask stands for layer n.
    constexpr ColliderFilter(uint32_t layerMask = AllLayers) : LayerMask(layerMask) {}
    static constexpr ColliderFilter WithoutTriggers(uint32_t layerMask) {
        ColliderFilter filter(layerMask);
        filter.IncludesTriggers = false;
        return filter;
    }

    uint32_t LayerMask;
    bool IncludesTriggers = true;
};

struct RayHit {
    /// Valid until the end of the frame; keep a Weak to remember it for longer.
    Engine::Collider* Collider = nullptr;
    Vector2 Point;
    Vector2 Normal;
    float Distance = 0;
    /// The distance as a share of the ray's length.
    float Fraction = 0;
};

/// The colliders of some layers about an area, gathered at once, so that the many short rays that start in
/// it, such as a character's probes, are each answered as `Physics::RaycastAll` with a buffer answers them,
/// bit for bit, by testing the few colliders gathered rather than walking the level's grids or trees. It
/// holds until one of its layers changes; a ray that reaches out of it, or is asked after such a change,
/// is cast as usual.
class RayNeighbourhood {
public:
    /// Gathers the colliders of the layers of the mask that rays from within the area can meet within
    /// `reach` of it.
    void Gather(const Bounds& area, float reach, uint32_t layerMask);
    /// Whether it holds the colliders of its area as they are now.
    bool IsCurrent() const;
    /// Asks for what it holds without waiting for it, ahead of a run of rays.
    void Prefetch() const;
    /// As `Physics::RaycastAll` with a buffer.
    std::span<RayHit> RaycastAll(Vector2 origin, Vector2 direction, float length, ColliderFilter filter,
                                 std::span<RayHit> buffer) const;
    /// As `Physics::Raycast`.
    std::optional<RayHit> Raycast(Vector2 origin, Vector2 direction, float length,
                                  ColliderFilter filter) const;

private:
    friend class PhysicsWorld;

    struct Entry {
        Collider* Filed = nullptr;
        /// The collider's own, built when it was gathered and held here, so that a ray's test reads it
        /// without reaching through the collider.
        const Shape* Outline = nullptr;
        Bounds Area;
        int Layer = 0;
    };

    std::vector<Entry> _entries;
    /// Where the rays that it answers may reach.
    Bounds _covered;
    uint32_t _layerMask = 0;
    /// The world's count of changes when it was gathered, and which world it was; 0 before the first.
    uint64_t _gatheredAt = 0;
    uint64_t _world = 0;
};

/// Questions about the colliders of all loaded scenes, and the settings of the simulation.
namespace Physics {

// A direction may have any length, and a ray may be infinite. One that starts in or on a collider
// hits it there, at distance 0; one without direction or length hits nothing else.

std::optional<RayHit> Raycast(Vector2 origin, Vector2 direction, float length, ColliderFilter filter = {});
/// One hit for each collider, nearest first.
std::vector<RayHit> RaycastAll(Vector2 origin, Vector2 direction, float length, ColliderFilter filter = {});
/// Fills the buffer with the nearest hits and returns the part that it used.
std::span<RayHit> RaycastAll(Vector2 origin, Vector2 direction, float length, ColliderFilter filter,
                             std::span<RayHit> buffer);

// Touching counts as overlapping. Results come by ascending layer, and within a layer in the order
// in which the colliders were switched on.

/// Leaves the collider itself out, and finds nothing while it is switched off.
std::vector<Collider*> Overlap(const Collider& collider, ColliderFilter filter = {});
std::vector<Collider*> OverlapBox(Vector2 center, Vector2 size, float angle, ColliderFilter filter = {});
std::vector<Collider*> OverlapCircle(Vector2 center, float radius, ColliderFilter filter = {});
std::vector<Collider*> OverlapPoint(Vector2 point, ColliderFilter filter = {});

Vector2 Gravity();

/// Whether colliders of one layer stop bodies of the other. At first all do. Queries never ask.
bool LayersCollide(int first, int second);
void SetLayersCollide(int first, int second, bool collide);

/// Bodies move in the engine's fixed step, unless the game takes to calling Step itself.
bool IsSteppedManually();
void SetSteppedManually(bool isManual);
void Step(float deltaTime);

} // namespace Physics
} // namespace Saltwake::Engine
