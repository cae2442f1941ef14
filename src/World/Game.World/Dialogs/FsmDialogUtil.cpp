/*
 * Outlines and alpha fades of dialog figures are kept in step here, next to two helpers for an
 * animator's bool parameters. A fade goes by the direction of its alpha: falling hides the
 * outline, rising brings it back, and equal values leave it alone.
 */
#include "World/Game.World/Dialogs/FsmDialogUtil.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/SceneObject.h"
#include "Shell/Game/VisualEffects/Materials/MaterialFades.h"
#include "Shell/Game/VisualEffects/Outline/GaussianStrokeComponent.h"

#include <algorithm>

namespace Saltwake::World {

void FsmDialogUtil::EnableGaussian(SceneObject& root, bool enabled) {
    if (auto* stroke = root.GetComponentInChildren<GaussianStrokeComponent>(true))
        stroke->SetEnabled(enabled);
}

Ref<IFuture> FsmDialogUtil::CreateAlphaFuture(SceneObject& root, float from, float to, float time) {
    // The outline goes as the future is created, not when it runs.
    if (from > to) EnableGaussian(root, false);
    Ref<IFuture> fade = New<MaterialInstanceAlphaCompositeFuture>(root, from, to, time, -1);
    if (from < to) {
        // Held weakly because the figure may be destroyed before its fade ends; the listener then
        // does nothing.
        const Weak<SceneObject> target = &root;
        fade->AddListener(FutureCompletionState::Both, [target] {
            if (target) EnableGaussian(*target, true);
        });
    }
    return fade;
}

void ClearAnimatorBools(Animator& animator) {
    for (const AnimatorParameter& parameter : animator.Parameters()) {
        if (parameter.Type == AnimatorParameterType::Bool) animator.SetBool(parameter.NameHash, false);
    }
}

bool HasAnimatorBool(const Animator& animator, int hash) {
    return std::ranges::any_of(animator.Parameters(), [hash](const AnimatorParameter& parameter) {
        return parameter.NameHash == hash && parameter.Type == AnimatorParameterType::Bool;
    });
}

} // namespace Saltwake::World
