/*
 * Cross-fades the look and sound of the world scene from one weather tile to another, as the chart
 * cell, an event or the override selects it. Each tile's settings keep their own fade values from
 * 0 to 1 for clouds, particles and colour grade, while the colours, the water multiplier and the
 * lightning brightness live in the controller, so a new tile carries on from where the old one
 * left them. OnCreate links the settings to the controller and must come before any activation.
 * ActivateTile then marks one tile as active, and unless it is told to show it at once, the change
 * happens over later calls of Tick, which fades the marked tile in and the others out.
 */
#include "World/Game.World/Level/Weather/WeatherControllerComponent.h"

#include "Base/Numbers.h"
#include "Base/UnsavedRandom.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Render/ColorGrade.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Fields.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Model/Game.Models/Traveling/TravelingDescription.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Sequences/SequenceSceneDisabler.h"
#include "Shell/Game/VisualEffects/Materials/MaterialInstanceComponent.h"
#include "Shell/Game/VisualEffects/Water/WaterControllerComponent.h"
#include "Shell/Game/VisualEffects/Water/WaterReflection.h"
#include "World/Game.World/Level/Weather/CurrentRainMap.h"

namespace Saltwake::World {
namespace {

constexpr int RainTile = 100;
constexpr int ClearTile = 0;
constexpr float Flash = 2;
// Multiplied by the fade step, not by seconds: at the default speed of 0.33 a flash loses 3.3 per
// second, so a flash of 2 is gone in about 0.6 seconds.
constexpr float FlashFade = 10;
constexpr float QuietVolume = 0.1f;

// Accepts null and leaves an object alone that is already in the wanted state, so the fades can
// call it on every tick.
void SetActive(SceneObject* object, bool active) {
    if (object && object->IsActive() != active) object->SetActive(active);
}

// Pairs each sprite with the alpha it has at the moment of the call, so it has to run before a
// fade first changes those alphas. Inactive sprites count too, as a tile's clouds may be switched
// off at that time.
CloudRenderers CollectClouds(const SceneObject& root) {
    CloudRenderers clouds;
    for (SpriteRenderer* renderer : root.GetComponentsInChildren<SpriteRenderer>(/*includeInactive=*/true))
        clouds.emplace_back(renderer, renderer->GetColor().a);
    return clouds;
}

} // namespace

// Setting this does not change the weather by itself. GetTileId reads it, and the controller calls
// that on initialization, on a change of cell and on a blocking tile's reset.
int WeatherControllerComponent::OverrideWeatherTile = -1;

// Only the id is required. A tile with no clouds root, particles root or volume skips that part of
// its fades, and one with no clip fades the ambience to silence.
void WeatherTileSettings::Describe(Fields& fields) {
    fields.Required("tileId", TileId);
    fields.Optional("additionalCloudsRoot", AdditionalCloudsRoot);
    fields.Optional("particlesRoot", ParticlesRoot);
    fields.Optional("volume", Volume);
    fields.Optional("cloudsColor", CloudsColor);
    fields.Optional("skyColor", SkyColor);
    fields.Optional("waterColor", WaterColor);
    fields.Optional("waterMult", WaterMult);
    fields.Optional("skyObjectsVisible", SkyObjectsVisible);
    fields.Optional("ambientClip", AmbientClip);
    fields.Optional("flashingTimeFrom", FlashingTimeFrom);
    fields.Optional("flashingTimeTo", FlashingTimeTo);
}

void WeatherTileSettings::Init(WeatherControllerComponent& controller) {
    // A multiplier below 1 is raised to 1, so 0.5 in the data acts as 1.
    WaterMult = std::max(WaterMult, 1.f);
    // Ticking and instant activation use this pointer unchecked, so Init must run before either.
    // The controller holds the settings in its own vector and so outlives them.
    _controller = &controller;
    // Every tile's sky has the same alpha, so that fading between them never shows the sky through.
    SkyColor.a = 254.f / 255.f;
    if (AdditionalCloudsRoot) {
        _additionalCloudParticles.clear();
        for (ParticleEmitter* particles :
             AdditionalCloudsRoot->GetComponentsInChildren<ParticleEmitter>(/*includeInactive=*/true))
            _additionalCloudParticles.emplace_back(particles);
        _cloudRenderers = CollectClouds(*AdditionalCloudsRoot);
    }
    if (ParticlesRoot) {
        ParticleMaterials materials;
        for (MaterialInstanceComponent* driver :
             ParticlesRoot->GetComponentsInChildren<MaterialInstanceComponent>(/*includeInactive=*/true)) {
            // Drivers without a colour have no alpha to fade and are left out.
            if (driver->HasColor()) materials.emplace_back(driver, driver->GetColor().a);
        }
        _particleMaterials = std::move(materials);
    }
}

void WeatherTileSettings::Activate(bool instantly) {
    _isActive = true;
    if (instantly) ActivateInstantly();
}

// Runs for inactive tiles as well, since that is how they fade out. Only the active tile lowers
// the flash and counts down to the next one, so the shared brightness drops once per tick.
void WeatherTileSettings::Tick(float step) {
    if (!_isActive) {
        DoDeactivation(step);
        return;
    }
    WeatherControllerComponent& controller = *_controller;
    // The old flash fades before the countdown below can start a new one, so a new flash keeps its
    // full strength until the next tick.
    if (controller.AdditionGlobalIntensity > 0)
        controller.AdditionGlobalIntensity =
            std::max(controller.AdditionGlobalIntensity - FlashFade * step, 0.f);
    DoActivation(step);
    // Zero means that no flash is due, as during a tile's fade-in. Once the countdown drops below
    // zero, the flash fires and the next wait is drawn.
    if (_flashingTime > 0) {
        _flashingTime -= step;
        if (_flashingTime < 0) {
            controller.AdditionGlobalIntensity = Flash;
            DrawFlashingTime();
        }
    }
}

void WeatherTileSettings::DoActivation(float step) {
    WeatherControllerComponent& controller = *_controller;
    // The colour moves on from whatever the previous tile had reached, so a change in the middle
    // of a fade makes no jump. The base clouds and the tile's additional clouds both take it.
    controller.GlobalCloudsColor =
        WeatherUtils::ColorMoveTowardsNoAlpha(controller.GlobalCloudsColor, CloudsColor, step);
    const bool cloudsChanging = WeatherUtils::Differ(controller.GlobalCloudsColor, CloudsColor);

    if (AdditionalCloudsRoot) {
        SetActive(AdditionalCloudsRoot, true);
        if (_additionalCloudsAlphaInterpolationValue < 1) {
            _additionalCloudsAlphaInterpolationValue += step;
            // The clouds' particles start only when the clouds are fully in. With a step of
            // 0.0055, a value of 0.996 becomes 1.0015, is cut to 1 and switches them on.
            if (_additionalCloudsAlphaInterpolationValue > 1) {
                _additionalCloudsAlphaInterpolationValue = 1;
                SetCloudParticlesActive(true);
            }
            WeatherUtils::SetCloudsAlpha(_cloudRenderers ? &*_cloudRenderers : nullptr,
                                         _additionalCloudsAlphaInterpolationValue);
        }
        if (cloudsChanging)
            WeatherUtils::SetCloudsColor(_cloudRenderers ? &*_cloudRenderers : nullptr,
                                         controller.GlobalCloudsColor);
    }
    if (cloudsChanging)
        WeatherUtils::SetCloudsColor(&controller.BaseCloudRenderers, controller.GlobalCloudsColor);

    if (ParticlesRoot) {
        SetActive(ParticlesRoot, true);
        if (_particlesAlphaInterpolationValue < 1) {
            _particlesAlphaInterpolationValue = std::min(_particlesAlphaInterpolationValue + step, 1.f);
            WeatherUtils::SetParticlesAlpha(_particleMaterials ? &*_particleMaterials : nullptr,
                                            _particlesAlphaInterpolationValue);
        }
    }

    if (WeatherUtils::Differ(controller.GlobalSkyColor, SkyColor)) {
        controller.GlobalSkyColor =
            WeatherUtils::ColorMoveTowardsNoAlpha(controller.GlobalSkyColor, SkyColor, step);
        if (SpriteRenderer* sky = controller.Sky()) sky->SetColor(controller.GlobalSkyColor);
    }
    controller.SkyObjectVisible =
        Math::MoveTowards(controller.SkyObjectVisible, SkyObjectsVisible ? 1.f : 0.f, step);

    // The volume's object is switched on before its weight rises from zero, and once the weight is
    // 1 this block is skipped.
    if (Volume && _volumeValueInterpolateValue < 1) {
        SetActive(&Volume->GetSceneObject(), true);
        _volumeValueInterpolateValue = std::min(_volumeValueInterpolateValue + step, 1.f);
        Volume->SetWeight(_volumeValueInterpolateValue);
    }

    // Counts one full fade-in before the first wait for lightning is drawn, about 3 seconds at the
    // default speed. A tile whose upper flashing time is 0 draws none here.
    if (_flashingFlag < 1) {
        _flashingFlag += step;
        if (_flashingFlag > 1) {
            _flashingFlag = 1;
            if (FlashingTimeTo > 0) DrawFlashingTime();
        }
    }

    if (WeatherUtils::Differ(controller.GlobalWaterColor, WaterColor))
        controller.GlobalWaterColor =
            WeatherUtils::ColorMoveTowardsNoAlpha(controller.GlobalWaterColor, WaterColor, step);
    // Moves by the step in absolute units, so a wide gap outlasts the other fades: from 1 to 3
    // takes about 6 seconds at the default speed, against 3 for a fade from 0 to 1.
    controller.GlobalWaterMult = Math::MoveTowards(controller.GlobalWaterMult, WaterMult, step);
    ApplyWater();
    FadeAmbience(step);
}

// One source serves all tiles, so sounds follow each other instead of overlapping. A foreign clip
// is turned down until it is below QuietVolume, about 2.7 seconds from full volume at the default
// speed, and only then replaced. With no clip for this tile, the source is left stopped and empty.
void WeatherTileSettings::FadeAmbience(float step) {
    AudioSource* source = _controller->AmbientAudioSource;
    if (!source) return;
    if (source->Clip()) {
        if (source->Clip() == AmbientClip) {
            source->SetVolume(Math::Clamp01(source->Volume() + step));
            return;
        }
        source->SetVolume(Math::Clamp01(source->Volume() - step));
        if (source->Volume() >= QuietVolume) return;
        // The old sound has faded: the new one starts as quietly and rises on the next ticks.
        source->Stop();
        source->SetClip(AmbientClip);
        if (AmbientClip) source->Play();
    } else if (AmbientClip) {
        source->SetClip(AmbientClip);
        source->Play();
    }
}

// Pushes the controller's shared water values to the scene, so they must be updated before this
// call. Reflections are held weakly, and those that are gone are skipped.
void WeatherTileSettings::ApplyWater() {
    WaterControllerComponent* water = _controller->Water();
    if (!water) return;
    water->WeatherMult = _controller->GlobalWaterMult;
    for (const Weak<WaterReflection>& reflection : water->WaterReflections()) {
        if (reflection) reflection->Tint = _controller->GlobalWaterColor;
    }
}

void WeatherTileSettings::DoDeactivation(float step) {
    if (AdditionalCloudsRoot) {
        // The particles stop at the start of the fade-out, the reverse of the fade-in, where they
        // come last.
        if (_cloudParticlesActive) SetCloudParticlesActive(false);
        if (_additionalCloudsAlphaInterpolationValue > 0) {
            _additionalCloudsAlphaInterpolationValue -= step;
            CloudRenderers* clouds = _cloudRenderers ? &*_cloudRenderers : nullptr;
            // While fading out, these clouds follow the shared colour that the active tile is
            // moving, so they match the base clouds. Once hidden, they get their own colour back.
            WeatherUtils::SetCloudsColor(clouds, _controller->GlobalCloudsColor);
            if (_additionalCloudsAlphaInterpolationValue < 0) {
                _additionalCloudsAlphaInterpolationValue = 0;
                SetActive(AdditionalCloudsRoot, false);
                WeatherUtils::SetCloudsColor(clouds, CloudsColor);
            }
            // Applied after the cut to zero, so the alpha factor is never negative.
            WeatherUtils::SetCloudsAlpha(clouds, _additionalCloudsAlphaInterpolationValue);
        }
    }
    if (ParticlesRoot && _particlesAlphaInterpolationValue > 0) {
        _particlesAlphaInterpolationValue -= step;
        if (_particlesAlphaInterpolationValue < 0) {
            _particlesAlphaInterpolationValue = 0;
            SetActive(ParticlesRoot, false);
        }
        WeatherUtils::SetParticlesAlpha(_particleMaterials ? &*_particleMaterials : nullptr,
                                        _particlesAlphaInterpolationValue);
    }
    if (Volume && _volumeValueInterpolateValue > 0) {
        _volumeValueInterpolateValue -= step;
        if (_volumeValueInterpolateValue < 0) {
            _volumeValueInterpolateValue = 0;
            SetActive(&Volume->GetSceneObject(), false);
        }
        Volume->SetWeight(_volumeValueInterpolateValue);
    }
    // The next fade-in has to run its full length again before lightning can strike.
    _flashingFlag = 0;
    _flashingTime = 0;
}

// Puts the tile's own fades and the shared values straight at their end, so the next ticks find
// little left to move. Other tiles are not touched and still fade out tick by tick.
void WeatherTileSettings::ActivateInstantly() {
    WeatherControllerComponent& controller = *_controller;
    if (AdditionalCloudsRoot) {
        SetActive(AdditionalCloudsRoot, true);
        _additionalCloudsAlphaInterpolationValue = 1;
        WeatherUtils::SetCloudsColor(_cloudRenderers ? &*_cloudRenderers : nullptr, CloudsColor);
        WeatherUtils::SetCloudsColor(&controller.BaseCloudRenderers, CloudsColor);
        WeatherUtils::SetCloudsAlpha(_cloudRenderers ? &*_cloudRenderers : nullptr, 1);
        controller.GlobalCloudsColor = CloudsColor;
        SetCloudParticlesActive(true);
    }
    if (ParticlesRoot) {
        SetActive(ParticlesRoot, true);
        _particlesAlphaInterpolationValue = 1;
        WeatherUtils::SetParticlesAlpha(_particleMaterials ? &*_particleMaterials : nullptr, 1);
    }
    if (Volume) {
        SetActive(&Volume->GetSceneObject(), true);
        _volumeValueInterpolateValue = 1;
        Volume->SetWeight(1);
    }
    controller.GlobalSkyColor = SkyColor;
    if (SpriteRenderer* sky = controller.Sky()) sky->SetColor(SkyColor);
    controller.SkyObjectVisible = SkyObjectsVisible ? 1.f : 0.f;
    controller.GlobalWaterColor = WaterColor;
    controller.GlobalWaterMult = WaterMult;
    ApplyWater();

    // There is no fade-in to wait for, so the first wait for lightning is drawn at once.
    DrawFlashingTime();
    if (AudioSource* source = controller.AmbientAudioSource) {
        source->SetClip(AmbientClip);
        if (AmbientClip) source->Play();
    }
}

// Remembers the state so that DoDeactivation switches the particles off once and not on every
// tick.
void WeatherTileSettings::SetCloudParticlesActive(bool active) {
    _cloudParticlesActive = active;
    for (const Weak<ParticleEmitter>& particles : _additionalCloudParticles) {
        if (particles) SetActive(&particles->GetSceneObject(), active);
    }
}

// The wait is counted in fade steps, not seconds: at the default speed of 0.33, the default range
// of 6 to 12 lasts about 18 to 36 seconds.
void WeatherTileSettings::DrawFlashingTime() {
    _flashingTime = UnsavedRandom::Range(FlashingTimeFrom, FlashingTimeTo);
}

void WeatherControllerComponent::Describe(Fields& fields) {
    fields.Optional("maxDeltaStep", _maxDeltaStep);
    fields.Optional("cloudsRoot", _cloudsRoot);
    fields.Optional("sky", _sky);
    fields.Optional("water", _water);
    fields.Optional("tileSettings", _tileSettings);
}

void WeatherControllerComponent::OnCreate() {
    // The sound sits on a child object, within the hierarchy that OnSequenceDisable switches off.
    SceneObject& ambient = *SceneObject::Create("WEATHER-AMBIENT", &GetSceneObject());
    // The rain is a place's ambience, like the day's and the night's: an open window hushes it with them.
    AudioSource& source = AudioMixerGroups::SetAmbience(ambient.AddComponent<AudioSource>());
    source.SetLoop(true);
    AmbientAudioSource = &source;

    GEvent::Attach(SequenceSceneDisabler::DisableEvent,
                   {this, &WeatherControllerComponent::OnSequenceDisable});
    GEvent::Attach(SequenceSceneDisabler::EnableEvent, {this, &WeatherControllerComponent::OnSequenceEnable});
    // Links the tiles and records their original alphas before Initialize activates the first one.
    for (WeatherTileSettings& settings : _tileSettings) settings.Init(*this);
    if (_cloudsRoot) BaseCloudRenderers = CollectClouds(*_cloudsRoot);
    GEvent::Attach(SetWeather, {this, &WeatherControllerComponent::OnSetWeather});
    GEvent::Attach(BlockingTileChangeWeather, {this, &WeatherControllerComponent::OnBlockingTileChange});
    GEvent::Attach(BlockingTileResetWeather, {this, &WeatherControllerComponent::OnBlockingTileReset});
}

bool WeatherControllerComponent::InitializationCheck() {
    // GetTileId needs the rain map for cells where the chart names no tile, so Initialize must not
    // run without it.
    _currentRainMap = Locator::Resolve<CurrentRainMap>();
    return _currentRainMap;
}

void WeatherControllerComponent::Initialize() {
    _traveling = &GlobalState::Context()->GetChild<Traveling>(BlEntityId::Traveling);
    _binder = _traveling->Attach(_traveling->Categories().CellChanged, this,
                                 &WeatherControllerComponent::OnCellChanged);
    // The scene opens in its weather, with no fade from the default colours.
    ActivateTile(GetTileId(), /*instantly=*/true);
}

// The event categories are static and outlive this component, so each handler attached in OnCreate
// is detached here. The binder exists only if Initialize has run.
void WeatherControllerComponent::OnComponentDestroy() {
    GEvent::Detach(SequenceSceneDisabler::DisableEvent,
                   {this, &WeatherControllerComponent::OnSequenceDisable});
    GEvent::Detach(SequenceSceneDisabler::EnableEvent, {this, &WeatherControllerComponent::OnSequenceEnable});
    GEvent::Detach(SetWeather, {this, &WeatherControllerComponent::OnSetWeather});
    GEvent::Detach(BlockingTileChangeWeather, {this, &WeatherControllerComponent::OnBlockingTileChange});
    GEvent::Detach(BlockingTileResetWeather, {this, &WeatherControllerComponent::OnBlockingTileReset});
    if (_binder) std::exchange(_binder, std::nullopt)->Detach();
}

int WeatherControllerComponent::GetTileId() const {
    if (OverrideWeatherTile != -1) return OverrideWeatherTile;
    const int x = _traveling->CellX();
    const int y = _traveling->CellY();
    // A chart value of 0 means that the cell has no tile of its own, and the rain map decides: 100
    // in a rainy cell, 0 in a clear one.
    if (const uint8_t tile = _traveling->Description().GetValue(x, y); tile != 0) return tile;
    return _currentRainMap->IsRainyCell(x, y) ? RainTile : ClearTile;
}

// The id is recorded even if no settings carry it; then no tile is active and the looks fade out.
// If several settings share an id, the first one wins.
void WeatherControllerComponent::ActivateTile(int tileId, bool instantly) {
    _prevTileId = tileId;
    for (WeatherTileSettings& settings : _tileSettings) settings.Deactivate();
    for (WeatherTileSettings& settings : _tileSettings) {
        if (settings.TileId != tileId) continue;
        settings.Activate(instantly);
        break;
    }
}

void WeatherControllerComponent::Tick(float dt) {
    if (!IsReady()) return;
    // A fade runs in steps of the tick, so a full one takes 1 / maxDeltaStep seconds.
    const float step = _maxDeltaStep * dt;
    for (WeatherTileSettings& settings : _tileSettings) settings.Tick(step);
}

// Unlike the handlers below, this does not compare the tile with the current one, so sending the
// current tile again with the instant flag completes a fade still under way.
void WeatherControllerComponent::OnSetWeather(Object* argument) {
    if (const auto* args = As<SetWeatherArgs>(argument)) ActivateTile(args->value.first, args->value.second);
}

// The tile lasts until the next reset or change of cell, as both go back to GetTileId. Text that
// is not a number leaves the weather as it is.
void WeatherControllerComponent::OnBlockingTileChange(Object* argument) {
    if (!argument || !IsReady()) return;
    std::optional<int> tileId;
    if (const auto* number = As<Box<int>>(argument)) tileId = number->value;
    else if (const auto* text = As<Box<std::string>>(argument)) tileId = Numbers::TryParseInt(text->value);
    if (tileId) ActivateIfChanged(*tileId);
}

void WeatherControllerComponent::OnBlockingTileReset() {
    if (IsReady()) ActivateIfChanged(GetTileId());
}

// The handlers stay attached while the object is inactive, as they are detached only on
// destruction, so the enabling event can still switch it back on.
void WeatherControllerComponent::OnSequenceDisable() {
    GetSceneObject().SetActive(false);
}

void WeatherControllerComponent::OnSequenceEnable() {
    GetSceneObject().SetActive(true);
}

void WeatherControllerComponent::OnCellChanged(const TravelingHandlerArgs&) {
    ActivateIfChanged(GetTileId());
}

// Sailing between cells with the same tile changes nothing: from 100 to 100 there is no new
// activation, and a fade under way goes on.
void WeatherControllerComponent::ActivateIfChanged(int tileId) {
    if (tileId != _prevTileId) ActivateTile(tileId, /*instantly=*/false);
}

} // namespace Saltwake::World
