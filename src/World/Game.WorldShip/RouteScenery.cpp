/*
 * Turns the progress of a voyage into islands sliding past behind the deck. `MakeBackgroundCase`
 * compares the course with one map point and picks an arriving, passing or leaving case, or none.
 * On each tick the case measures the ship's distance from a fixed spot on the chart, in units of
 * half a cell, and maps it to a horizontal offset. The base class spawns the background, shifts
 * its layers and removes it on drop. Separately, a strategy switches a warp gate's tagged effects.
 */
#include "World/Game.WorldShip/RouteScenery.h"

#include "Base/Errors.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/MapPoints/WarpMapPoint.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Model/Game.Models/Traveling/TravelingDescription.h"
#include "Shell/Game/Components/TagComponent.h"
#include "Shell/Game/ViewDescriptions/MapPointViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Level/Parallax/ParallaxComponents.h"
#include "World/Game.WorldShip/FakeMapPoints.h"
#include "World/Game.WorldShip/IntersectionUtil.h"
#include "World/Game.WorldShip/SeaBackgroundComponents.h"

#include <algorithm>
#include <cmath>

namespace Saltwake::WorldShip {

// The point is used through a plain `IMapPoint` pointer, so the same object is also held as an
// `Object` in a `Ref` to keep it alive.
BackgroundCaseBase::BackgroundCaseBase(Traveling& traveling, IMapPoint& mapPoint, Vector2 p1, Vector2 p2,
                                       Spawner spawner)
    : traveling(&traveling), _mapPointOwner(dynamic_cast<Object*>(&mapPoint)), _mapPoint(&mapPoint), p1(p1),
      p2(p2), _spawner(std::move(spawner)) {}

std::string BackgroundCaseBase::BackgroundAddress() const {
    if (auto* point = dynamic_cast<Models::MapPoint*>(_mapPoint))
        return ViewBag::Get<MapPointViewDescription>(point->Description()).MapBackgroundPrefab;
    if (auto* fake = dynamic_cast<IFakeMapPoint*>(_mapPoint)) return fake->Asset();
    throw ArgumentError("BackgroundCaseBase::BackgroundAddress/The point has no background");
}

Vector2 BackgroundCaseBase::ShipPosition() const {
    return {traveling->PosX(), traveling->PosY()};
}

Vector2 BackgroundCaseBase::Direction() const {
    return {traveling->DirectionX(), traveling->DirectionY()};
}

void BackgroundCaseBase::CollectParallaxes() {
    _parallaxComponents.clear();
    if (!go) return;
    for (ParallaxComponent* parallax : go->GetComponentsInChildren<ParallaxComponent>(true))
        _parallaxComponents.emplace_back(parallax);
}

void BackgroundCaseBase::SetParallaxOffset(Vector3 offset) {
    for (const Weak<ParallaxComponent>& parallax : _parallaxComponents)
        if (ParallaxComponent* component = parallax.Get()) component->ShiftParallaxPosition(offset);
}

// False means that there was no address or the spawner returned nothing; `go` then stays null. The
// arriving and passing cases try again on the next tick, while the leaving case gives up.
bool BackgroundCaseBase::MakeBackground() {
    const std::string address = BackgroundAddress();
    if (address.empty()) return false;
    go = _spawner(address);
    if (!go) return false;
    CollectParallaxes();
    _prev = go->Position();
    return true;
}

// Parallax layers take shifts, not positions, so they get the step since the last call: from x 25
// to x 20 is a shift of -5. `_prev` must therefore follow every move, or steps would be applied
// twice. A background without such layers is moved as a whole.
void BackgroundCaseBase::MoveTo(Vector3 position) {
    SetParallaxOffset(position - _prev);
    if (go && _parallaxComponents.empty()) go->SetPosition(position);
    _prev = position;
}

void BackgroundCaseBase::DestroyBackground() {
    if (go) go->Destroy();
    go = nullptr;
    _parallaxComponents.clear();
}

void BackgroundCaseBase::StartFadeOut() {
    if (!go) return;
    if (auto* alpha = go->GetComponentInChildren<AlphaBackgroundComponent>(true)) alpha->FadeIn();
}

void BackgroundCaseBase::OnDrop() {
    DestroyBackground();
}

namespace {

// Guards against dividing by zero when the ship already stands on the goal.
Vector2 UnitOrZero(Vector2 v) {
    const float length = glm::length(v);
    return length <= 0.00001f ? Vector2(0, 0) : v / length;
}

} // namespace

InZoneBackgroundCase::InZoneBackgroundCase(Traveling& traveling, IMapPoint& mapPoint, Vector2 p1, Vector2 p2,
                                           Spawner spawner)
    : BackgroundCaseBase(traveling, mapPoint, p1, p2, std::move(spawner)) {
    const Vector2 p = ShipPosition();
    const Vector2 e{traveling.EndPointX(), traveling.EndPointY()};
    // The slide begins half a cell before the end. On a shorter trip the length turns negative and
    // the spot falls behind the ship: 0.3 cells from the end it lies 0.2 behind, so a ship heading
    // for the end gets its background on the first tick.
    _targetPoint = p + UnitOrZero(e - p) * (glm::length(e - p) - BackDistance);
    if (auto* fake = dynamic_cast<IFakeMapPoint*>(_mapPoint)) fake->ShowOnMap();
}

void InZoneBackgroundCase::Tick(float) {
    if (_finish) return;
    const Vector2 p = ShipPosition();
    if (!go) {
        if (glm::dot(_targetPoint - p, Direction()) <= 0 || traveling->IsFinished()) {
            if (!MakeBackground()) return;
        } else {
            return;
        }
    }
    if (traveling->IsFinished()) {
        MoveTo({0, 0, 0});
        _finish = true;
        if (auto* fake = dynamic_cast<IFakeMapPoint*>(_mapPoint)) fake->Finish();
        return;
    }
    // `g` is 0 at the target point and 1 at the end; 0.25 cells in, it is 0.5 and the background
    // stands at x 12.5.
    const float g = std::clamp(glm::length(_targetPoint - p) / BackDistance, 0.f, 1.f);
    MoveTo(glm::mix(Vector3(BackDistance2Distance, 0, 0), Vector3(0, 0, 0), g));
}

void InZoneBackgroundCase::OnDrop() {
    if (auto* fake = dynamic_cast<IFakeMapPoint*>(_mapPoint)) fake->HideOnMap();
    BackgroundCaseBase::OnDrop();
}

AcrossZoneBackgroundCase::AcrossZoneBackgroundCase(Traveling& traveling, IMapPoint& mapPoint, Vector2 p1,
                                                   Vector2 p2, Spawner spawner)
    : BackgroundCaseBase(traveling, mapPoint, p1, p2, std::move(spawner)) {
    const Vector2 p = ShipPosition();
    // The middle of the chord is the spot on the course nearest to the point.
    const Vector2 m = (p1 + p2) * 0.5f;
    _targetPoint = p + UnitOrZero(m - p) * (glm::length(m - p) - BackDistance);
}

void AcrossZoneBackgroundCase::Tick(float) {
    if (_finish) return;
    const Vector2 p = ShipPosition();
    if (!go) {
        if (glm::dot(_targetPoint - p, Direction()) > 0 || !MakeBackground()) return;
    }
    const float c = glm::length(_targetPoint - p) / BackDistance;
    if (c >= 2) {
        // The flag has to go with the removal: `go` is null afterwards, and the next tick would
        // otherwise spawn the island again.
        _finish = true;
        DestroyBackground();
        return;
    }
    // `c` is 0 at the target point, 1 at the chord's middle and 2 half a cell beyond it, which
    // gives x 25, 0 and -25. The fade starts past 1.7, at about x -17.5.
    MoveTo(glm::mix(Vector3(BackDistance2Distance, 0, 0), Vector3(-BackDistance2Distance, 0, 0),
                    std::clamp(c / 2, 0.f, 1.f)));
    if (c > 1.7f && !_fadeIn) {
        _fadeIn = true;
        StartFadeOut();
    }
}

void LeaveZoneBackgroundCase::Tick(float) {
    if (_finish) return;
    const Vector2 p = ShipPosition();
    // The island is in view before the ship departs, so the first tick shows it without a fade and
    // takes the ship's position as the origin of the slide.
    if (!_started) {
        _started = true;
        if (!MakeBackground()) {
            _finish = true;
            return;
        }
        if (auto* alpha = go->GetComponentInChildren<AlphaBackgroundComponent>(true))
            alpha->ShowImmediately();
        _targetPoint = p;
        return;
    }
    if (!go) return;
    const float e = glm::length(_targetPoint - p) / BackDistance;
    MoveTo(glm::mix(Vector3(0, 0, 0), Vector3(-BackDistance2Distance, 0, 0), std::clamp(e, 0.f, 1.f)));
    if (e > 0.8f && !_fadeIn) {
        _fadeIn = true;
        StartFadeOut();
    }
    if (e >= 1) {
        _finish = true;
        DestroyBackground();
    }
}

Ref<BackgroundCaseBase> MakeBackgroundCase(Traveling& traveling, IMapPoint& point,
                                           const BackgroundCaseBase::Spawner& spawner) {
    const Vector2 p{traveling.PosX(), traveling.PosY()};
    const Vector2 e{traveling.EndPointX(), traveling.EndPointY()};
    const Vector2 c{point.X(), point.Y()};
    const auto [q1, q2] = IntersectionUtil::GetIntersectPoints(c.x, c.y, 1, p.x, p.y, e.x, e.y);
    if (q1.x < -999) return nullptr;
    const bool startIn = IntersectionUtil::IsInsideCircle(c.x, c.y, 0.5f, p.x, p.y);
    const bool endIn = IntersectionUtil::IsInsideCircle(c.x, c.y, 0.5f, e.x, e.y);
    // The end is tested first, so a voyage that starts and ends within half a cell of the point
    // counts as an arrival.
    if (endIn) return New<InZoneBackgroundCase>(traveling, point, q1, q2, spawner);
    if (startIn) return New<LeaveZoneBackgroundCase>(traveling, point, q1, q2, spawner);
    const Vector2 d{traveling.DirectionX(), traveling.DirectionY()};
    // For a ship at (0, 0) heading along x to (10, 0), a point at (4, 0) is ahead and nearer than
    // the end, so it is passed. The infinite line also meets the circles of points at (-4, 0) and
    // (10.8, 0), but the first is behind and the second beyond the end, so neither gets a case.
    if (glm::length(e - p) > glm::length(c - p) && glm::dot(c - p, d) > 0)
        return New<AcrossZoneBackgroundCase>(traveling, point, q1, q2, spawner);
    return nullptr;
}

void WarpMapPointBackgroundStrategy::Execute() {
    // The cast relies on `Create`, which makes a strategy only for a warp gate. The state is read
    // once per call, so a later activation shows only when `Execute` runs again.
    const bool on = static_cast<WarpMapPoint&>(*_point).IsActivated();
    for (TagComponent* tag : TagComponent::FindTags(Tag)) tag->GetSceneObject().SetActive(on);
}

namespace BackgroundStrategyFactory {
Ref<WarpMapPointBackgroundStrategy> Create(Models::MapPoint& point, SceneObject* go) {
    if (!dynamic_cast<WarpMapPoint*>(&point)) return nullptr;
    return New<WarpMapPointBackgroundStrategy>(point, go);
}
} // namespace BackgroundStrategyFactory

} // namespace Saltwake::WorldShip
