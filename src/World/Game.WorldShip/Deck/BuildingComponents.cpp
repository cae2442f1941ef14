/*
 * Fits parts of a building to the deck by casting rays against the ground and platform layers. The
 * stretching part measures down from a stored top point and resizes itself to fill the gap, while
 * the ceiling part probes upward and hides its children when something is there. In both, `Init`
 * must have run and `IgnoreColliders` must be set, or `Process` returns without effect.
 */
#include "World/Game.WorldShip/Deck/BuildingComponents.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Shell/Game/Common/GameLayers.h"

#include <array>

namespace Saltwake::WorldShip {

namespace {

constexpr float StretchRayLength = 100;

uint32_t DeckMask() {
    return LayerUtil::GetLayerMask({GameLayers::Ground, GameLayers::Platform});
}

// One buffer for each kind, as the rays of all buildings are cast one after another.
std::array<RayHit, 128> stretchHits;
std::array<RayHit, 32> ceilingHits;

} // namespace

void ShipBuildingGradesView::Describe(Fields& fields) {
    fields.Required("Grades", Grades);
}

// ---- Supports
// ----------------------------------------------------------------------------------------------

void StretchingObjectComponent::Describe(Fields& fields) {
    fields.Optional("additionalLength", additionalLength);
    fields.Optional("threshold", threshold);
    fields.Optional("linked", linked);
}

void StretchingObjectComponent::Init() {
    if (_init) return;
    _init = true;
    SceneObject& self = GetSceneObject();
    _renderer = self.GetComponent<SpriteRenderer>();
    if (!_renderer) _boxCollider = self.GetComponent<BoxCollider>();
    _mask = DeckMask();
    float top = self.Position().y;
    if (SpriteRenderer* renderer = _renderer.Get()) top = renderer->WorldBounds().max.y;
    else if (BoxCollider* box = _boxCollider.Get()) {
        const Bounds bounds = box->WorldBounds();
        top = bounds.Center().y + bounds.Extents().y;
    }
    // Made a sibling and not a child, so the marker follows the parent but stays put when
    // `Process` moves and scales this object.
    _point = SceneObject::Create("Point", self.Parent());
    _point->SetPosition({self.Position().x, top, 0});
}

void StretchingObjectComponent::Process() {
    if (!IgnoreColliders || !_point) return;
    const Vector3 from = _point->Position();
    float distance = StretchRayLength;
    bool found = false;
    for (const RayHit& hit : Physics::RaycastAll({from.x, from.y}, {0, -1}, StretchRayLength,
                                                 ColliderFilter::WithoutTriggers(_mask), stretchHits)) {
        if (IgnoreColliders->contains(hit.Collider)) continue;
        // The nearest hit is found by comparison, so the order of the hits does not matter. With
        // no hit, `found` stays false and the part is hidden.
        if (hit.Distance < distance) {
            distance = hit.Distance;
            found = true;
        }
    }
    const float length = distance + additionalLength;
    SceneObject& self = GetSceneObject();
    if (SpriteRenderer* renderer = _renderer.Get()) {
        renderer->SetSize({renderer->Size().x, length});
    } else {
        // The scale is set to the length itself, which fits a shape one unit high.
        const Vector3 scale = self.LocalScale();
        self.SetLocalScale({scale.x, length, 1});
    }
    // The centre goes half a length below the top, so the top edge stays fixed. A gap of 3 with an
    // additional length of 0.5 gives a length of 3.5 and a centre 1.75 below the point.
    self.SetPosition({from.x, from.y - length / 2, 0});
    // Tests the measured gap, not the padded length: at a threshold of 0.1 a gap of 0.05 stays
    // hidden whatever `additionalLength` is.
    const bool show = found && distance > threshold;
    self.SetActive(show);
    if (SceneObject* other = linked.Get()) other->SetActive(show);
}

// ---- Ceilings
// ----------------------------------------------------------------------------------------------

void BuildingHideCeilingComponent::Describe(Fields& fields) {
    fields.Optional("height", height);
}

void BuildingHideCeilingComponent::Init() {
    if (_init) return;
    _init = true;
    _boxCollider = GetSceneObject().GetComponent<BoxCollider>();
    _mask = DeckMask();
}

void BuildingHideCeilingComponent::Process() {
    BoxCollider* box = _boxCollider.Get();
    if (!IgnoreColliders || !box) return;
    const Bounds bounds = box->WorldBounds();
    const Vector2 c = bounds.Center();
    const Vector2 e = bounds.Extents();
    const float top = c.y + e.y;
    bool blocked = false;
    // Probes the left edge, middle and right edge of the box's top. One foreign collider on one
    // ray is enough to block.
    for (const float x : {c.x - e.x, c.x, c.x + e.x}) {
        for (const RayHit& hit : Physics::RaycastAll({x, top}, {0, 1}, height,
                                                     ColliderFilter::WithoutTriggers(_mask), ceilingHits)) {
            if (!IgnoreColliders->contains(hit.Collider)) {
                blocked = true;
                break;
            }
        }
        if (blocked) break;
    }
    // Loops over a copy of the child list, so a change to the list during `SetActive` cannot upset
    // the loop.
    for (const Ref<SceneObject>& child : std::vector(GetSceneObject().Children())) child->SetActive(!blocked);
}

} // namespace Saltwake::WorldShip
