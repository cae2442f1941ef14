/*
 * Answers a character's collision queries by casting the ray probes of its template, and keeps the
 * nearby level gathered so that those rays are cheap. The Find, Check and Visit collision queries
 * all end in CastProbes, which picks probes by side and passes each one's hits to a callback; the
 * forms differ only in whether they copy, hand over or merely test them. KeepNeighbourhood belongs
 * at the start of a tick, before the queries that profit from it. The hits lie in one buffer
 * shared by all controllers, so these queries must stay on the main thread and not be nested.
 */
#include "World/Game.World/Characters/_Base/CharacterControllerBase.h"

#include "Base/Lists.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Shell/Game/Common/GameLayers.h"
#include "World/Game.World/Characters/Components/RaycastComponent.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"

namespace Saltwake::World {

const ICharacterDescription& CharacterControllerBase::CommonDescription() const {
    return Character->Model().CharacterDescription();
}

float CharacterControllerBase::SlowdownTime() const {
    // An override of 0 or less means none, so it cannot be used to ask for a stop in no time.
    return OverrideSlowDownTime > 0 ? OverrideSlowDownTime : CommonDescription().SlowdownTime;
}

void CharacterControllerBase::InitializeController() {
    // The limits are copied into the fields before the hook runs, so a subclass can read or
    // replace them there. Changes made to the fields later last until the controller is
    // initialized again.
    MaxHorizontalSpeed = CommonDescription().MaxHorizontalSpeed;
    MaxVerticalSpeed = CommonDescription().MaxVerticalSpeed;
    OnInitializeController();
}

bool CharacterControllerBase::Find(RaycastSides sides, RaycastSide side) {
    return Contains(sides, side);
}

namespace {

/// A set of sides as bits, so that each probe's side is tested without a walk over the list.
unsigned SideBits(RaycastSides sides) {
    unsigned bits = 0;
    // The side's value divided by ten is its bit: a value of 20 sets bit 2, which is 4. Two sides
    // within the same ten would share a bit, and the quotient must stay below the width of
    // unsigned.
    for (const RaycastSide side : sides) bits |= 1u << (static_cast<unsigned>(side) / 10);
    return bits;
}

bool HasSide(unsigned bits, RaycastSide side) {
    return (bits >> (static_cast<unsigned>(side) / 10) & 1) != 0;
}

using Probe = CharacterViewMappingBase::RaycastsGroup::Probe;

/// The hits of the probe being asked. Every controller shares it, on the main thread, so that the probes of
/// a frame write to memory that stays in the caches; each probe's hits are handed over before the next
/// probe is asked.
std::array<RayHit, CharacterControllerBase::MaxHitsOfProbe> ProbeHits;

/// Empty where the group finds nothing.
std::span<const Probe> ProbeDataOf(const CharacterControllerBase& controller, int group) {
    const auto* probes = controller.Character->View()->GetRaycastsGroup(group);
    // One empty span covers disabled collisions, a group that the template lacks and one that is
    // switched off, so the callers' loops need no checks.
    if (controller.DisableCollisions || !probes || !probes->IsActive()) return {};
    return probes->Probes;
}

} // namespace

std::span<const Ref<RaycastComponent>> CharacterControllerBase::ProbesOf(int group) const {
    const auto* probes = Character->View()->GetRaycastsGroup(group);
    // Applies the same conditions as ProbeDataOf, and must keep doing so for both kinds of query
    // to agree on which groups are on.
    if (DisableCollisions || !probes || !probes->IsActive()) return {};
    return probes->Components;
}

void CharacterControllerBase::VisitProbes(int group, RaycastSides sides,
                                          FunctionRef<void(const RaycastComponent&)> visit) const {
    for (const RaycastComponent* probe : ProbesOf(group)) {
        if (Find(sides, probe->Side)) visit(*probe);
    }
}

void CharacterControllerBase::KeepNeighbourhood() {
    // How far the character may go before it gathers again, and how far beyond its probes' own length a
    // ray may reach, for the shift of the frame, and still be answered from it.
    constexpr float Drift = 0.5f;
    constexpr float Overreach = 0.5f;
    constexpr uint32_t LevelMask =
        LayerUtil::GetLayerMask({GameLayers::Ground, GameLayers::Platform, GameLayers::Water});
    const CharacterViewMappingBase& view = *Character->View();
    // The tick's queries go through the groups one probe after another, and wait on memory for each; asked
    // for together here, their objects arrive together.
    view.PrefetchMovement(CurrentColliderIdx);
    _neighbourhood.Prefetch();
    const Vector2 at = view.Position();
    // The drift is tested per axis, like the padding of the gathered box: 0.4 in both directions
    // still counts as near, though the way is longer than 0.5. Staying near is not enough if the
    // neighbourhood itself is no longer current.
    if (_neighbourhood.IsCurrent() && std::abs(at.x - _gatheredAt.x) <= Drift &&
        std::abs(at.y - _gatheredAt.y) <= Drift)
        return;
    Bounds area{at, at};
    float reach = 0;
    // Groups that are switched off are measured too, so one that is switched on before the next
    // gathering is already covered.
    for (const auto& [index, group] : view.RaycastsGroups()) {
        for (const Probe& probe : group.Probes) {
            area = area.Including(Vector2(probe.Object->Position()));
            reach = std::max(reach, glm::length(probe.Direction));
        }
    }
    // The box is widened by the same drift that is allowed above, so probes that move along with
    // the character stay inside it. With a longest probe of 1.2, rays of up to 1.7 are covered.
    _neighbourhood.Gather({area.min - Vector2(Drift), area.max + Vector2(Drift)}, reach + Overreach,
                          LevelMask);
    _gatheredAt = at;
}

template <class GoOn>
void CharacterControllerBase::CastProbes(int group, uint32_t layerMask, float distance, float addDistance,
                                         RaycastSides sides, GoOn goOn) {
    const unsigned wanted = SideBits(sides);
    for (const Probe& probe : ProbeDataOf(*this, group)) {
        if (!HasSide(wanted, probe.Side)) continue;
        // Writes to the parameter, so the first probe that passes the side test sets the length
        // for the rest. If it is 0.5 long and the next 0.8, both are cast at 0.5; probes skipped
        // above do not count.
        if (distance < 0) distance = glm::length(probe.Direction);
        // The group holds its probes' objects, which were whole when it took them.
        const Vector2 origin = probe.Object.Held()->Position();
        // The extra distance is added afresh for each ray and does not pile up. The hits handed on
        // are a view into the shared buffer, overwritten by the next cast.
        if (!goOn(_neighbourhood.RaycastAll(origin, probe.Direction, distance + addDistance, layerMask,
                                            ProbeHits)))
            return;
    }
}

std::vector<RayHit> CharacterControllerBase::FindCollisions(int group, uint32_t layerMask, float distance,
                                                            float addDistance, RaycastSides sides) {
    std::vector<RayHit> found;
    CastProbes(group, layerMask, distance, addDistance, sides, [&](std::span<const RayHit> hits) {
        // Space is reserved at the first hit, so a query that finds nothing allocates nothing.
        if (found.empty() && !hits.empty()) found.reserve(8);
        // Copies the hits out of the shared buffer, so the list stays valid after further queries.
        found.insert(found.end(), hits.begin(), hits.end());
        return true;
    });
    return found;
}

void CharacterControllerBase::VisitCollisions(int group, uint32_t layerMask, float distance,
                                              float addDistance, RaycastSides sides,
                                              FunctionRef<void(const RayHit&)> visit) {
    CastProbes(group, layerMask, distance, addDistance, sides, [&](std::span<const RayHit> hits) {
        for (const RayHit& hit : hits) visit(hit);
        // Goes on to the next probe whatever was found, as a visitor has no way to stop the walk.
        return true;
    });
}

std::vector<RayHit> CharacterControllerBase::FindCollisions(int group, uint32_t layerMask,
                                                            RaycastSides sides) {
    return FindCollisions(group, layerMask, OwnDistance, 0, sides);
}

std::vector<RayHit> CharacterControllerBase::FindCollisionsWithAdditionalDistance(int group,
                                                                                  uint32_t layerMask,
                                                                                  float addDistance,
                                                                                  RaycastSides sides) {
    // Lengthens the probes' own reach: a first probe of 0.5 with 0.3 added casts all of them at
    // 0.8.
    return FindCollisions(group, layerMask, OwnDistance, addDistance, sides);
}

std::vector<RayHit> CharacterControllerBase::FindCollisionsWithOverrideDistance(int group, uint32_t layerMask,
                                                                                float distance,
                                                                                RaycastSides sides) {
    // Replaces the probes' length altogether. A negative distance does not shorten anything; it is
    // read as OwnDistance.
    return FindCollisions(group, layerMask, distance, 0, sides);
}

bool CharacterControllerBase::CheckCollisions(int group, uint32_t layerMask, float distance,
                                              float addDistance, RaycastSides sides) {
    bool hasHit = false;
    CastProbes(group, layerMask, distance, addDistance, sides, [&](std::span<const RayHit> hits) {
        // May overwrite the value for each probe, because the walk goes on only while it is false.
        // The first probe with a hit ends it, which makes this cheaper than listing the hits when
        // only a yes or no is needed.
        hasHit = !hits.empty();
        return !hasHit;
    });
    return hasHit;
}

bool CharacterControllerBase::CheckCollisions(int group, uint32_t layerMask, RaycastSides sides) {
    return CheckCollisions(group, layerMask, OwnDistance, 0, sides);
}

bool CharacterControllerBase::CheckCollisionsWithAdditionalDistance(int group, uint32_t layerMask,
                                                                    float addDistance, RaycastSides sides) {
    return CheckCollisions(group, layerMask, OwnDistance, addDistance, sides);
}

bool CharacterControllerBase::CheckCollisionsWithOverrideDistance(int group, uint32_t layerMask,
                                                                  float distance, RaycastSides sides) {
    return CheckCollisions(group, layerMask, distance, 0, sides);
}

} // namespace Saltwake::World
