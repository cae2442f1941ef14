/*
 * Switches a level sound on and off by the hero's distance. Initialize finds the source and starts
 * a repeating timer, whose ticks compare that distance with `_distance`. The source sits on this
 * component's own object, so silence deactivates that object; the check hangs on a timer of Loops,
 * not on a per-frame method of the component.
 */
#include "World/Game.World/Level/AmbientSoundComponent.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Fields.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {

void AmbientSoundComponent::Describe(Fields& fields) {
    fields.Optional("distance", _distance);
}

bool AmbientSoundComponent::InitializationCheck() {
    _worldLevelData = WorldLevelData::ResolveReady();
    return _worldLevelData;
}

void AmbientSoundComponent::Initialize() {
    _audioSource = GetSceneObject().GetComponent<AudioSource>();
    _timer =
        TimerUtil::Create(Loops::Timer, CheckPeriod, {this, &AmbientSoundComponent::Check}, /*once=*/false,
                          /*callInCurrentFrame=*/false);
}

void AmbientSoundComponent::OnComponentDestroy() {
    if (_timer) std::exchange(_timer, nullptr)->Drop();
}

void AmbientSoundComponent::Check() {
    if (_worldLevelData->IsDestroying || !_worldLevelData->HeroParty ||
        !_worldLevelData->HeroParty->IsReady())
        return;
    const CharacterView* hero = _worldLevelData->Hero();
    if (!_audioSource || !hero || !hero->View()) return;
    // Depth is left out. A hero 18 across and 24 up from the sound is 30 away, and as the test
    // below is strict, the default `_distance` of 30 leaves it silent there.
    const float distance =
        glm::distance(Vector2(hero->View()->Position()), Vector2(GetSceneObject().Position()));
    SceneObject& sound = _audioSource->GetSceneObject();
    const bool audible = distance < _distance;
    if (sound.IsActive() != audible) sound.SetActive(audible);
}

} // namespace Saltwake::World
