#pragma once

#include "Base/Math.h"
#include "Base/Signal.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/LoopBehaviour.h"
#include "World/Game.WorldEncounter/Library.h"

#include <unordered_map>

namespace Saltwake::Engine {
class SceneObject;
class ShadowCaster;
} // namespace Saltwake::Engine
namespace Saltwake::Models {
class Encounter;
struct EncounterRoom;
} // namespace Saltwake::Models

namespace Saltwake::WorldEncounter {

class GateComponent;

/// One room of the encounter in the level: its template with one remembered look, its spawn points, its doors
/// open where a neighbour lies and shut elsewhere, and a gate in each open door.
class RoomView final : public LoopBehaviour {
public:
    /// The save-data area of everything that an encounter keeps on the device.
    static constexpr std::string_view SaveArea = "Encounter";

    RoomView(EncounterRoom& room, Encounter& encounter, SceneObject& parent);

    /// Raised when one of the room's gates reports the party.
    Signal<EncounterRoom&> RoomEntered;
    std::vector<Weak<GateComponent>> GateComponents;

    EncounterRoom& Room() const { return *_room; }
    SceneObject& GetSceneObject() const { return *_go; }
    /// In the world: from the lower left corner, one unit a cell.
    Bounds GetRect() const;
    std::vector<ShadowCaster*> GetShadowCasters() const;

    SceneObject* GetStartPoint() const { return _go->Find("Start"); }
    SceneObject* FindTeleport() const { return _go->Find("Teleport"); }
    SceneObject* FindPortal() const { return _go->Find("Portal"); }
    SceneObject* FindAura() const { return _go->Find("Aura"); }
    SceneObject* FindExit() const { return _go->Find("ExitPoint"); }
    /// Throws for a name that the template lacks.
    SceneObject& GetSpawnPoint(std::string_view name) const;
    SceneObject& GetDestructibleSpawnPoint(std::string_view name) const;

    void HideAllAdditionalObjectsInSpawnPoints();
    void ShowAllAdditionalObjectsInSpawnPoint(std::string_view name);
    bool IsUsedDoor(int x, int y) const;
    void CreateEntranceCollider(std::string_view side, int x, int y, int size, SceneObject& closeParent);

    /// The key under which the room's look is kept.
    static std::string VariantKey(const EncounterRoom& room);

private:
    void ChooseVariant(Encounter& encounter);
    void OnDrop() override;

    Ref<SceneObject> _go;
    Ref<EncounterRoom> _room;
    std::unordered_map<std::string, Weak<SceneObject>> _spawnPoints;
    std::unordered_map<std::string, Weak<SceneObject>> _destructibleSpawnPoints;
};

/// Switches the costly 2D shadow casters of the rooms far from the camera off.
class ShadowCasterCulling final : public LoopBehaviour {
public:
    ShadowCasterCulling();

    void AddZone(Bounds rect, const std::vector<ShadowCaster*>& casters);
    void SetViewRect();

private:
    struct Zone {
        Bounds rect;
        std::vector<Weak<ShadowCaster>> casters;
        std::vector<Bounds> boxes;
        bool visible = false;
    };

    void Follow();

    std::vector<Zone> _zones;
    Bounds _cullingRect;
};

/// Strict overlap on both axes: touching edges do not count.
bool Overlaps(const Bounds& a, const Bounds& b);

} // namespace Saltwake::WorldEncounter
