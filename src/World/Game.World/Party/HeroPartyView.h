#pragma once

#include "Base/Math.h"
#include "Base/Signal.h"
#include "Runtime/Futures/Routine.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/LoopBehaviour.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::BL {
struct CoreParams;
}
namespace Saltwake::Engine {
class Camera;
class SceneObject;
class VirtualCamera;
} // namespace Saltwake::Engine
namespace Saltwake::Futures {
class IFuture;
}
namespace Saltwake::Models {
class CurrentHeroParty;
class Hero;
struct CurrentHeroPartyHandlerArgs;
struct EncounterRoom;
} // namespace Saltwake::Models
namespace Saltwake::Game {
class PlayerControlWrapper;
enum class DisableControlCauseEnum;
} // namespace Saltwake::Game

namespace Saltwake::World {

/// The party on screen: a view for each of its heroes, of which only the current one's is active, the input
/// that they share and the point that the camera follows. The level's view creates and drops it.
///
///     co_yield party->Load()->Run();
///     party->Create(start, true);
class HeroPartyView final : public LoopBehaviour {
public:
    // Stored preferences.
    /// 1 once the whole party has died.
    static constexpr std::string_view PartyIsDead = "partyIsDead";
    /// The server time, in seconds, of the last death tutorial.
    static constexpr std::string_view PartyDeathTs = "partyDeathTs";
    /// Seconds between two death tutorials.
    static constexpr int64_t DeathTutorialOverlayCooldown = 28800;
    /// Seconds after a switch of heroes during which the next one is refused.
    static constexpr float SelectCooldownTime = 1;
    static constexpr std::string_view ChangeHeroVFX = "VFX/ChangeHeroVFX";
    /// How far above the hero's feet the camera looks.
    static constexpr float CameraPointHeight = 1.5f;
    /// How far above the hero's feet the stamina meter hangs.
    static constexpr float StaminaMeterHeight = 2.7f;

    Signal<EncounterRoom*> PartyTeleported;
    /// Moves the camera point, as when a crouching hero looks down.
    Vector3 CameraPointOffset;
    /// Counts down to 0; no hero is selected meanwhile.
    float SelectCooldown = 0;

    explicit HeroPartyView(CurrentHeroParty& party);

    /// Loads the heroes' templates; the future is running.
    Ref<IFuture> Load();
    void Create(Vector3 point, bool updateCamera);
    Ref<CharacterView> CreateCharacter(Hero& hero, Vector3 point);

    CurrentHeroParty& CurrentParty() const { return *_currentParty; }
    /// Empty until `Create`.
    const Ref<CharacterView>& Current() const { return _current; }
    const CharacterViews& Heroes() const { return _heroes; }
    SceneObject& CameraPoint() const { return *_cameraPoint; }
    /// Every hero has finished loading, and the current one's controller runs.
    bool IsReady() const { return _isReady; }
    bool CheckIsReady() const;
    Vector3 Position() const;

    void Teleport(Vector3 position, EncounterRoom* encounterRoom, bool forceCameraPosition);
    // Fade the current hero; the futures are running.
    Ref<IFuture> Hide(float time);
    Ref<IFuture> Show(float time);

    /// Selects the hero of a visible slot, unless the cooldown runs or that hero cannot take over.
    void InnerSelect(int vIdx);
    void SwitchToLivingHero(Object* = nullptr);
    void ResetSelectCooldown() { SelectCooldown = SelectCooldownTime; }

    /// For the ship and the town, once they are built: the lesson after a lost fight, now and then.
    void TryShowDeathTutorialOverlay();
    void TryShowNewHeroOverlay();

    // Nothing once the party's input has gone.
    void IncDisableControlCause(DisableControlCauseEnum cause);
    void ClearDisableControlCause(DisableControlCauseEnum cause);
    void DecDisableControlCause(DisableControlCauseEnum cause);

private:
    void OnSelect1(Object*) { InnerSelect(0); }
    void OnSelect2(Object*) { InnerSelect(1); }
    void OnSelect3(Object*) { InnerSelect(2); }
    void OnSelect(const CoreParams& params);
    void OnCurrentPartyUpdate(const CoreParams& params, const CurrentHeroPartyHandlerArgs& args);
    Routine RebuildParty();
    void OnUpdate();
    void OnLateUpdate();
    void DropHeroes();
    void ResetHeroTemplates(const std::vector<Hero*>& heroes) const;
    void OnDrop() override;

    Ref<CurrentHeroParty> _currentParty;
    Ref<CharacterView> _current;
    CharacterViews _heroes;
    Ref<SceneObject> _cameraPoint;
    Ref<PlayerControlWrapper> _control;
    Weak<VirtualCamera> _virtualCamera;
    Weak<Camera> _mainCamera;
    Ref<IFuture> _fade;
    bool _isReady = false;
};

} // namespace Saltwake::World
