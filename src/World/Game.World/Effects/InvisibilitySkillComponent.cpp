/*
 * Runs one alpha fade at a time on the component's object, and destroys the component once the
 * fade reports Done.
 */
#include "World/Game.World/Effects/InvisibilitySkillComponent.h"

#include "Engine/Scene/SceneObject.h"
#include "Shell/Game/VisualEffects/Materials/MaterialFades.h"

namespace Saltwake::World {

void InvisibilitySkillComponent::AlphaMult(float from, float to, float time) {
    if (_alphaFuture) return;
    _alphaFuture = New<MaterialInstanceAlphaCompositeFuture>(&GetSceneObject(), from, to, time);
    _alphaFuture->AddListener(FutureCompletionState::Done, [self = Weak(this)] {
        if (!self) return;
        // Cleared before Destroy, so that OnDestroy finds no finished fade to cancel.
        self->_alphaFuture = nullptr;
        self->Destroy();
    });
    _alphaFuture->Run();
}

void InvisibilitySkillComponent::OnDestroy() {
    if (const Ref<IFuture> fade = std::exchange(_alphaFuture, nullptr)) fade->Cancel();
}

} // namespace Saltwake::World
