#pragma once

#include "Base/Color.h"
#include "Model/BLFrameworkV3/Core/Event.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Components/WaitForInitializationComponent.h"
#include "World/Game.World/Level/Weather/WeatherUtils.h"

#include <optional>
#include <vector>

namespace Saltwake::Engine {
class AudioClip;
class AudioSource;
class ColorGrade;
class ParticleEmitter;
class SpriteRenderer;
} // namespace Saltwake::Engine
namespace Saltwake::Game {
class WaterControllerComponent;
}
namespace Saltwake::Models {
class Traveling;
struct TravelingHandlerArgs;
} // namespace Saltwake::Models

namespace Saltwake::World {

class CurrentRainMap;
class WeatherControllerComponent;

/// How the scene looks under one weather tile of the chart: its clouds, rain or snow, colour grade, colours
/// of sky and sea, lightning and sound. It fades in while it is the controller's tile and out otherwise.
struct WeatherTileSettings {
    int TileId = 0;
    Weak<SceneObject> AdditionalCloudsRoot;
    Weak<SceneObject> ParticlesRoot;
    Weak<ColorGrade> Volume;
    Color CloudsColor = Color::White();
    Color SkyColor = Color::White();
    Color WaterColor = Color::White();
    float WaterMult = 1;
    bool SkyObjectsVisible = true;
    Ref<AudioClip> AmbientClip;
    float FlashingTimeFrom = 6;
    float FlashingTimeTo = 12;

    void Describe(Fields& fields);

    void Init(WeatherControllerComponent& controller);
    void Activate(bool instantly);
    void Deactivate() { _isActive = false; }
    bool IsActive() const { return _isActive; }
    void Tick(float step);

    // How far the particles have faded in, from 0 to 1.
    float ParticlesValue() const { return _particlesAlphaInterpolationValue; }

private:
    void DoActivation(float step);
    void DoDeactivation(float step);
    void ActivateInstantly();
    void SetCloudParticlesActive(bool active);
    void DrawFlashingTime();
    void FadeAmbience(float step);
    void ApplyWater();

    bool _isActive = false;
    bool _cloudParticlesActive = false;
    float _additionalCloudsAlphaInterpolationValue = 0;
    float _particlesAlphaInterpolationValue = 0;
    float _volumeValueInterpolateValue = 0;
    float _flashingFlag = 0;
    float _flashingTime = 0;
    std::vector<Weak<ParticleEmitter>> _additionalCloudParticles;
    std::optional<CloudRenderers> _cloudRenderers;
    std::optional<ParticleMaterials> _particleMaterials;
    WeatherControllerComponent* _controller = nullptr;
};

/// The weather of the world scene, as the ship's cell of the chart has it. It fades from one tile's look to
/// the next, and only as fast as the day-night cycle ticks it.
class WeatherControllerComponent final : public WaitForInitializationComponent {
public:
    /// The argument of `SetWeather`: the tile, and whether to show it at once.
    using SetWeatherArgs = Box<std::pair<int, bool>>;

    /// A boxed number or text of the tile; anything else is ignored.
    static inline const std::string BlockingTileChangeWeather = GEvent::GetUniqueCategory();
    static inline const std::string BlockingTileResetWeather = GEvent::GetUniqueCategory();
    /// With `SetWeatherArgs`.
    static inline const std::string SetWeather = GEvent::GetUniqueCategory();
    /// When not -1, the tile shown whatever the chart says.
    static int OverrideWeatherTile;

    // Shared with the day-night cycle, which reads them, and the tiles, which write them.
    float AdditionGlobalIntensity = 0;
    Color GlobalCloudsColor = Color::White();
    Color GlobalSkyColor = Color::White();
    Color GlobalWaterColor = Color::White();
    float GlobalWaterMult = 1;
    float SkyObjectVisible = 1;

    CloudRenderers BaseCloudRenderers;
    Weak<AudioSource> AmbientAudioSource;

    SpriteRenderer* Sky() const { return _sky; }
    WaterControllerComponent* Water() const { return _water; }
    const std::vector<WeatherTileSettings>& TileSettings() const { return _tileSettings; }
    int CurrentTile() const { return _prevTileId; }

    /// The tile of the ship's cell: the override, else the chart's own tile, else rain or clear sea.
    int GetTileId() const;
    void ActivateTile(int tileId, bool instantly);
    void Tick(float dt);

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    bool InitializationCheck() override;
    void Initialize() override;
    void OnComponentDestroy() override;

    void OnSetWeather(Object* argument);
    void OnBlockingTileChange(Object* argument);
    void OnBlockingTileReset();
    void OnCellChanged(const TravelingHandlerArgs& args);
    void OnSequenceDisable();
    void OnSequenceEnable();
    void ActivateIfChanged(int tileId);

    float _maxDeltaStep = 0.33f;
    Weak<SceneObject> _cloudsRoot;
    Weak<SpriteRenderer> _sky;
    Weak<WaterControllerComponent> _water;
    std::vector<WeatherTileSettings> _tileSettings;

    Ref<CurrentRainMap> _currentRainMap;
    Ref<Traveling> _traveling;
    std::optional<EventBinder> _binder;
    int _prevTileId = -1;
};

} // namespace Saltwake::World
