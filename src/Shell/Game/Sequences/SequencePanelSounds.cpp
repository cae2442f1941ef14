/*
 * Gives each request from a comic panel one random clip on a small fixed pool of audio sources.
 * OnPlaySound claims a source by writing the panel into its Owner; Tick then drives the volume
 * from that panel's progress and clears the Owner once the source is silent. Tick has to keep
 * running: without it a source would stay taken for as long as its panel lives.
 */
#include "Shell/Game/Sequences/SequencePanelSounds.h"

#include "Base/Log.h"
#include "Base/UnsavedRandom.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "Shell/Game/Sequences/SequenceImageComponent.h"
#include "Shell/Game/Sequences/SequenceMainComponent.h"

namespace Saltwake::Game {
namespace {

constexpr float MinInterval = 0.3f;
constexpr float MaxPan = 0.5f;

} // namespace

SequencePanelSounds::SequencePanelSounds(SceneObject& parent) {
    for (int index = 0; PooledSource & pooled : _pool) {
        auto& source = SceneObject::Create("AudioSource" + std::to_string(index++), &parent)
                           ->AddComponent<AudioSource>();
        source.SetPlayOnEnable(false);
        if (SequenceMainComponent::InGame()) AudioMixerGroups::SetSFX(source);
        pooled.Source = &source;
    }
}

void SequencePanelSounds::OnPlaySound(SequenceImageComponent& panel) {
    const std::vector<Ref<AudioClip>>& clips = panel.PlayOnShow();
    const auto last = _lastTimePlayed.find(&panel);
    if (clips.empty() || (last != _lastTimePlayed.end() && Time::Now() - last->second < MinInterval)) return;
    // Noted before a source is sought, so a panel that finds the pool full also waits out
    // MinInterval before its next try.
    _lastTimePlayed[&panel] = Time::Now();

    const Ref<AudioClip>& clip = clips[UnsavedRandom::Range(0, static_cast<int>(clips.size()))];
    AudioSource* source = TakeSource(panel);
    if (!source) return;
    source->SetPan(UnsavedRandom::Range(-MaxPan, MaxPan));
    // With an empty clip the source is already taken but plays nothing, so the next Tick hands it
    // back.
    if (clip) source->PlayOneShot(clip);
    else Log::Warning("{}: No clip selected", panel.GetSceneObject().Name());
}

AudioSource* SequencePanelSounds::TakeSource(SequenceImageComponent& owner) {
    const auto free = std::ranges::find_if(_pool, [](const PooledSource& pooled) { return !pooled.Owner; });
    if (free == _pool.end()) return nullptr;
    free->Owner = &owner;
    return free->Source;
}

void SequencePanelSounds::Tick() {
    for (PooledSource& pooled : _pool) {
        if (!pooled.Owner) continue;
        // Full volume comes at half the progress: 0.25 gives 0.5, and 0.5 gives 1.
        pooled.Source->SetVolume(pooled.Owner->Progress01() * 2);
        if (!pooled.Source->IsPlaying()) ReturnSource(pooled);
    }
}

} // namespace Saltwake::Game
