/*
 * Builds a room out of its template and keeps the shadow casters near the camera switched on. The
 * constructor settles the variant first, then indexes the spawn points, opens or shuts the doors,
 * and only then moves the whole object to its place in the level. The model counts Y downwards
 * while the world counts it upwards, hence the negated Y values. The shadow casters get their
 * boxes last, and the culling later compares those boxes with a rectangle that follows the camera.
 */
#include "World/Game.WorldEncounter/Rooms/RoomView.h"

#include "Base/Errors.h"
#include "Base/Numbers.h"
#include "Base/Strings.h"
#include "Base/UnsavedRandom.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ShadowCaster.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Encounters/EncounterRoom.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "Shell/Game/VisualEffects/LightHelpers.h"
#include "World/Game.World/Effects/DestructibleObjectView.h"
#include "World/Game.World/Level/LevelPlaces.h"
#include "World/Game.WorldEncounter/Boss/RoomBossComponent.h"
#include "World/Game.WorldEncounter/Rooms/RoomComponents.h"
#include "World/Game.WorldEncounter/Rooms/RoomViewDescription.h"

namespace Saltwake::WorldEncounter {

// A template without a dictionary of doors is accepted here. It becomes an error only when a room
// that uses it lists a door, which the constructor of `RoomView` checks.
RoomViewDescription::RoomViewDescription(const RawNode& node) : ViewDescription(node) {
    const RawNode doors = Node().GetNode("doors");
    if (!doors.IsDictionary()) return;
    for (const std::string& side : doors.GetSortedKeys()) Doors[side] = doors.GetStringArray(side);
}

bool Overlaps(const Bounds& a, const Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// A room at X 12, Y 3 gives "RV12_3"; the underscore keeps it apart from X 1, Y 23. The key holds
// nothing of the encounter, whose hash serves as the primary key beside it.
std::string RoomView::VariantKey(const EncounterRoom& room) {
    return fmt::format("RV{}_{}", room.X, room.Y);
}

RoomView::RoomView(EncounterRoom& room, Encounter& encounter, SceneObject& parent) : _room(&room) {
    const auto& description = ViewBag::Get<RoomViewDescription>(room.Description);
    _go = AssetManager::GetAsset<Template>(description.Prefab)->Instantiate(&parent);

    ChooseVariant(encounter);

    auto enter = [&](auto& points, SceneObject& point) {
        if (!points.emplace(point.Name(), &point).second)
            throw ContentError(
                fmt::format("The room \"{}\" has two spawn points \"{}\"", description.Prefab, point.Name()));
    };
    // Inactive objects are searched too, so the points of the variants not chosen are indexed as
    // well. A name must therefore be unique across all variants of the template, not just within
    // the one shown.
    for (auto* point : _go->GetComponentsInChildren<SpawnPointComponent>(/*includeInactive=*/true))
        enter(_spawnPoints, point->GetSceneObject());
    for (auto* point :
         _go->GetComponentsInChildren<DestructibleSpawnPointComponent>(/*includeInactive=*/true))
        enter(_destructibleSpawnPoints, point->GetSceneObject());

    if (SceneObject* masks = _go->Find("Masks")) masks->SetActive(false);

    SceneObject* doors = _go->Find("Doors");
    for (const auto& [side, list] : room.Description.Doors) {
        if (list.empty()) continue;
        const std::vector<std::string>* names = description.Doors.Find(side);
        // Model doors and template names are paired by index. With two doors in the model and one
        // name in the template, the second door (i = 1) throws; surplus names are passed over, and
        // their objects stay as the template has them.
        for (size_t i = 0; i < list.size(); ++i) {
            if (!doors || !names || i >= names->size())
                throw ContentError(fmt::format("The room \"{}\" names no door {} on its side \"{}\"",
                                               description.Prefab, i, side));
            SceneObject& door = Deref(doors->Find((*names)[i]));
            const RoomDoor& model = list[i];
            const bool used = IsUsedDoor(model.X, model.Y);
            SceneObject& open = Deref(door.Find("Open"));
            open.SetActive(used);
            Deref(door.Find("Close")).SetActive(!used);
            // Y is negated for the world, whereas `IsUsedDoor` above needs the model's own sign to
            // find the door in `UsedDoors`.
            if (used) CreateEntranceCollider(side, model.X, -model.Y, model.Size, open);
        }
    }

    if (auto* boss = _go->GetComponentInChildren<RoomBossComponent>()) boss->Setup(room, *_go);

    // The gates were placed relative to the room's earlier position and hang below it, so this
    // move carries them along.
    _go->SetPosition({static_cast<float>(room.X), static_cast<float>(-room.Y), 0});

    for (ShadowCaster* caster : GetShadowCasters())
        caster->GetSceneObject().GetOrAddComponent<ShadowCasterBox2D>();
}

// Switches every variant off and then one on: the remembered index if it is usable, otherwise a
// random one that is stored at once. The index counts the children in template order, so
// reordering them changes the look of rooms already stored.
void RoomView::ChooseVariant(Encounter& encounter) {
    SceneObject* variants = _go->Find("Common/Variants");
    if (!variants) return;
    if (!variants->IsActive()) variants->SetActive(true);
    std::vector<SceneObject*> children;
    for (const Ref<SceneObject>& child : variants->Children()) {
        child->SetActive(false);
        children.push_back(child.Get());
    }
    if (children.empty()) return;

    const std::string primaryKey = std::to_string(encounter.Hash());
    const std::string key = VariantKey(*_room);
    // What the file holds may come from an older template or be damaged: then the room draws anew.
    std::optional<int> index;
    if (const auto stored = SaveDataService::ReadKey(SaveArea, primaryKey, key)) {
        // With three variants only 0 to 2 pass; a stored "3" or a text that is no number leaves
        // `index` empty, and a new draw follows.
        if (const auto number = Numbers::TryParseInt(*stored);
            number && *number >= 0 && *number < static_cast<int>(children.size()))
            index = *number;
    }
    if (!index) {
        index = UnsavedRandom::Range(0, static_cast<int>(children.size()));
        SaveDataService::CreateKey(SaveArea, primaryKey, key, std::to_string(*index));
    }
    children[*index]->SetActive(true);
}

// The corner is the lowest one, and the 1 is there because cell row 0 spans world Y 0 to 1. For
// example, Y 3, YOffset 1 and Height 5 give 1 - 5 - 1 - 3 = -8, so the room reaches from -8 up to
// -3.
Bounds RoomView::GetRect() const {
    const RoomDescription& description = _room->Description;
    const Vector2 corner{static_cast<float>(description.XOffset + _room->X),
                         static_cast<float>(1 - description.Height - description.YOffset - _room->Y)};
    return Bounds::FromCorner(
        corner, {static_cast<float>(description.Width), static_cast<float>(description.Height)});
}

std::vector<ShadowCaster*> RoomView::GetShadowCasters() const {
    return _go->GetComponentsInChildren<ShadowCaster>(/*includeInactive=*/true);
}

// The points are held weakly, so a point destroyed since the room was built throws just like an
// unknown name.
SceneObject& RoomView::GetSpawnPoint(std::string_view name) const {
    const auto found = _spawnPoints.find(std::string(name));
    if (found == _spawnPoints.end() || !found->second)
        throw ContentError(fmt::format("The room has no spawn point \"{}\"", name));
    return *found->second;
}

SceneObject& RoomView::GetDestructibleSpawnPoint(std::string_view name) const {
    const auto found = _destructibleSpawnPoints.find(std::string(name));
    if (found == _destructibleSpawnPoints.end() || !found->second)
        throw ContentError(fmt::format("The room has no spawn point \"{}\" for a breakable object", name));
    return *found->second;
}

// Touches the direct children only, and the points themselves stay active. The points of breakable
// objects are left alone.
void RoomView::HideAllAdditionalObjectsInSpawnPoints() {
    for (auto& [name, point] : _spawnPoints) {
        if (!point) continue;
        for (const Ref<SceneObject>& child : point->Children()) child->SetActive(false);
    }
}

void RoomView::ShowAllAdditionalObjectsInSpawnPoint(std::string_view name) {
    for (const Ref<SceneObject>& child : GetSpawnPoint(name).Children()) child->SetActive(true);
}

bool RoomView::IsUsedDoor(int x, int y) const {
    return std::ranges::find(_room->UsedDoors, Vector2Int{x, y}) != _room->UsedDoors.end();
}

// Takes `x` and `y` relative to the room, with Y already negated. The constructor passes the
// door's "Open" object as `closeParent`, so the gate is active only while the door stands open.
void RoomView::CreateEntranceCollider(std::string_view side, int x, int y, int size,
                                      SceneObject& closeParent) {
    const Ref<SceneObject> entrance = SceneObject::Create("Entrance");
    entrance->SetLayer(closeParent.Layer());
    entrance->AddComponent<BoxCollider>().SetTrigger(true);
    auto& gate = entrance->AddComponent<GateComponent>();
    GateComponents.emplace_back(&gate);
    gate.SetRoom(*_room);
    // Forwards to the room's own signal through a captured `this`. `OnDrop` destroys the room's
    // objects, and a gate clears its listeners when it is destroyed.
    gate.Entered.Add([this](EncounterRoom& room) { RoomEntered(room); });
    entrance->SetParent(&closeParent, /*keepWorldPlacement=*/false);

    const auto fx = static_cast<float>(x);
    const auto fy = static_cast<float>(y);
    const auto fsize = static_cast<float>(size);
    const Vector3 origin = _go->Position();
    if (side == "up" || side == "down") {
        entrance->SetPosition(origin + Vector3{fx + fsize * 0.5f, fy + 0.5f, 0});
        entrance->SetLocalScale({fsize, 1, 1});
    } else if (side == "left" || side == "right") {
        // A side door runs downwards from its first cell. For `y` -3 and size 2 the centre is -3 -
        // 1 + 1 = -3, so a unit box scaled to 2 covers -4 to -2, which are the model's rows 3 and
        // 4.
        entrance->SetPosition(origin + Vector3{fx + 0.5f, fy - fsize * 0.5f + 1, 0});
        entrance->SetLocalScale({1, fsize, 1});
    }
}

void RoomView::OnDrop() {
    RoomEntered.Clear();
    GateComponents.clear();
    if (_go) _go->Destroy();
    LoopBehaviour::OnDrop();
}

ShadowCasterCulling::ShadowCasterCulling() {
    _zones.reserve(20);
    if (Camera* camera = CameraHelper::Find("Main")) {
        // The size is measured once, here; `Follow` moves the rectangle but keeps its size, so a
        // later zoom has no effect on it. With an orthographic size of 5 and an aspect of 2 the
        // view is 20 by 10, and the rectangle 12 by 8.
        const float height = camera->OrthographicSize() * 2;
        _cullingRect = Bounds::FromCorner({0, 0}, {height * camera->Aspect() * 0.6f, height * 0.8f});
    }
    LoopOn(Loops::LateUpdate, {this, &ShadowCasterCulling::Follow});
}

// Takes the boxes once, so the room must already stand in its place, and a caster that moves later
// is still judged by its old box. `casters` and `boxes` share their indices. The casters start
// switched off to match the zone's initial `visible` of false.
void ShadowCasterCulling::AddZone(Bounds rect, const std::vector<ShadowCaster*>& casters) {
    Zone zone{.rect = rect};
    for (ShadowCaster* caster : casters) {
        zone.casters.emplace_back(caster);
        const auto* box = caster->GetSceneObject().GetComponent<ShadowCasterBox2D>();
        zone.boxes.push_back(box ? box->Rect() : caster->WorldBounds());
        caster->GetSceneObject().SetActive(false);
    }
    _zones.push_back(std::move(zone));
}

void ShadowCasterCulling::Follow() {
    Camera* camera = CameraHelper::Find("Main");
    if (!camera) return;
    const Vector3 position = camera->GetSceneObject().Position();
    const Vector2 size = _cullingRect.Size();
    // Centres the rectangle on the camera: at (10, 4) with a size of 12 by 8 it spans (4, 0) to
    // (16, 8).
    _cullingRect = Bounds::FromCorner(Vector2{position.x, position.y} - size * 0.5f, size);
    SetViewRect();
}

void ShadowCasterCulling::SetViewRect() {
    for (Zone& zone : _zones) {
        if (Overlaps(zone.rect, _cullingRect)) {
            zone.visible = true;
        } else if (zone.visible) {
            // Runs only on the change from visible to hidden, so a room that stays far away costs
            // one overlap test a frame.
            zone.visible = false;
            for (const Weak<ShadowCaster>& caster : zone.casters)
                if (caster && caster->GetSceneObject().IsActive()) caster->GetSceneObject().SetActive(false);
        }
    }
    for (Zone& zone : _zones) {
        if (!zone.visible) continue;
        for (size_t i = 0; i < zone.casters.size(); ++i) {
            if (!zone.casters[i]) continue;
            SceneObject& object = zone.casters[i]->GetSceneObject();
            // Within a visible zone each caster is judged by its own box, so part of a large room
            // can stay switched off. Comparing with the current state first avoids needless
            // switching.
            const bool inView = Overlaps(zone.boxes[i], _cullingRect);
            if (object.IsActive() != inView) object.SetActive(inView);
        }
    }
}

} // namespace Saltwake::WorldEncounter
