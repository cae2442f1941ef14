/*
 * Turns the events of a voyage into a speed profile and moves the voyage along it. The handlers
 * for starting, continuing and burning fuel set the clock `_time` to zero and measure the way left
 * from the ship's place and speed; `Update` then reads the profile at that clock, gives the speed
 * to the `Traveling` model and ticks it. Clock and profile belong together: `UpdateSpeed` takes
 * `_time` as the seconds since the last `UpdateMovementParameters`, so code that renews one has to
 * renew the other. The sound component at the end shares nothing with the service but the model,
 * whose speed it turns into loudness.
 */
#include "World/Game.WorldShip/ShipTravelingService.h"

#include "Engine/Audio/AudioSource.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Ship/Boiler.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Loops/CustomLoops.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/WorldLevelData.h"

#include <cmath>

namespace Saltwake::WorldShip {

ShipTravelingService::ShipTravelingService(IContext& context)
    : _traveling(&context.GetChild<Traveling>(BlEntityId::Traveling)),
      _cmp(&context.GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint)),
      _acceleration(_traveling->Description().Acceleration),
      _deceleration(_traveling->Description().Deceleration) {
    TravelingCategories& categories = _traveling->Categories();
    BLFrameworkExtensions::Bind(
        _traveling->Attach(categories.Started, this, &ShipTravelingService::OnStarted), this);
    BLFrameworkExtensions::Bind(
        _traveling->Attach(categories.Finished, this, &ShipTravelingService::OnFinished), this);
    BLFrameworkExtensions::Bind(
        _traveling->Attach(categories.MovingContinued, this, &ShipTravelingService::OnContinued), this);
    BLFrameworkExtensions::Bind(
        _traveling->Attach(categories.MovingPaused, this, &ShipTravelingService::OnPaused), this);
    Boiler& boiler = _traveling->GetBoiler();
    BLFrameworkExtensions::Bind(
        boiler.Attach(boiler.GetBoilerCategories().Consumed, this, &ShipTravelingService::OnConsumed), this);
    BLFrameworkExtensions::Bind(
        boiler.Attach(boiler.GetBoilerCategories().Empty, this, &ShipTravelingService::OnEmpty), this);

    if (_traveling->IsFinished()) {
        _paused = true;
    } else {
        // A voyage found under way goes on at cruise speed at once; the pause of an earlier run is over.
        ForgetPause();
        // The speed must be set before the profile is measured, because `ProfileFromHere` reads it
        // back as the starting speed. Starting at full speed makes `_sAcc` 0, so there is no
        // stretch of speeding up.
        _traveling->SetSpeed(_traveling->GetFullSpeed());
        ProfileFromHere();
    }
    // Hooked up last, so that the first `Update` finds the profile and the pause flag settled.
    LoopOn(CustomLoops::Environment, {this, &ShipTravelingService::Update});
}

// A missing level, a missing hero or a controller of another kind counts as not being in the
// water.
bool ShipTravelingService::IsHeroInWater() {
    const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>();
    const CharacterView* hero = level ? level->Hero() : nullptr;
    const auto* controller = hero ? As<HeroController>(hero->Controller().Get()) : nullptr;
    return controller && controller->InWater;
}

void ShipTravelingService::ForgetPause() {
    SaveDataService::DeleteKey("Map", Traveling::PrimaryKey, Traveling::PauseKey);
}

void ShipTravelingService::ProfileFromHere() {
    UpdateMovementParameters(_traveling->PosX(), _traveling->PosY(), _traveling->Speed());
}

void ShipTravelingService::OnStarted(const CoreParams&) {
    // With the hero in the water nothing is reset: the pause mark, the flags and the old profile
    // stay until the voyage is continued.
    if (IsHeroInWater()) return;
    // A voyage that begins with the hero aboard is not paused, whatever an earlier one left behind.
    ForgetPause();
    _inWater = false;
    _time = 0;
    _paused = false;
    UpdateMovementParameters(_traveling->StartPointX(), _traveling->StartPointY(), _traveling->Speed());
}

void ShipTravelingService::OnFinished(const CoreParams&) {
    // The pause ends with the voyage, or its mark would stop every later catch-up.
    ForgetPause();
    _time = 0;
    // From here `Update` still ticks the model, but tells it that the ship is not moving.
    _paused = true;
    _traveling->SetSpeed(0);
}

void ShipTravelingService::OnContinued(const CoreParams&) {
    _inWater = false;
    ForgetPause();
    _paused = false;
    _time = 0;
    ProfileFromHere();
}

void ShipTravelingService::OnPaused(const CoreParams&) {
    // The flag is raised here and lowered by a start or a continuation. While it stands,
    // `UpdateSpeed` brakes from the present speed and ignores the profile.
    if (IsHeroInWater()) _inWater = true;
    SaveDataService::CreateKey("Map", Traveling::PrimaryKey, Traveling::PauseKey);
    _paused = true;
}

void ShipTravelingService::OnConsumed(const CoreParams&) {
    if (_traveling->IsFinished()) return;
    _time = 0;
    // Fuel can run down in the middle of a profile. Measuring again takes up the current full
    // speed and goes on from the ship's present place and speed, without a jump.
    ProfileFromHere();
}

void ShipTravelingService::OnEmpty(const CoreParams&) {
    _time = 0;
    ProfileFromHere();
}

void ShipTravelingService::UpdateMovementParameters(float startPointX, float startPointY, float speed0) {
    _speed0 = speed0;
    _maxSpeed = _traveling->GetFullSpeed();
    const float dx = _traveling->EndPointX() - startPointX;
    const float dy = _traveling->EndPointY() - startPointY;
    _s = std::sqrt(dx * dx + dy * dy);
    // Both lengths come from v² = u² + 2as. With full speed 4, start speed 0, acceleration 2 and
    // deceleration 4, speeding up takes 16 / 4 = 4 units of way and braking 16 / 8 = 2. The two
    // rates are divisors here and in `UpdateSpeed`, so neither may be zero.
    _sAcc = (_maxSpeed * _maxSpeed - speed0 * speed0) / (2 * _acceleration);
    _sDec = _maxSpeed * _maxSpeed / (2 * _deceleration);
}

void ShipTravelingService::UpdateSpeed() {
    if (_traveling->IsFinished()) return;
    const float dt = LTime::DeltaTime();
    _time += dt;
    const float t = _time;
    const float a = _acceleration;
    const float d = _deceleration;
    const float u = _speed0;
    const float vmax = _maxSpeed;
    const float s = _s;
    // This value stands when the clock has passed the end of the profile, so rounding cannot leave
    // the ship lying just short of its goal.
    float speed = CreepSpeed;
    if (_inWater) {
        speed = _traveling->Speed() - d * dt;
    } else if (s >= _sAcc + _sDec) {
        // The way is long enough to reach full speed. With the numbers 4, 0, 2 and 4 and a way of
        // 10, `t1` is 2 s, the remaining 4 units are cruised in 1 s, so `t2` is 3 s, and braking
        // ends at 4 s.
        const float t1 = (vmax - u) / a;
        const float t2 = t1 + (s - _sAcc - _sDec) / vmax;
        if (t >= 0 && t <= t1) speed = u + a * t;
        else if (t > t1 && t <= t2) speed = vmax;
        else if (t > t2 && t <= t2 + vmax / d) speed = vmax - d * (t - t2);
    } else {
        // Too short for full speed: `vp` is the peak at which speeding up and braking together
        // just fill the way. From rest with rates 2 and 4 and a way of 1.5, `vp` is √(24 / 6) = 2,
        // reached after 1 s and braked away in 0.5 s.
        const float vp = std::sqrt((2 * a * d * s + d * u * u) / (a + d));
        const float t1 = (vp - u) / a;
        if (t >= 0 && t <= t1) speed = u + a * t;
        else if (t > t1 && t <= t1 + vp / d) speed = vp - d * (t - t1);
    }
    // Braking in the water subtracts from the last speed without a floor of its own, so it is
    // stopped at zero here.
    _traveling->SetSpeed(speed < 0 ? 0 : speed);
}

void ShipTravelingService::Update() {
    const MapPoint* current = _cmp->Current();
    // Off the ship the voyage is not ticked and `_time` stands still, so the profile goes on from
    // the same moment when the party returns.
    if (!current || current->Description().Type != MapPointType::Ship) {
        _traveling->SetSpeed(0);
        return;
    }
    UpdateSpeed();
    // The speed is set first, so this tick already moves by it. The clock runs on during a pause
    // too, which is why `OnContinued` has to reset it.
    _traveling->Tick(LTime::DeltaTime(), !_paused);
}

void ShipTravelingSoundComponent::OnComponentStart() {
    AudioSource* source = GetSceneObject().GetComponent<AudioSource>();
    _audioSource = source;
    if (!source) return;
    // The source is prepared silent and disabled; `OnUpdate` uses its enabled state to know
    // whether the sound is running.
    source->SetLoop(true);
    source->SetPlayOnEnable(false);
    AudioMixerGroups::SetAmbience(*source);
    source->Stop();
    source->SetEnabled(false);
}

void ShipTravelingSoundComponent::Initialize() {
    _traveling = &GlobalState::Context()->GetChild<Traveling>(BlEntityId::Traveling);
    _maxSpeed = _traveling->Description().BaseSpeed;
}

void ShipTravelingSoundComponent::OnUpdate() {
    AudioSource* source = _audioSource.Get();
    if (!IsReady() || !source) return;
    const float speed = _traveling->Speed();
    // Stopping and starting happen only when the speed crosses the threshold, so `Play` does not
    // restart the loop in each frame. At exactly the threshold the state stays as it is.
    if (source->IsEnabled() && speed < Threshold) {
        source->Stop();
        source->SetEnabled(false);
    } else if (!source->IsEnabled() && speed > Threshold) {
        source->SetEnabled(true);
        source->Play();
    }
    // Loudness is the share of the base speed: 1 of 2 gives 0.5, and anything above the base stays
    // at 1. A base of zero or less gives full volume instead of a division by zero.
    source->SetVolume(std::clamp(_maxSpeed > 0 ? speed / _maxSpeed : 1.f, 0.f, 1.f));
}

} // namespace Saltwake::WorldShip
