/*
 * Fades the alpha of opacity groups, of single sprites and of whole trees of sprites, images or
 * texts. For all but the groups, the base templates work out each step, scale it by the kept alpha
 * and pass the result to SetObjAlpha, which is defined here for each kind of element.
 */
#include "Shell/Game/Futures/Tweens/AlphaTweens.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/OpacityGroup.h"
#include "Engine/UI/Text.h"
#include "Shell/Game/Components/KeepAlphaComponent.h"

namespace Saltwake::Game {

// The header declares these instantiations extern, so other files that use the templates link
// against the ones made here.
template class AlphaChangerFuture<SpriteRenderer>;
template class AlphaCompositeChangerFuture<SpriteRenderer>;
template class AlphaCompositeChangerFuture<Image>;
template class AlphaCompositeChangerFuture<Text>;

CanvasAlphaFuture::CanvasAlphaFuture(OpacityGroup* group, float startAlpha, float endAlpha, float time)
    : TweenFuture(time, DefaultLoop), _group(group), _startAlpha(Math::Clamp01(startAlpha)),
      _endAlpha(Math::Clamp01(endAlpha)) {}

// The start is read now and not at the run. A group at 0.3 that is set to 0.8 before the run still
// fades from 0.3.
CanvasAlphaFuture::CanvasAlphaFuture(OpacityGroup* group, float endAlpha, float time)
    : CanvasAlphaFuture(group, Deref(group).Alpha(), endAlpha, time) {}

void CanvasAlphaFuture::OnRun() {
    // With equal ends there is nothing to fade, whatever the time, but OnComplete still sets the
    // end alpha.
    if (Math::Approximately(_startAlpha, _endAlpha)) Complete();
    else StartTicking();
}

void CanvasAlphaFuture::Apply(float t) {
    // From 0.2 to 0.6, a t of 0.5 gives 0.2 + 0.5 * 0.4 = 0.4. A group that is gone is skipped.
    if (_group) _group->SetAlpha(_startAlpha + t * (_endAlpha - _startAlpha));
}

void CanvasAlphaFuture::OnComplete() {
    if (_group) _group->SetAlpha(_endAlpha);
}

float CanvasAlphaFuture::DeltaTime() const {
    return Time::DeltaTime();
}

std::optional<float> AlphaFutureBase::KeptAlphaOf(const Component& component) {
    const auto* keeper = component.GetSceneObject().GetComponent<KeepAlphaComponent>();
    return keeper ? std::optional(keeper->Alpha()) : std::nullopt;
}

void AlphaFutureBase::Start() {
    // A fade without duration needs no ticks, since completing it applies the end alpha.
    if (Duration() == 0) Complete();
    else StartTicking(true);
}

SpriteAlphaFuture::SpriteAlphaFuture(SpriteRenderer* sprite, float from, float to, float time, int loop)
    : AlphaChangerFuture(sprite, from, to, time, loop) {}

// CurrentAlpha is negative, which makes OnRun replace it with the present alpha as a fraction of
// the kept one: 0.4 with a kept 0.8 starts from 0.5.
SpriteAlphaFuture::SpriteAlphaFuture(SpriteRenderer* sprite, float to, float time, int loop)
    : AlphaChangerFuture(sprite, CurrentAlpha, to, time, loop) {}

float SpriteAlphaFuture::GetInitialAlpha(const SpriteRenderer& sprite) const {
    return sprite.GetColor().a;
}

void SpriteAlphaFuture::SetObjAlpha(SpriteRenderer& sprite, float alpha) const {
    // The colour is read again at each step, so a tint that changes during the fade is preserved.
    sprite.SetColor(sprite.GetColor().WithAlpha(alpha));
}

SpriteAlphaCompositeFuture::SpriteAlphaCompositeFuture(AnySceneObject root, float from, float to, float time,
                                                       int loop)
    : AlphaCompositeChangerFuture(root, from, to, time, loop) {}

void SpriteAlphaCompositeFuture::SetObjAlpha(SpriteRenderer& sprite, float alpha) const {
    // The full alpha is already multiplied in: a step of 0.5 on a sprite kept at 0.8 arrives here
    // as 0.4.
    sprite.SetColor(sprite.GetColor().WithAlpha(alpha));
}

UIImagesAlphaCompositeFuture::UIImagesAlphaCompositeFuture(AnySceneObject root, float from, float to,
                                                           float time, int loop)
    : AlphaCompositeChangerFuture(root, from, to, time, loop) {}

void UIImagesAlphaCompositeFuture::SetObjAlpha(Image& image, float alpha) const {
    image.SetAlpha(alpha);
}

UITextsMeshAlphaCompositeFuture::UITextsMeshAlphaCompositeFuture(AnySceneObject root, float from, float to,
                                                                 float time, int loop)
    : AlphaCompositeChangerFuture(root, from, to, time, loop) {}

void UITextsMeshAlphaCompositeFuture::SetObjAlpha(Text& text, float alpha) const {
    // Reached at the start of the run, at each tick and at the end, for the texts that still
    // exist.
    text.SetAlpha(alpha);
}

} // namespace Saltwake::Game
