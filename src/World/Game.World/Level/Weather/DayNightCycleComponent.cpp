/*
 * Drives the cycle of day and night: one clock determines the light colour, stars, water tint,
 * position of the sun or moon and ambient sound. The time is loaded from the preferences on
 * creation and saved on destruction, so it carries over between scenes. Once a main camera exists,
 * `UpdateCycle` advances the clock and the weather, while `UpdatePosition` shifts the centre of
 * the arc with the camera. `ChangeAdditionalIntensity` only records a fade, which `UpdateCycle`
 * then carries out.
 */
#include "World/Game.World/Level/Weather/DayNightCycleComponent.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Scene.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"
#include "Shell/Game/Loops/CustomLoops.h"
#include "Shell/Game/VisualEffects/RenderFeatures/VolumeMaskComponent.h"
#include "Shell/Game/VisualEffects/Water/WaterControllerComponent.h"
#include "World/Game.World/Level/Weather/WeatherControllerComponent.h"

#include <cmath>
#include <numbers>

namespace Saltwake::World {
namespace {

constexpr std::string_view GlobalLightProperty = "_GlobalLight";
constexpr std::string_view StarsColorProperty = "_StarsColor";
constexpr std::string_view PowProperty = "_Pow";
// Ambience with a target volume below this is switched off altogether.
constexpr float SilentVolume = 0.1f;
// Volume change per second.
constexpr float AmbienceRate = 0.5f;

AudioSource& CreateAmbience(SceneObject& parent, std::string name, const Ref<AudioClip>& clip) {
    SceneObject& object = *SceneObject::Create(std::move(name), &parent);
    AudioSource& source = AudioMixerGroups::SetAmbience(object.AddComponent<AudioSource>());
    source.SetLoop(true);
    source.SetClip(clip);
    source.SetVolume(0);
    // The source starts silent and disabled; `FadeAmbience` enables it once it should be heard.
    source.SetEnabled(false);
    return source;
}

} // namespace

void DayNightCycleComponent::Describe(Fields& fields) {
    fields.Optional("globalLight", _globalLight);
    fields.Optional("sun", _sun);
    fields.Optional("waterController", _waterController);
    fields.Optional("sky", _sky);
    fields.Optional("starColor", _starColor);
    fields.Optional("starsUpperCurveValue", _starsUpperCurveValue);
    fields.Optional("starsLowerCurveValue", _starsLowerCurveValue);
    fields.Optional("dayGradient", _dayGradient);
    fields.Optional("dayIntensity", _dayIntensity);
    fields.Optional("sunRadialBlurStrength", _sunRadialBlurStrength);
    fields.Optional("sunImage", _sunImage);
    fields.Optional("sunColor", _sunColor);
    fields.Optional("sunPow", _sunPow);
    fields.Optional("nightGradient", _nightGradient);
    fields.Optional("nightIntensity", _nightIntensity);
    fields.Optional("moonRadialBlurStrength", _moonRadialBlurStrength);
    fields.Optional("moonImage", _moonImage);
    fields.Optional("moonColor", _moonColor);
    fields.Optional("moonPow", _moonPow);
    fields.Optional("cycleSizeX", _cycleSizeX);
    fields.Optional("cycleSizeY", _cycleSizeY);
    fields.Optional("duration", _duration);
    fields.Optional("dayNormalizedDuration", _dayNormalizedDuration);
    fields.Optional("time", _time);
    fields.Optional("timeScale", _timeScale);
    fields.Optional("parallaxAffectionX", _parallaxAffectionX);
    fields.Optional("parallaxAffectionY", _parallaxAffectionY);
    fields.Optional("dayNightAmbientIntensity", _dayNightAmbientIntensity);
    fields.Optional("dayAmbient", _dayAmbient);
    fields.Optional("nightAmbient", _nightAmbient);
}

void DayNightCycleComponent::OnCreate() {
    if (Preferences::HasKey(OverrideGlobalTimeKey)) {
        _time = Preferences::GetFloat(OverrideGlobalTimeKey);
        // The override is used once: deleting it lets the next scene continue from the saved time.
        Preferences::DeleteKey(OverrideGlobalTimeKey);
    } else {
        _time = Preferences::GetFloat(GlobalTimeKey, 0);
    }
    _weatherControllerComponent = Scenes::FindComponent<WeatherControllerComponent>();
    if (_sun) _sunSpriteRenderer = _sun->GetSceneObject().GetComponent<SpriteRenderer>();
}

bool DayNightCycleComponent::InitializationCheck() {
    const Camera* camera = CameraHelper::Find(CameraHelper::Main);
    if (camera) _cam = &camera->GetSceneObject();
    // Initialisation waits until the main camera is found, since the parallax needs its object.
    return camera;
}

void DayNightCycleComponent::Initialize() {
    _dayAmbientAudioSource = &CreateAmbience(GetSceneObject(), "AmbientDay", _dayAmbient);
    _nightAmbientAudioSource = &CreateAmbience(GetSceneObject(), "AmbientNight", _nightAmbient);
    // Taken before `UpdatePosition` first moves the object, as it is the fixed base for the
    // parallax.
    _initialPosition = Vector2(GetSceneObject().Position());
    LoopOn(CustomLoops::Environment, {this, &DayNightCycleComponent::UpdateCycle});
    LoopOn(CustomLoops::Parallax, {this, &DayNightCycleComponent::UpdatePosition});
    GlobalIntensityFactor = 1;
}

void DayNightCycleComponent::OnComponentDestroy() {
    Preferences::SetFloat(GlobalTimeKey, _time);
    LoopingComponent::OnComponentDestroy();
}

void DayNightCycleComponent::ChangeAdditionalIntensity(float to, float changeTime) {
    // Starting from the current factor lets a new change interrupt a running one without a jump in
    // brightness.
    _prevIntensity = GlobalIntensityFactor;
    _toAdditionalIntensity = to;
    _additionalIntensityTime = changeTime;
    _additionalEta = 0;
    _changeAdditionalIntensity = true;
}

void DayNightCycleComponent::UpdateCycle() {
    VolumeMaskComponent* sun = _sun;
    // Without an enabled sun everything here stands still, including the clock, the weather and
    // the ambience.
    if (!sun || !sun->IsEnabled()) return;
    const float dt = LTime::DeltaTime();

    if (_changeAdditionalIntensity) {
        _additionalEta += dt;
        // A change time of 0 or less finishes at once. Going from 1 to 0.5 over 2 seconds, the
        // factor is 0.75 after one second.
        const float ratio =
            _additionalIntensityTime > 0 ? Math::Clamp01(_additionalEta / _additionalIntensityTime) : 1.f;
        GlobalIntensityFactor = _prevIntensity + (_toAdditionalIntensity - _prevIntensity) * ratio;
        if (ratio >= 1) {
            GlobalIntensityFactor = _toAdditionalIntensity;
            _changeAdditionalIntensity = false;
        }
    }

    _time += dt * _timeScale;
    // With a duration of 100 and a day share of 0.6, the day lasts until 60: time 45 is day at
    // progress 0.75, and time 80 is night at progress 0.5.
    const float dayLength = _duration * _dayNormalizedDuration;
    const bool day = _time / _duration <= _dayNormalizedDuration;
    const float dayProgress = Math::Clamp01(_time / dayLength);
    const float nightProgress = Math::Clamp01((_time - dayLength) / (_duration - dayLength));

    // A scene that starts at night keeps the sprite that it was made with until the next change of phase.
    if (day != _isDay) {
        if (_sunSpriteRenderer) _sunSpriteRenderer->SetSprite(day ? _sunImage : _moonImage);
        sun->LightColor = day ? _sunColor : _moonColor;
        _isDay = day;
    }
    const float t = day ? dayProgress : nightProgress;
    const Color color = (day ? _dayGradient : _nightGradient).Evaluate(t);
    const float intensity = (day ? _dayIntensity : _nightIntensity).Evaluate(t);
    sun->RadialBlurStrength = (day ? _sunRadialBlurStrength : _moonRadialBlurStrength).Evaluate(t);
    if (sun->HasTextures()) sun->GetMaterial().SetFloat(PowProperty, day ? _sunPow : _moonPow);

    WeatherControllerComponent* weather = _weatherControllerComponent;
    float stars = 0;
    // Stars come out as the light falls from the upper to the lower value. With limits of 0.6 and
    // 0.2, an intensity of 0.3 gives 0.75, and anything under 0.2 gives 1.
    if (_starsUpperCurveValue > intensity) {
        stars = Math::Clamp01(1 - (intensity - _starsLowerCurveValue) /
                                      (_starsUpperCurveValue - _starsLowerCurveValue));
    }
    if (SpriteRenderer* sky = _sky) {
        if (weather) stars *= weather->SkyObjectVisible;
        stars = Math::Clamp01(stars);
        const Color black = Color::Black();
        sky->OwnMaterial().SetColor(StarsColorProperty, black + (_starColor - black) * stars);
    }
    if (Light* light = _globalLight) {
        light->SetColor(color);
        // The weather's share is added before the multiplication, so `GlobalIntensityFactor` dims
        // both alike.
        light->SetIntensity((intensity + (weather ? weather->AdditionGlobalIntensity : 0.f)) *
                            GlobalIntensityFactor);
    }
    if (SpriteRenderer* sky = _sky) sky->OwnMaterial().SetColor(GlobalLightProperty, color);
    if (WaterControllerComponent* water = _waterController) water->SetColor(color);

    // The sun rises on the left, stands highest half way through, and sets on the right.
    const float angle = std::numbers::pi_v<float> - t * std::numbers::pi_v<float>;
    // The centre is read anew each time because `UpdatePosition` keeps moving this object.
    const Vector3 center = GetSceneObject().Position();
    sun->GetSceneObject().SetPosition(
        {std::cos(angle) * _cycleSizeX + center.x, std::sin(angle) * _cycleSizeY + center.y, 0});

    if (weather) {
        if (_sunSpriteRenderer)
            _sunSpriteRenderer->SetColor(_sunSpriteRenderer->GetColor().WithAlpha(weather->SkyObjectVisible));
        // The weather is ticked after its values were used, so the sky shows them as the previous
        // tick left them. It has no clock of its own here and receives unscaled time, not
        // `_timeScale`.
        weather->Tick(dt);
    }
    UpdateAmbience(dt);
    // Wrapping comes last, so an update that overshoots the end still shows the end of the night.
    // With a duration of 100, a time of 100.4 becomes 0.4 and the next update is day.
    _time = std::fmod(_time, _duration);
}

void DayNightCycleComponent::UpdateAmbience(float dt) {
    // Without a curve both sources stay as they were created, disabled and silent.
    if (_dayNightAmbientIntensity.IsEmpty()) return;
    // The two weights add up to 1: a value of 0.7 sets day to 0.7 and night to 0.3, while 0.95
    // puts the night below the silent limit.
    const float weight = Math::Clamp01(_dayNightAmbientIntensity.Evaluate(_time / _duration));
    if (_dayAmbientAudioSource) FadeAmbience(*_dayAmbientAudioSource, weight, dt);
    if (_nightAmbientAudioSource) FadeAmbience(*_nightAmbientAudioSource, 1 - weight, dt);
}

void DayNightCycleComponent::FadeAmbience(AudioSource& source, float target, float dt) {
    if (target < SilentVolume) {
        source.SetEnabled(false);
        // The volume is zeroed so that the source fades in from silence when it is next enabled.
        source.SetVolume(0);
        return;
    }
    if (!source.IsEnabled()) {
        source.SetEnabled(true);
        source.Play();
    }
    // At this rate a rise from 0 to 0.8 takes 1.6 seconds.
    source.SetVolume(Math::MoveTowards(source.Volume(), target, AmbienceRate * dt));
}

void DayNightCycleComponent::UpdatePosition() {
    if (!_cam) return;
    const Vector3 camera = _cam->Position();
    // The position is computed from the initial one each time, so no error builds up.
    // Horizontally, an affection of 0 keeps the object level with the camera and 1 leaves it in
    // place; vertically, it moves against the camera by the given share.
    GetSceneObject().SetPosition({_initialPosition.x + camera.x * (1 - _parallaxAffectionX),
                                  _initialPosition.y - camera.y * _parallaxAffectionY, 0});
}

} // namespace Saltwake::World
