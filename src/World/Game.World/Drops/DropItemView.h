#pragma once

#include "Model/BLFrameworkV3/Core/EventHandler.h"
#include "World/Game.World/Projectiles/PhysicalObject.h"

namespace Saltwake::Engine {
class ParticleEmitter;
}

#include <string_view>

namespace Saltwake::Models {
class CurrentEncounter;
class CurrentHeroParty;
class CurrentLocation;
class DropItem;
struct CurrentEncounterHandlerArgs;
struct DropItemHandlerArgs;
} // namespace Saltwake::Models

namespace Saltwake::World {

class CharacterView;
class WorldLevelData;
struct DropItemViewDescription;

/// A piece of loot in the level: thrown out, it falls, bounces and floats on water, then flies to the hero
/// once the hero is near, and on arrival has the model pick it up. It follows its item: picked up, put back,
/// and the party's running away.
class DropItemView final : public PhysicalObject {
public:
    static constexpr std::string_view Prefab = "DropItems/DropItemBase";
    static constexpr std::string_view UIAtlas = "UIAtlases/UIAtlas0";
    /// Beyond this the flight ends at once, whatever the distance.
    static constexpr float MinDistanceToPickUp = 2147483648.0f;
    /// How near the hero has to be for it to start flying.
    static constexpr float HomingDistance = 3;

    /// No pick-up any more.
    bool Lock = false;

    /// The owner adds (0, 1, 0) to where the source was. `pickUpImmediately` flies it to the hero at once.
    DropItemView(DropItem& item, Vector3 position, bool pickUpImmediately);

    DropItem& Item() const { return *_item; }
    Vector3 Position() const;
    bool IsMovingToPlayer() const { return _moveToPlayer; }
    bool InWater() const { return _inWater; }
    float WaterLevel() const { return _waterLevel; }
    /// It may be picked up now.
    bool IsValid() const;

private:
    void OnPickUp(const CoreParams&, const DropItemHandlerArgs&);
    void OnDropDown(const CoreParams&);
    void OnRunAway(const CoreParams&, const CurrentEncounterHandlerArgs&);
    void PostPhysicUpdate(float dt) override;
    void OnDrop() override;
    /// Null while there is no hero.
    const CharacterView* Hero() const;
    void Throw(int minX, int maxX);

    Ref<DropItem> _item;
    Ref<const DropItemViewDescription> _view;
    Ref<SceneObject> _go;
    int _xVelocity = 0;
    int _yVelocity = 0;
    bool _inWater = false;
    float _waterLevel = 0;
    float _angle = 0;
    float _amplitude = 0;
    bool _moveToPlayer = false;
    Ref<WorldLevelData> _worldLevelData;
    Ref<CurrentHeroParty> _party;
    Weak<SceneObject> _hit;
    Weak<ParticleEmitter> _sparks;
    Ref<CurrentEncounter> _currentEncounter;
    Ref<CurrentLocation> _currentLocation;
};

} // namespace Saltwake::World
