#pragma once

#include "Base/Math.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/LoopBehaviour.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::Engine {
class SceneObject;
}
namespace Saltwake::Futures {
class IFuture;
}
namespace Saltwake::Models {
class CurrentHeroParty;
struct EncounterRoom;
} // namespace Saltwake::Models
namespace Saltwake::Game {
enum class DisableControlCauseEnum;
}

namespace Saltwake::World {

/// The party on screen: a view for each of its heroes, of which only the current one's is active, the input
/// that they share and the point that the camera follows. The level's view creates and drops it.
class HeroPartyView final : public LoopBehaviour {
public:
    Signal<EncounterRoom*> PartyTeleported;
    /// Moves the camera point, as when a crouching hero looks down.
    Vector3 CameraPointOffset;

    explicit HeroPartyView(CurrentHeroParty& party);

    /// Loads the heroes' templates; the future is running.
    Ref<IFuture> Load();
    void Create(Vector3 point, bool updateCamera);

    CurrentHeroParty& CurrentParty() const { return *_currentParty; }
    /// Empty until `Create`.
    const Ref<CharacterView>& Current() const { return _current; }
    const CharacterViews& Heroes() const { return _heroes; }
    SceneObject& CameraPoint() const { return *_cameraPoint; }
    /// Every hero has finished loading, and the current one's controller runs.
    bool IsReady() const { return _isReady; }
    Vector3 Position() const;

    void Teleport(Vector3 position, EncounterRoom* encounterRoom, bool forceCameraPosition);
    // Fade the current hero; the futures are running.
    Ref<IFuture> Hide(float time);
    Ref<IFuture> Show(float time);

    void IncDisableControlCause(DisableControlCauseEnum cause);
    void ClearDisableControlCause(DisableControlCauseEnum cause);
    void DecDisableControlCause(DisableControlCauseEnum cause);

private:
    Ref<CurrentHeroParty> _currentParty;
    Ref<CharacterView> _current;
    CharacterViews _heroes;
    Ref<SceneObject> _cameraPoint;
    bool _isReady = false;
};

} // namespace Saltwake::World
