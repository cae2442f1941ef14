/*
 * Pauses the game behind a comic and brings it back. Disable stops the gameplay loops, holds the
 * music and records each component or object that it switches off; Enable works through those same
 * lists. The static EnableGame and ComicClosed cannot reach the lists, so they deal only with the
 * loops and the music. The hold on the music is shared by all sections, which is why both ask
 * whether a comic is still on.
 */
#include "Shell/Game/Sequences/SequenceSceneDisabler.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoop.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "Shell/Game/Loops/CustomLoops.h"
#include "Shell/Game/Sequences/SequenceMainComponent.h"
#include "Shell/Game/VisualEffects/RenderFeatures/VolumeMaskComponent.h"

namespace Saltwake::Game {
namespace {

void RestoreMusic() {
    // Set while the music is still held, so that the default volume is already in place when the
    // hold ends.
    AudioMixerGroups::SetMusicVolume(AudioMixerGroups::DefaultMusicVolume());
    AudioMixerGroups::HoldMusic(false);
}

bool IsAComicOn() {
    // A comic that still exists but has been closed does not count.
    return std::ranges::any_of(Scenes::FindComponents<SequenceMainComponent>(),
                               [](const SequenceMainComponent* comic) { return !comic->IsClosed(); });
}

void SetGameplayLoopsEnabled(bool enabled) {
    for (const int loop : {CustomLoops::PlayerProjectiles, CustomLoops::NpcProjectiles,
                           CustomLoops::Environment, CustomLoops::PhysicObject, Loops::Update,
                           CustomLoops::Surfaces, Loops::Timer, CustomLoops::Npc, CustomLoops::Player}) {
        EngineLoopManager::GetEngineLoop(loop).SetEnabled(enabled);
    }
}

template <class T>
void EnableAll(std::vector<Weak<T>>& disabled) {
    // The list is emptied before the first component is touched, so a second Enable finds nothing
    // to do. Entries whose component has since gone are passed over.
    for (T* component : std::exchange(disabled, {})) {
        if (component) component->SetEnabled(true);
    }
}

void ActivateAll(std::vector<Weak<SceneObject>>& deactivated) {
    for (SceneObject* object : std::exchange(deactivated, {})) {
        if (object) object->SetActive(true);
    }
}

} // namespace

template <class T>
void SequenceSceneDisabler::DisableComponents(std::vector<Weak<T>>& disabled) const {
    // What was off before stays off afterwards.
    for (T* component : _scene->FindComponents<T>()) {
        // The qualified call asks the base class's own IsEnabled, even if T has one of the same
        // name.
        if (!component->Component::IsEnabled()) continue;
        disabled.emplace_back(component);
        component->SetEnabled(false);
    }
}

template <class T>
void SequenceSceneDisabler::DeactivateObjectsWith(std::vector<Weak<SceneObject>>& deactivated) const {
    for (T* component : _scene->FindComponents<T>()) {
        SceneObject& object = component->GetSceneObject();
        // This also keeps duplicates out: an object with two lights is recorded at the first and
        // already inactive at the second. One with a camera and a light is recorded under _cameras
        // alone, as cameras go first.
        if (!object.IsActive()) continue;
        deactivated.emplace_back(&object);
        object.SetActive(false);
    }
}

void SequenceSceneDisabler::Disable() {
    SetGameplayLoopsEnabled(false);
    AudioMixerGroups::HoldMusic(true);
    GEvent::Call(DisableEvent);
    if (!_sceneName.empty()) _scene = Scenes::Find(_sceneName);
    // Without a scene the loops, the music and the event have still been dealt with; only the
    // lists stay as they were.
    if (!_scene) return;
    DisableComponents(_sun);
    DisableComponents(_audioSource);
    DeactivateObjectsWith<Camera>(_cameras);
    DeactivateObjectsWith<Light>(_lights);
    DisableComponents(_animators);
    DisableComponents(_animations);
}

void SequenceSceneDisabler::EnableGame() {
    SetGameplayLoopsEnabled(true);
    // What the new game sets meanwhile waits for the comic's end.
    if (IsAComicOn()) AudioMixerGroups::SetMusicVolume(AudioMixerGroups::DefaultMusicVolume());
    else RestoreMusic();
}

// Takes effect after a section was dropped under a comic: Disable held the music, EnableGame left
// it held, and the last comic to close releases it here. If Enable has already run, the music is
// no longer held and nothing happens.
void SequenceSceneDisabler::ComicClosed() {
    if (AudioMixerGroups::IsMusicHeld() && !IsAComicOn()) AudioMixerGroups::HoldMusic(false);
}

void SequenceSceneDisabler::Enable() {
    SetGameplayLoopsEnabled(true);
    RestoreMusic();
    GEvent::Call(EnableEvent);
    EnableAll(_sun);
    EnableAll(_audioSource);
    ActivateAll(_cameras);
    ActivateAll(_lights);
    EnableAll(_animators);
    EnableAll(_animations);
}

} // namespace Saltwake::Game
