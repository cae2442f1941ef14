/*
 * Registers component classes under fixed names, and then the state behaviours, all in one call.
 */
#include "Shell/Game/Components/Registration.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Shell/Game/Components/Animation/AnimationEventsReceiver.h"
#include "Shell/Game/Components/Animation/RootMotionComponent.h"
#include "Shell/Game/Components/Animation/StateBehaviours.h"
#include "Shell/Game/Components/Cameras/CameraComponents.h"
#include "Shell/Game/Components/Cameras/CameraShake.h"
#include "Shell/Game/Components/CollisionTransit.h"
#include "Shell/Game/Components/DroppablePullerComponent.h"
#include "Shell/Game/Components/KeepAlphaComponent.h"
#include "Shell/Game/Components/SceneComponents.h"
#include "Shell/Game/Components/TagComponent.h"
#include "Shell/Game/LogConsole/RealtimeConsole.h"

namespace Saltwake::Game {

// Each name is a literal spelled like its class. Renaming a class therefore does not change the
// name it is registered under, and a new component needs a line of its own here.
void RegisterSceneComponents() {
    RegisterComponent<AnimationEventsReceiver>("AnimationEventsReceiver");
    RegisterComponent<CameraRigUpdateComponent>("CameraRigUpdateComponent");
    RegisterComponent<CameraShakeComponent>("CameraShakeComponent");
    RegisterComponent<CollisionTransit>("CollisionTransit");
    RegisterComponent<CullingMaskComponent>("CullingMaskComponent");
    RegisterComponent<DelayedDestroyComponent>("DelayedDestroyComponent");
    // A puller has no fields to describe and gets its droppable from Setup alone. One that is made
    // without that call holds null, and its destruction drops nothing.
    RegisterComponent<DroppablePullerComponent>("DroppablePullerComponent");
    RegisterComponent<EnableByPlatformComponent>("EnableByPlatformComponent");
    // The three keepers are registered one by one, since their common base is abstract and cannot
    // be created itself.
    RegisterComponent<KeepSpriteAlphaComponent>("KeepSpriteAlphaComponent");
    RegisterComponent<KeepUIImageAlphaComponent>("KeepUIImageAlphaComponent");
    RegisterComponent<KeepUITextAlphaComponent>("KeepUITextAlphaComponent");
    RegisterComponent<RealtimeConsole>("RealtimeConsole");
    RegisterComponent<RootMotionComponent>("RootMotionComponent");
    RegisterComponent<SetLayerComponent>("SetLayerComponent");
    RegisterComponent<SetZToZero>("SetZToZero");
    RegisterComponent<TagComponent>("TagComponent");
    RegisterComponent<TextLocalizationComponent>("TextLocalizationComponent");
    // State behaviours have a registration function of their own, called here so that callers need
    // only this one.
    RegisterStateBehaviours();
}

} // namespace Saltwake::Game
