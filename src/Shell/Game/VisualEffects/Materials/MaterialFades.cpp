/*
 * Fades material drivers by rewriting the alpha of their colour, and lets a component run such
 * fades one at a time. The tween does the timing and calls back here to choose drivers and to set
 * each alpha. The component keeps only a weak hold on its current fade, to cancel it when another
 * starts or the component is destroyed.
 */
#include "Shell/Game/VisualEffects/Materials/MaterialFades.h"

#include "Engine/Scene/SceneObject.h"

namespace Saltwake::Game {

// Pairs with the extern declaration in the header, which keeps other files from instantiating the
// template themselves.
template class AlphaCompositeChangerFuture<MaterialInstanceComponent>;

MaterialInstanceAlphaCompositeFuture::MaterialInstanceAlphaCompositeFuture(AnySceneObject root, float from,
                                                                           float to, float time, int loop)
    : AlphaCompositeChangerFuture(root, from, to, time, loop) {}

MaterialInstanceAlphaCompositeFuture::MaterialInstanceAlphaCompositeFuture(Targets targets, float from,
                                                                           float to, float time, int loop)
    : AlphaCompositeChangerFuture(std::move(targets), from, to, time, loop) {}

void MaterialInstanceAlphaCompositeFuture::SetObjAlpha(MaterialInstanceComponent& driver, float alpha) const {
    // Reads the colour back each time, so a tint changed during the fade survives and only the
    // alpha is replaced.
    driver.SetColor(driver.GetColor().WithAlpha(alpha));
}

bool MaterialInstanceAlphaCompositeFuture::AddPredicate(MaterialInstanceComponent& driver) const {
    return driver.HasColor() && AlphaCompositeChangerFuture::AddPredicate(driver);
}

void ChangeAlphaComponent::Run(float from, float to, float time, bool destroyOnFinish) {
    CancelFade();
    const Ref<IFuture> fade = New<MaterialInstanceAlphaCompositeFuture>(&GetSceneObject(), from, to, time);
    _alphaFuture = fade;
    if (destroyOnFinish) {
        // Listens for Done alone, so a cancelled fade leaves the object. The weak hold covers an
        // object destroyed before the fade ends.
        fade->AddListener(FutureCompletionState::Done, [object = Weak(&GetSceneObject())](IFuture&) {
            if (object) object->Destroy();
        });
    }
    // Runs last, so that the listener is in place however soon the fade ends.
    fade->Run();
}

void ChangeAlphaComponent::CancelFade() {
    // Empties the field before cancelling, so code that the cancel sets off finds no current fade
    // here.
    if (const Weak<IFuture> fade = std::exchange(_alphaFuture, nullptr)) fade->Cancel();
}

} // namespace Saltwake::Game
