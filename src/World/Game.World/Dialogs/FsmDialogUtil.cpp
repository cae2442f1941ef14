#include "World/Game.World/Dialogs/FsmDialogUtil.h"

#include "Engine/Scene/SceneObject.h"
#include "Shell/Game/VisualEffects/Materials/MaterialFades.h"
#include "Shell/Game/VisualEffects/Outline/GaussianStrokeComponent.h"

namespace Saltwake::World {

void FsmDialogUtil::EnableGaussian(SceneObject& root, bool enabled) {
    if (auto* stroke = root.GetComponentInChildren<GaussianStrokeComponent>(true))
        stroke->SetEnabled(enabled);
}

Ref<IFuture> FsmDialogUtil::CreateAlphaFuture(SceneObject& root, float from, float to, float time) {
    if (from > to) EnableGaussian(root, false);
    Ref<IFuture> fade = New<MaterialInstanceAlphaCompositeFuture>(root, from, to, time, -1);
    if (from < to) {
        const Weak<SceneObject> target = &root;
        fade->AddListener(FutureCompletionState::Both, [target] {
            if (target) EnableGaussian(*target, true);
        });
    }
    return fade;
}

} // namespace Saltwake::World
