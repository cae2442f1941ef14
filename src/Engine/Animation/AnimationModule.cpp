/*
 * Keeps a list of the enabled animated components and advances them by the frame time on each
 * animation pass. Components put themselves on the list and take themselves off as they are
 * enabled and disabled. The constructor makes the component types and the two kinds of animation
 * asset known to the engine.
 */
#include "Engine/Animation/AnimationModule.h"

#include "Base/Lists.h"
#include "Base/Log.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/SplineFollower.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Time.h"

namespace Saltwake::Engine {

// A subclass that overrides OnEnable or OnDisable must call the one here, or the list no longer
// matches what is enabled.
void Animated::OnEnable() {
    AnimationModule::Instance()._running.push_back(this);
}

void Animated::OnDisable() {
    RemoveFirst(AnimationModule::Instance()._running, this);
}

AnimationModule::AnimationModule(const ApplicationSettings&) {
    RegisterComponent<Animator>("Animator");
    RegisterComponent<ClipPlayer>("ClipPlayer");
    RegisterComponent<SplineFollower>("SplineFollower");
    Assets::RegisterKind(".clip.json",
                         [](const AssetFile& file) -> Ref<Asset> { return New<Clip>(file.ReadJson()); });
    Assets::RegisterKind(".animator.json", [](const AssetFile& file) -> Ref<Asset> {
        return New<AnimatorController>(file.ReadJson());
    });
}

void AnimationModule::OnAnimate() {
    // Those that join during the pass wait for the next one. The copy keeps its room from frame to frame.
    _pass.assign(_running.begin(), _running.end());
    for (Animated* component : _pass) {
        // The copy still holds those that were disabled earlier in the pass, so each is asked
        // again.
        if (component->IsActiveAndEnabled()) Log::Guarded([&] { component->Advance(Time::DeltaTime()); });
    }
}

} // namespace Saltwake::Engine
