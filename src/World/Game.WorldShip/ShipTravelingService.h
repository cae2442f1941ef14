#pragma once

#include "Model/BLFrameworkV3/Core.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/LoopBehaviour.h"
#include "Shell/Game/Components/WaitForInitializationComponent.h"
#include "World/Game.WorldShip/Library.h"

namespace Saltwake::Engine {
class AudioSource;
}
namespace Saltwake::Models {
class CurrentMapPoint;
class Traveling;
} // namespace Saltwake::Models

namespace Saltwake::WorldShip {

/// Sails the ship while the party is aboard: each frame of the environment loop it sets the speed from a
/// profile of speeding up, cruising and braking, and ticks the voyage. A voyage paused by a hero in the water
/// is noted in the save-data store, so that the time the game is closed does not sail it on.
class ShipTravelingService final : public LoopBehaviour {
public:
    /// Where the profile has run out the ship creeps on at this speed until the voyage reaches its end.
    static constexpr float CreepSpeed = 0.001f;

    explicit ShipTravelingService(IContext& context);

    void UpdateMovementParameters(float startPointX, float startPointY, float speed0);
    void UpdateSpeed();

    bool Paused() const { return _paused; }

private:
    void Update();
    void OnStarted(const CoreParams&);
    void OnFinished(const CoreParams&);
    void OnContinued(const CoreParams&);
    void OnPaused(const CoreParams&);
    void OnConsumed(const CoreParams&);
    void OnEmpty(const CoreParams&);
    void ProfileFromHere();
    static bool IsHeroInWater();
    static void ForgetPause();

    Ref<Traveling> _traveling;
    Ref<CurrentMapPoint> _cmp;
    bool _paused = false;
    bool _inWater = false;
    float _time = 0;
    float _speed0 = 0;
    float _maxSpeed = 0;
    float _s = 0;
    float _sAcc = 0;
    float _sDec = 0;
    float _acceleration = 0;
    float _deceleration = 0;
};

/// The creak and splash of the ship under way, louder the faster it goes.
class ShipTravelingSoundComponent final : public WaitForInitializationComponent {
public:
    static constexpr float Threshold = 0.01f;

    void OnComponentStart() override;
    void OnUpdate() override;

private:
    bool InitializationCheck() override { return true; }
    void Initialize() override;

    Weak<AudioSource> _audioSource;
    Ref<Traveling> _traveling;
    float _maxSpeed = 1;
};

} // namespace Saltwake::WorldShip
