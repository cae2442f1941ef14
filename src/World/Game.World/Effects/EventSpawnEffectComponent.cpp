/*
 * Plays configured particles, sounds and camera shakes when a character sends a message whose hash
 * matches a container's create or destroy event. Initialize indexes the containers by hash and
 * subscribes; OnMessageSend then picks the containers and passes each one the optional parameters
 * sent with the message. CreateEffect plays the sound and shake before it deals with the particle
 * object, which is either restarted or instantiated from the prefab. Direction changes reach the
 * kept instances through a second subscription.
 */
#include "World/Game.World/Effects/EventSpawnEffectComponent.h"

#include "Base/Log.h"
#include "Base/UnsavedRandom.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Time.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Shell/Game/Audio/AudioSourcePool.h"
#include "Shell/Game/Components/Cameras/CameraShake.h"
#include "Shell/Game/VisualEffects/ControlParticleSystemComponent.h"
#include "Shell/Game/VisualEffects/LightHelpers.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/VisualEffects/EventSpawnEffectParams.h"

namespace Saltwake::World {

void EventSpawnEffectComponent::EffectContainer::Describe(Fields& fields) {
    fields.Required("createEvent", createEvent);
    fields.Optional("destroyEvent", destroyEvent);
    fields.Optional("prefab", prefab);
    fields.Optional("isBack", isBack);
    fields.Optional("originalLayer", originalLayer);
    fields.Optional("shakeTime", shakeTime);
    fields.Optional("shakeFrequency", shakeFrequency);
    fields.Optional("shakeIntensity", shakeIntensity);
    fields.Optional("interruptCreatePlaying", interruptCreatePlaying);
    fields.Optional("createEventClips", createEventClips);
    fields.Optional("usePool", usePool);
    fields.Optional("use3d", use3d);
    fields.Optional("cooldown", cooldown);
}

void EventSpawnEffectComponent::Describe(Fields& fields) {
    fields.Optional("effects", effects);
}

// Call this once per component, since a second call would append every index again. The maps store
// positions in effects, so that vector must not be reordered or shortened afterwards.
void EventSpawnEffectComponent::Initialize(CharacterView& character) {
    _characterView = &character;
    Attach();
    for (int i = 0; i < static_cast<int>(effects.size()); ++i) {
        const EffectContainer& container = effects[i];
        _createEvents[CharacterView::MessageHash(container.createEvent)].push_back(i);
        if (container.destroyEvent.empty()) continue;
        if (!_destroyEvents) _destroyEvents.emplace();
        (*_destroyEvents)[CharacterView::MessageHash(container.destroyEvent)].push_back(i);
    }
}

void EventSpawnEffectComponent::Attach() {
    // Reached from both Initialize and OnEnable. An OnEnable that comes before Initialize finds no
    // character and does nothing, and _attached prevents a double subscription. If the view was
    // missing at first, a later enable tries again.
    if (!_characterView || _attached || !_characterView->View()) return;
    _characterView->Message.Add({this, &EventSpawnEffectComponent::OnMessageSend});
    _characterView->View()->DirectionUpdated.Add({this, &EventSpawnEffectComponent::OnUpdateDirection});
    _attached = true;
}

void EventSpawnEffectComponent::Detach() {
    if (!_characterView || !_attached) return;
    _characterView->Message.Remove({this, &EventSpawnEffectComponent::OnMessageSend});
    // The view may already be gone while the character remains; then only the message subscription
    // is left to remove.
    if (_characterView->View())
        _characterView->View()->DirectionUpdated.Remove(
            {this, &EventSpawnEffectComponent::OnUpdateDirection});
    _attached = false;
}

void EventSpawnEffectComponent::OnMessageSend(CharacterView&, std::string_view, int hash, Object* argument) {
    if (!_characterView) return;
    // An absent argument or one of another type gives null, and the effects then play with their
    // own position and colours.
    auto* params = dynamic_cast<EventSpawnEffectParams*>(argument);
    if (const std::vector<int>* created = _createEvents.Find(hash)) {
        // Loops over a copy, so the iteration stays valid even if an effect leads to a change in
        // the map. Creation runs before destruction, so a container that names the same message
        // for both is started and then stopped.
        for (const int i : std::vector<int>(*created))
            effects[i].CreateEffect(GetSceneObject(), *_characterView, params);
    }
    if (!_destroyEvents) return;
    if (const std::vector<int>* destroyed = _destroyEvents->Find(hash)) {
        for (const int i : std::vector<int>(*destroyed)) effects[i].DestroyEffect(*_characterView);
    }
}

void EventSpawnEffectComponent::OnUpdateDirection(HorizontalDirection direction) {
    // A dead character's effects keep the direction they last had.
    if (!_characterView || !_characterView->Alive()) return;
    for (EffectContainer& container : effects) container.SetInstanceDirection(direction);
}

void EventSpawnEffectComponent::EffectContainer::ApplyParams(SceneObject& instance,
                                                             EventSpawnEffectParams* effectParam) const {
    if (!effectParam) return;
    auto& particles = instance.GetOrAddComponent<ControlParticleSystemComponent>();
    if (effectParam->UsePosition)
        particles.SetGlobalPosition(effectParam->Point, instance.Parent(), effectParam->UseYOnly);
    if (effectParam->UseGlobalLightColor) {
        // Without a global light the particles keep their own colours.
        if (const Light* light = GlobalLightMarkerComponent::GlobalLight())
            SetColor(instance, light->GetColor());
    }
}

void EventSpawnEffectComponent::EffectContainer::CreateEffect(SceneObject& parent,
                                                              CharacterView& characterView,
                                                              EventSpawnEffectParams* effectParam) {
    const bool kept = !destroyEvent.empty();
    // Only the sound is subject to the cooldown; the shake and the particles answer every create
    // message. Both sound and shake are handled before the view test, so a missing view does not
    // hold back the shake.
    PlaySfx(characterView, interruptCreatePlaying, effectParam, kept);
    if (kept && !_initialOrdering) _initialOrdering.emplace();
    if (shakeTime > 0) CameraShake::Start(shakeIntensity, shakeFrequency, shakeTime);
    if (!characterView.View()) return;
    const HorizontalDirection facing = characterView.View()->GetDirection();

    // A kept instance is reused: its order, direction and parameters are brought up to date before
    // the particles start again, since the character may have turned or changed layer meanwhile.
    if (_effectInstance) {
        SetOrder(*_effectInstance, characterView);
        SetDirection(*_effectInstance, facing);
        auto& particles = _effectInstance->GetOrAddComponent<ControlParticleSystemComponent>();
        ApplyParams(*_effectInstance, effectParam);
        particles.StartParticleSystem();
        return;
    }
    if (!prefab) return;

    // The recorded ordering belongs to an instance's own renderers, so it is emptied before a new
    // instance is made.
    if (_initialOrdering) _initialOrdering->Clear();
    const Ref<SceneObject> instance = prefab->Instantiate(&parent);
    auto& particles = instance->GetOrAddComponent<ControlParticleSystemComponent>();
    ApplyParams(*instance, effectParam);
    SetOrder(*instance, characterView);
    SetDirection(*instance, facing);
    particles.StartParticleSystem();
    // A kept instance is held for the destroy message and later restarts. Any other is not
    // referenced after this call, so it has to remove itself.
    if (kept) _effectInstance = instance;
    else particles.SetAutoDestroy(3);
}

void EventSpawnEffectComponent::EffectContainer::DestroyEffect(CharacterView& characterView) {
    if (destroyEvent.empty()) return;
    StopLoopSfx(characterView);
    // Stops the particles but keeps the instance, which the next create message restarts.
    if (_effectInstance && _effectInstance->IsActive())
        _effectInstance->GetOrAddComponent<ControlParticleSystemComponent>().StopParticleSystem();
}

void EventSpawnEffectComponent::EffectContainer::PlaySfx(CharacterView& characterView, bool interrupt,
                                                         EventSpawnEffectParams* effectParam, bool loop) {
    const double now = Time::PreciseNow();
    // With a cooldown of 0.2, a sound at 10.0 blocks a call at 10.1 and allows one at 10.25. A
    // blocked call leaves the timestamp alone, so frequent messages cannot postpone the next sound
    // for ever.
    if (now - _lastPlayedTs < cooldown) return;
    _lastPlayedTs = now;
    if (createEventClips.empty()) return;

    Ref<AudioClip> clip = createEventClips.front();
    // Avoids playing the same clip twice running: from A, B and C with B last, the choice is
    // between A and C. If every entry is the same clip, nothing is left and the whole list is used
    // again.
    if (createEventClips.size() > 1) {
        std::vector<Ref<AudioClip>> others;
        for (const Ref<AudioClip>& candidate : createEventClips)
            if (candidate != _last) others.push_back(candidate);
        if (others.empty()) others = createEventClips;
        clip = others[UnsavedRandom::Range(0, static_cast<int>(others.size()))];
        _last = clip;
    }
    if (!clip) {
        Log::Warning("clip = null CE: {} DE:{}", createEvent, destroyEvent);
        return;
    }

    // Stays at full volume unless use3d is set and a position is known: the message's point for a
    // hero, the target position for an enemy.
    float volume = 1;
    CharacterViewMappingBase* mapping = characterView.View().Get();
    const Factions faction = characterView.Model().GetFaction();
    if (use3d && faction == Factions::Hero && effectParam)
        volume = AudioSourcePool::CalcSfxVolumeWithCamera({effectParam->Point.x, effectParam->Point.y});
    else if (use3d && faction == Factions::Enemy && mapping) {
        const Vector3 point = mapping->GetTargetPosition();
        volume = AudioSourcePool::CalcSfxVolumeWithCamera({point.x, point.y});
    }

    // The pool takes precedence over loop, so a kept container with usePool does not touch the
    // view's loop source.
    if (usePool) {
        AudioSourcePool::Instance().Play(clip, volume);
        return;
    }
    if (!mapping) return;
    if (loop) {
        if (AudioSource* source = mapping->LoopAudioSource) {
            source->SetVolume(volume);
            source->SetClip(clip);
            source->Play();
        }
        return;
    }
    AudioSource* source = mapping->OneShotAudioSource;
    // Without interrupt, a sound still playing on the source is left to finish and the new one is
    // skipped, although its cooldown has already begun.
    if (source && (interrupt || !source->IsPlaying())) {
        source->SetVolume(volume);
        source->SetClip(clip);
        source->Play();
    }
}

void EventSpawnEffectComponent::EffectContainer::StopLoopSfx(CharacterView& characterView) {
    if (createEventClips.empty() || !characterView.View()) return;
    if (AudioSource* source = characterView.View()->LoopAudioSource) {
        source->Stop();
        source->SetClip(nullptr);
    }
}

void EventSpawnEffectComponent::EffectContainer::SetOrder(SceneObject& effectInstance,
                                                          CharacterView& characterView) {
    // Dereferences the view untested; CreateEffect has returned by then if there is none.
    CharacterViewMappingBase& mapping = *characterView.View();
    SortingOrderUtil::SetOrder(effectInstance, mapping.GetSortingLayer(), mapping.GetNextSortingOrder(),
                               isBack, !originalLayer, _initialOrdering ? &*_initialOrdering : nullptr);
}

// Walks the whole tree with an explicit stack. The x scale is overwritten rather than multiplied,
// so repeated calls with one direction change nothing further: facing left, a scale of (2, 3, 1)
// becomes (-1, 3, 1) and stays so.
void EventSpawnEffectComponent::EffectContainer::SetDirection(SceneObject& effectInstance,
                                                              HorizontalDirection direction) {
    const float x = direction == HorizontalDirection::Right ? 1.f : -1.f;
    std::vector<SceneObject*> stack{&effectInstance};
    while (!stack.empty()) {
        SceneObject* node = stack.back();
        stack.pop_back();
        const Vector3 scale = node->LocalScale();
        node->SetLocalScale({x, scale.y, scale.z});
        for (const Ref<SceneObject>& child : node->Children()) stack.push_back(child.Get());
    }
}

void EventSpawnEffectComponent::EffectContainer::SetColor(SceneObject& go, Color colour) {
    for (ParticleEmitter* particles : go.GetComponentsInChildren<ParticleEmitter>(true)) {
        Color& start = particles->Settings().StartColor;
        // Takes the light's red, green and blue but keeps the emitter's own alpha, so its
        // transparency survives.
        start = {colour.r, colour.g, colour.b, start.a};
    }
}

void EventSpawnEffectComponent::EffectContainer::SetInstanceDirection(HorizontalDirection direction) {
    if (_effectInstance) SetDirection(*_effectInstance, direction);
}

} // namespace Saltwake::World
