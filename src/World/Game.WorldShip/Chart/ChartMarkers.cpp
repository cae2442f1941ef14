/*
 * Draws the quest and dungeon marks over points of the chart, the pin that leads to the followed
 * quest, and the dungeon line of a point's information. The marker and the line choose what they
 * show once, in OnInitialize, from the kind of map point and, for the marker, its quests. The pin
 * is driven from outside instead: each UpdateState first places it and then fades it by the
 * distance that the placing measured. Marker and pin ask the same function whether a quest can be
 * handed in, so they agree on the delivery icon.
 */
#include "World/Game.WorldShip/Chart/ChartMarkers.h"

#include "Engine/Platform/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/OpacityGroup.h"
#include "Engine/UI/Text.h"
#include "Model/Game.Models/Locations/Location.h"
#include "Model/Game.Models/MapPoints/EncounterMapPoint.h"
#include "Model/Game.Models/MapPoints/LocationMapPoint.h"
#include "Model/Game.Models/MapPoints/TownMapPoint.h"
#include "Model/Game.Models/MapPoints/WorldDungeonMapPoint.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Services/View/QuestTrackingService.h"
#include "Shell/Game/ViewDescriptions/MapPointViewDescription.h"
#include "Shell/Game/ViewDescriptions/TriggerViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"

#include <cmath>
#include <limits>

namespace Saltwake::WorldShip {

namespace {

QuestType TypeOf(const Trigger& quest) {
    return ViewBag::Get<TriggerViewDescription>(quest.Description()).Type;
}

// A reference whose object no longer exists is skipped, so callers can switch marks without
// checking each one.
void ShowObject(const Weak<SceneObject>& object, bool active) {
    if (SceneObject* found = object.Get()) found->SetActive(active);
}

} // namespace

// Quests are compared by address, not by key. The scan is linear and new quests go to the end,
// which keeps the order of discovery that later breaks ties between quests of one kind.
void AddQuest(QuestSet& quests, Trigger& quest) {
    for (const Ref<Trigger>& known : quests)
        if (known.Get() == &quest) return;
    quests.emplace_back(&quest);
}

// The completion check runs first for every quest, even one that completes by itself and so can
// never be handed in.
bool IsDeliverable(Trigger& quest) {
    return quest.CheckTriggerForCompletion() && !quest.Description().AutoComplete;
}

// Without a tracking service, or with no quest followed, the answer is false; otherwise the
// service's key is compared with the quest's own.
bool IsTracked(const Trigger& quest) {
    const Ref<QuestTrackingService> tracking = Locator::Resolve<QuestTrackingService>();
    const std::optional<std::string> tracked = tracking ? tracking->GetTrackedQuest() : std::nullopt;
    return tracked && *tracked == quest.Key();
}

// ---- Quest marks
// -------------------------------------------------------------------------------------------

void QuestIconsUIView::Describe(Fields& fields) {
    fields.Required("QuestIcon", QuestIcon);
    fields.Required("DeliveryIcon", DeliveryIcon);
    fields.Required("QuestTrackingIcon", QuestTrackingIcon);
    fields.Required("DeliveryTrackingIcon", DeliveryTrackingIcon);
}

// The four conditions exclude each other and cover every case, so one mark is switched on and the
// other three off. A quest that is ready and followed, for instance, shows only
// DeliveryTrackingIcon.
void QuestIconsUIView::Show(bool deliverable, bool tracked) const {
    ShowObject(QuestIcon, !deliverable && !tracked);
    ShowObject(QuestTrackingIcon, !deliverable && tracked);
    ShowObject(DeliveryIcon, deliverable && !tracked);
    ShowObject(DeliveryTrackingIcon, deliverable && tracked);
}

void IslandMapMarkerUIView::Describe(Fields& fields) {
    fields.Required("StoryQuestIcons", StoryQuestIcons);
    fields.Required("ReputationQuestIcons", ReputationQuestIcons);
    fields.Required("OtherQuestIcons", OtherQuestIcons);
    fields.Required("DungeonIcons", DungeonIcons);
    fields.Required("DungeonIcon1", DungeonIcon1);
    fields.Required("DungeonIcon2", DungeonIcon2);
}

// The set is copied, so the caller's may change or vanish afterwards. A null pointer leaves
// _quests unset, which is kept apart from an empty set, though both end with every group hidden.
IslandMapMarkerUI::IslandMapMarkerUI(MapPoint& mp, const QuestSet* quests) : _mapPoint(&mp) {
    if (quests) _quests = *quests;
}

void IslandMapMarkerUI::OnInitialize() {
    UIObject::OnInitialize();
    ShowQuestIcons();
    ShowDungeonIcon();
}

void IslandMapMarkerUI::ShowQuestIcons() {
    const IslandMapMarkerUIView& view = View();
    const std::pair<QuestType, const QuestIconsUIView*> groups[] = {
        {QuestType::Story, &view.StoryQuestIcons},
        {QuestType::Reputation, &view.ReputationQuestIcons},
        {QuestType::Other, &view.OtherQuestIcons}};
    // All twelve marks go off first, because Show is later called for the winning group alone and
    // the others would keep whatever state they came with.
    for (const auto& [type, group] : groups) {
        for (const Weak<SceneObject>* icon : {&group->QuestIcon, &group->DeliveryIcon,
                                              &group->QuestTrackingIcon, &group->DeliveryTrackingIcon})
            ShowObject(*icon, false);
    }
    if (!_quests) {
        for (const auto& [type, group] : groups)
            if (SceneObject* icon = group->QuestIcon.Get(); icon && icon->Parent())
                icon->Parent()->SetActive(false);
        return;
    }

    // The followed quest decides whenever it leads here; else the highest kind, the first of a kind winning.
    auto best = QuestType::None;
    bool deliverable = false;
    bool tracked = false;
    for (const Ref<Trigger>& quest : *_quests) {
        const QuestType type = TypeOf(*quest);
        // A followed quest ends the search whatever its kind. If that kind has no group here, such
        // as Service, no group matches below and the marker stays without a quest mark.
        if (IsTracked(*quest)) {
            best = type;
            deliverable = IsDeliverable(*quest);
            tracked = true;
            break;
        }
        // The strict comparison lets the first quest of a kind win: for Other, Story A, Story B
        // the result is Story A. Service is ruled out by name, so its numeric value does not
        // matter.
        if (static_cast<int>(type) > static_cast<int>(best) && type != QuestType::Service) {
            best = type;
            deliverable = IsDeliverable(*quest);
        }
    }
    // A set of quests without a kind shows no mark at all.
    for (const auto& [type, group] : groups) {
        // The group is the object that holds its four marks.
        if (SceneObject* icon = group->QuestIcon.Get(); icon && icon->Parent())
            icon->Parent()->SetActive(type == best);
        if (type == best) group->Show(deliverable, tracked);
    }
}

// A location counts if its inner point is an encounter, a town if its view description names an
// encounter point, and a world dungeon by its type alone. The branches exclude each other, so
// inner and world are never both true.
void IslandMapMarkerUI::ShowDungeonIcon() {
    const IslandMapMarkerUIView& view = View();
    ShowObject(view.DungeonIcons, false);
    ShowObject(view.DungeonIcon1, false);
    ShowObject(view.DungeonIcon2, false);
    bool inner = false;
    bool world = false;
    if (auto* location = dynamic_cast<LocationMapPoint*>(_mapPoint.Get())) {
        const Location* place = location->GetLocation();
        inner = place && dynamic_cast<EncounterMapPoint*>(place->InnerMapPoint());
    } else if (Is<TownMapPoint>(_mapPoint.Get())) {
        inner =
            !ViewBag::Get<MapPointViewDescription>(_mapPoint->Description()).EncounterMapPointPath.empty();
    } else if (Is<WorldDungeonMapPoint>(_mapPoint.Get())) {
        world = true;
    }
    // Nothing lies behind the point, so the parent object stays off along with both icons.
    if (!inner && !world) return;
    ShowObject(view.DungeonIcons, true);
    ShowObject(inner ? view.DungeonIcon1 : view.DungeonIcon2, true);
}

// ---- The followed quest's pin
// ------------------------------------------------------------------------------

void QuestTrackingNavigationUIView::Describe(Fields& fields) {
    fields.Required("CanvasGroup", CanvasGroup);
    fields.Required("NavigationIcon", NavigationIcon);
    fields.Required("StoryIcon", StoryIcon);
    fields.Required("StoryDeliveryIcon", StoryDeliveryIcon);
    fields.Required("ReputationIcon", ReputationIcon);
    fields.Required("ReputationDeliveryIcon", ReputationDeliveryIcon);
    fields.Required("OtherIcon", OtherIcon);
    fields.Required("OtherDeliveryIcon", OtherDeliveryIcon);
}

// A target off screen is pulled to where the ray from the centre meets the border, then moved
// inside the margin. On a 1000 by 500 screen with margins of 70, target (1500, 1250) has the
// direction (0.707, 0.707); the side is 707 away and the top 354, so the pin lands at (750, 500)
// and is clamped to (750, 430).
Vector2 QuestTrackingNavigationUI::PinPlace(Vector2 target, Vector2 size, Vector2 margin) {
    const Vector2 center = size * 0.5f;
    Vector2 pin = target;
    const bool onScreen = target.x >= 0 && target.x <= size.x && target.y >= 0 && target.y <= size.y;
    if (!onScreen) {
        Vector2 direction = target - center;
        const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
        // A target practically at the centre has no direction; the zero vector avoids dividing by
        // almost nothing and makes both distances below infinite.
        direction = length > 0.00001f ? direction / length : Vector2();
        // Where the ray from the centre leaves the screen: the nearer of the side and the top or bottom.
        const float inf = std::numeric_limits<float>::infinity();
        // A direction without a horizontal or vertical part never meets that pair of borders, so
        // infinity takes it out of the minimum.
        const float toSide = direction.x != 0 ? center.x / std::abs(direction.x) : inf;
        const float toEdge = direction.y != 0 ? center.y / std::abs(direction.y) : inf;
        const float reach = std::min(toSide, toEdge);
        if (reach != inf) pin = center + direction * reach;
    }
    // The clamp also moves targets that are on screen but inside the margin. On a screen narrower
    // than two margins the upper bound would fall below the lower one, which std::clamp does not
    // allow, so it is raised to the margin.
    pin.x = std::clamp(pin.x, margin.x, std::max(margin.x, size.x - margin.x));
    pin.y = std::clamp(pin.y, margin.y, std::max(margin.y, size.y - margin.y));
    return pin;
}

// Closer than StartVisibleRadius the pin is fully transparent. From there both values fall in a
// straight line: distance 1 gives (1, 1), 25.5 gives (0.65, 0.75) and 50 gives (0.3, 0.5). The
// line goes on past EndVisibleRadius, so opacity reaches 0 at 71, and the scale reaches 0 at 99
// and then turns negative; ApplyFade clamps it.
std::pair<float, float> QuestTrackingNavigationUI::Fade(float distance) {
    if (distance < StartVisibleRadius) return {0.f, 1.f};
    const float t = (distance - StartVisibleRadius) / (EndVisibleRadius - StartVisibleRadius);
    const float alpha = std::clamp(1 - (1 - MinAlpha) * t, 0.f, 1.f);
    const float scale = 1 - (1 - MinScale) * t;
    return {alpha, scale};
}

QuestTrackingNavigationUI::QuestTrackingNavigationUI(Camera& camera, MapPoint& mp, Trigger& quest)
    : _mapPoint(&mp), _camera(&camera), _quest(&quest) {}

void QuestTrackingNavigationUI::OnInitialize() {
    UIObject::OnInitialize();
    const QuestTrackingNavigationUIView& view = View();
    _scaledPinOffset = _pinOffset + Vector2(ScreenOffset, ScreenOffset);
    if (Camera* camera = _camera.Get()) _oldCameraSize = camera->OrthographicSize();
    // Kept as the base for every later fade, so that scaling starts from the same size each time
    // instead of shrinking an already shrunken pin.
    _originalScale = view.CanvasGroup->GetSceneObject().LocalScale();

    const QuestType type = TypeOf(*_quest);
    // For a kind whose value is below 1 the completion check is skipped. The icon is chosen here
    // once, so a quest that becomes ready later does not change it.
    const bool deliverable = static_cast<int>(type) >= 1 && IsDeliverable(*_quest);
    ShowObject(view.StoryIcon, type == QuestType::Story && !deliverable);
    ShowObject(view.StoryDeliveryIcon, type == QuestType::Story && deliverable);
    ShowObject(view.ReputationIcon, type == QuestType::Reputation && !deliverable);
    ShowObject(view.ReputationDeliveryIcon, type == QuestType::Reputation && deliverable);
    ShowObject(view.OtherIcon, type == QuestType::Other && !deliverable);
    ShowObject(view.OtherDeliveryIcon, type == QuestType::Other && deliverable);
}

void QuestTrackingNavigationUI::OnDrop() {
    _quest = nullptr;
    UIObject::OnDrop();
}

// The order matters: ApplyFade reads the distance that Place has just stored.
void QuestTrackingNavigationUI::UpdateState(Vector3 position) {
    Place(position);
    ApplyFade();
}

void QuestTrackingNavigationUI::Place(Vector3 position) {
    Camera* camera = _camera.Get();
    // With the camera gone, the pin keeps its last position and distance, and the fade repeats its
    // last result.
    if (!camera) return;
    const Vector3 onScreen = camera->WorldToScreen(position);
    const Vector2 target(onScreen.x, onScreen.y);
    const Vector2 size = camera->PixelSize();
    // The margin is in the UI's units, so that a screen of more pixels, which draws the pin larger, keeps it
    // whole at the edge too.
    const SceneObject* canvas = GetSceneObject().Parent();
    // PinPlace works in pixels, so the margin of 71 units is multiplied by the parent's scale: at
    // a scale of 2 the pin keeps 142 pixels from the edges.
    const Vector2 pin = PinPlace(target, size, _scaledPinOffset * (canvas ? canvas->Scale().y : 1.f));
    const Vector2 center = size * 0.5f;
    const Vector2 fromCenter = target - center;
    const float length = std::sqrt(fromCenter.x * fromCenter.x + fromCenter.y * fromCenter.y);
    _fromCenterToTargetNormalized = length > 0.00001f ? fromCenter / length : Vector2();

    // The pin's own point in the world measures how far it stands from its target, at every zoom.
    _oldCameraSize = camera->OrthographicSize();
    // The pin is taken back into the world after clamping, so a target well inside the screen
    // gives a distance near 0 and the pin fades out there.
    const Vector3 pinWorld = camera->ScreenToWorld({pin.x, pin.y, 0});
    const float dx = pinWorld.x - position.x;
    const float dy = pinWorld.y - position.y;
    _distanceFromPinToTargetPoint = std::sqrt(dx * dx + dy * dy);

    GetSceneObject().SetPosition({pin.x, pin.y, 0});
    // The quarter turn makes rotation 0 point down: a target straight below gives -90 + 90 = 0,
    // one to the right 0 + 90 = 90, one above 90 + 90 = 180.
    const Vector2 toTarget = target - pin;
    // The arrow points down when the pin sits on its target.
    const float angle =
        toTarget.x == 0 && toTarget.y == 0 ? 0.f : std::atan2(toTarget.y, toTarget.x) * 180 / Math::Pi + 90;
    if (SceneObject* arrow = View().NavigationIcon.Get()) arrow->SetLocalRotation(angle);
}

void QuestTrackingNavigationUI::ApplyFade() {
    OpacityGroup* group = View().CanvasGroup.Get();
    if (!group) return;
    const auto [alpha, scale] = Fade(_distanceFromPinToTargetPoint);
    group->SetAlpha(alpha);
    // Inside the start radius the pin is already transparent, so its scale is left as it was.
    if (_distanceFromPinToTargetPoint < StartVisibleRadius) return;
    _pinScale = scale;
    const float k = std::clamp(_pinScale, 0.f, 1.f);
    group->GetSceneObject().SetLocalScale(_originalScale * k);
}

// ---- The dungeon line
// --------------------------------------------------------------------------------------

void DungeonSlotPanelUIView::Describe(Fields& fields) {
    fields.Required("Icon1", Icon1);
    fields.Required("Icon2", Icon2);
    fields.Required("Name", Name);
}

DungeonSlotPanelUI::DungeonSlotPanelUI(EncounterMapPoint& mapPoint, bool isWorldDungeonEncounter)
    : _mapPoint(&mapPoint), _isWorldDungeonEncounter(isWorldDungeonEncounter) {}

// Leaves _mapPoint null, and that is how OnInitialize knows to show the fixed world dungeon name.
// The string is unnamed because nothing reads it.
DungeonSlotPanelUI::DungeonSlotPanelUI(std::string, bool isWorldDungeonEncounter)
    : _isWorldDungeonEncounter(isWorldDungeonEncounter) {}

void DungeonSlotPanelUI::OnInitialize() {
    UIObject::OnInitialize();
    const DungeonSlotPanelUIView& view = View();
    // The map point decides the name while the flag decides the icon; the two are independent of
    // each other.
    if (_mapPoint) ViewBag::Get<MapPointViewDescription>(_mapPoint->Description()).Name.ShowIn(*view.Name);
    else view.Name->SetKey(std::string(WorldDungeonEncounterName));
    ShowObject(view.Icon1, !_isWorldDungeonEncounter);
    ShowObject(view.Icon2, _isWorldDungeonEncounter);
}

} // namespace Saltwake::WorldShip
