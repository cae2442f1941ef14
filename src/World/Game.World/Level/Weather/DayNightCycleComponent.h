#pragma once

#include "Base/Color.h"
#include "Base/Math.h"
#include "Engine/Animation/ColorGradient.h"
#include "Engine/Animation/Curve.h"
#include "Shell/Game/Components/LoopingComponent.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class AudioClip;
class AudioSource;
class Light;
class Sprite;
class SpriteRenderer;
} // namespace Saltwake::Engine
namespace Saltwake::Game {
class VolumeMaskComponent;
class WaterControllerComponent;
} // namespace Saltwake::Game

namespace Saltwake::World {

class WeatherControllerComponent;

/// The time of day under an open sky. It runs on from scene to scene and from one run of the game to the
/// next, lights the scene, colours sky and sea, carries the sun or the moon over the sky, shows the stars at
/// night, and ticks the weather.
class DayNightCycleComponent final : public LoopingComponent {
public:
    static constexpr std::string_view GlobalTimeKey = "GlobalTime";
    /// Set once by a tutorial step, and used instead of the stored time on the next start.
    static constexpr std::string_view OverrideGlobalTimeKey = "OGlobalTime";

    /// Dims or restores all light, as when the hero goes indoors.
    float GlobalIntensityFactor = 1;

    float Time() const { return _time; }
    void SetTime(float time) { _time = time; }
    bool IsDay() const { return _isDay; }

    void ChangeAdditionalIntensity(float to, float changeTime);

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    bool InitializationCheck() override;
    void Initialize() override;
    void OnComponentDestroy() override;

    void UpdateCycle();
    void UpdatePosition();
    void UpdateAmbience(float dt);
    void FadeAmbience(AudioSource& source, float target, float dt);

    Weak<Light> _globalLight;
    Weak<VolumeMaskComponent> _sun;
    Weak<WaterControllerComponent> _waterController;
    Weak<SpriteRenderer> _sky;
    Color _starColor = Color::FromBytes(255, 244, 153);
    float _starsUpperCurveValue = 0.6f;
    float _starsLowerCurveValue = 0.3f;

    ColorGradient _dayGradient;
    Curve _dayIntensity;
    Curve _sunRadialBlurStrength;
    Ref<Sprite> _sunImage;
    Color _sunColor = Color::White();
    float _sunPow = 1;
    ColorGradient _nightGradient;
    Curve _nightIntensity;
    Curve _moonRadialBlurStrength;
    Ref<Sprite> _moonImage;
    Color _moonColor = Color::White();
    float _moonPow = 3;

    float _cycleSizeX = 1;
    float _cycleSizeY = 1;
    float _duration = 360;
    float _dayNormalizedDuration = 0.75f;
    float _time = 0;
    float _timeScale = 1;
    float _parallaxAffectionX = 1;
    float _parallaxAffectionY = 0;
    Curve _dayNightAmbientIntensity;
    Ref<AudioClip> _dayAmbient;
    Ref<AudioClip> _nightAmbient;

    float _toAdditionalIntensity = 1;
    float _prevIntensity = 1;
    float _additionalIntensityTime = 0;
    bool _changeAdditionalIntensity = false;
    float _additionalEta = 0;
    Vector2 _initialPosition;
    bool _isDay = false;
    Weak<SceneObject> _cam;
    Weak<SpriteRenderer> _sunSpriteRenderer;
    Weak<WeatherControllerComponent> _weatherControllerComponent;
    Weak<AudioSource> _dayAmbientAudioSource;
    Weak<AudioSource> _nightAmbientAudioSource;
};

} // namespace Saltwake::World
