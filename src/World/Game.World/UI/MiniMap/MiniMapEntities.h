#pragma once

#include "Base/Enum.h"
#include "Base/Math.h"
#include "Base/Signal.h"
#include "Model/BLFrameworkV3/Library.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"
#include "World/Game.World/Library.h"
#include "World/Game.World/Views/SkillMarkerType.h"

#include <functional>

namespace Saltwake::Engine {
class SceneObject;
}
namespace Saltwake::Models {
class DropItem;
class Encounter;
struct CharacterHandlerArgs;
struct DropItemHandlerArgs;
struct EncounterRoom;
} // namespace Saltwake::Models

namespace Saltwake::World {

class CharacterView;
class DropItemView;
class HeroPartyView;
class InteractiveObjectBase;
class PortalInteractiveObject;
class WorldLevelData;

/// One thing that the maps of an encounter show, where it is, and whether it is to be shown now.
class MiniMapEntityBase : public DroppableObjectBase {
public:
    bool Active() const { return _active; }
    Signal<> Enabled;
    Signal<> Disabled;

    void Enable();
    void Disable();
    virtual Vector3 Position() const = 0;

protected:
    void OnDrop() override;

private:
    bool _active = false;
};

class MiniMapHeroEntity final : public MiniMapEntityBase {
public:
    explicit MiniMapHeroEntity(HeroPartyView& party);
    HeroPartyView& PartyView() const { return *_party; }
    Vector3 Position() const override;

private:
    Ref<HeroPartyView> _party;
};

/// Hidden for good once the enemy dies.
class MiniMapEnemyEntity final : public MiniMapEntityBase {
public:
    explicit MiniMapEnemyEntity(CharacterView& enemy);
    CharacterView& Enemy() const { return *_enemy; }
    Vector3 Position() const override;

private:
    void OnDied(const CoreParams& params, const CharacterHandlerArgs& args);

    Ref<CharacterView> _enemy;
};

/// Shown while its drop lies in the level.
class MiniMapDropItemEntity final : public MiniMapEntityBase {
public:
    explicit MiniMapDropItemEntity(DropItemView& drop);
    DropItemView& DropItem() const { return *_drop; }
    Vector3 Position() const override;

private:
    void OnPickedUp(const CoreParams& params, const DropItemHandlerArgs& args);
    void OnDroppedDown(const CoreParams& params);

    Ref<DropItemView> _drop;
};

/// A room's portal. Once the hero has stood in it, it is a place to travel to from the map, in this and in
/// every later visit of the encounter.
class MiniMapPortalEntity final : public MiniMapEntityBase {
public:
    static constexpr std::string_view SaveArea = "Encounter";

    MiniMapPortalEntity(HeroPartyView& party, SceneObject& portal, EncounterRoom& room, Encounter& encounter);

    bool IsActivated() const { return _isActivated; }
    Signal<> PortalActivated;
    const std::string& PortalKey() const { return _portalKey; }

    Vector3 Position() const override;
    /// Heard from the portal each time the hero comes into it.
    void ActivatePortal();
    /// Sends the party here, when the portal is activated, and starts every living enemy's behaviour anew.
    void Teleport();
    PortalInteractiveObject* GetPortalInteractiveObject() const { return _portalInteractiveObject.Get(); }

private:
    void OnDrop() override;

    Weak<SceneObject> _portal;
    Ref<HeroPartyView> _party;
    Ref<EncounterRoom> _encounterRoom;
    Ref<Encounter> _encounter;
    Ref<WorldLevelData> _worldLevelData;
    std::string _portalKey;
    Weak<PortalInteractiveObject> _portalInteractiveObject;
    bool _isActivated = false;
};

/// A place that stays where it is: the exit of an encounter, a room's aura or a door.
class MiniMapFixedEntity : public MiniMapEntityBase {
public:
    explicit MiniMapFixedEntity(SceneObject& place);
    Vector3 Position() const override;

private:
    Weak<SceneObject> _place;
    Vector3 _last{};
};

class MiniMapExitEntity final : public MiniMapFixedEntity {
public:
    using MiniMapFixedEntity::MiniMapFixedEntity;
};

class MiniMapAuraEntity final : public MiniMapFixedEntity {
public:
    MiniMapAuraEntity(SceneObject& aura, SkillMarkerType auraType);
    SkillMarkerType AuraType() const { return _auraType; }

private:
    SkillMarkerType _auraType;
};

/// A door between rooms. Whether it is locked is asked of whoever owns it.
class MiniMapDoorEntity final : public MiniMapFixedEntity {
public:
    MiniMapDoorEntity(SceneObject& door, InteractiveObjectBase* interactiveObject,
                      std::function<bool()> isLocked);
    InteractiveObjectBase* GetInteractiveObject() const { return _interactiveObject.Get(); }
    bool IsLocked() const { return _isLocked && _isLocked(); }

private:
    void OnDrop() override;

    Weak<InteractiveObjectBase> _interactiveObject;
    std::function<bool()> _isLocked;
};

/// The kind of a teleport of an encounter's room, which the map shows.
enum class TeleportType { None = 0, Boss = 1 };
SALTWAKE_ENUM_NAMES(TeleportType, None, Boss)

class MiniMapTeleport2RoomEntity final : public MiniMapFixedEntity {
public:
    MiniMapTeleport2RoomEntity(SceneObject& teleport, TeleportType type);
    TeleportType GetTeleportType() const { return _type; }

private:
    TeleportType _type;
};

} // namespace Saltwake::World
