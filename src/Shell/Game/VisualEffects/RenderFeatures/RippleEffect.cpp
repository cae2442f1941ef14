/*
 * Holds one decaying strength that callers set and that each call of IsWanted wears down. The free
 * functions reach the feature through a weak static that its constructor fills. Ripple loads the
 * material on first use, so a positive amount implies that there is one. IsWanted must run before
 * Execute, as it uploads the strength.
 */
#include "Shell/Game/VisualEffects/RenderFeatures/RippleEffect.h"

#include "Engine/ApplicationStatic.h"

namespace Saltwake::Game {
namespace {

ApplicationStatic<Weak<RippleEffectRenderFeature>> instance;

} // namespace

void RippleEffect::Start(float screenX, float screenY, float maxAmount, float friction) {
    Deref(RippleEffectRenderFeature::Instance()).Ripple(screenX, screenY, maxAmount, friction);
}

void RippleEffect::Stop() {
    if (RippleEffectRenderFeature* feature = RippleEffectRenderFeature::Instance()) feature->Stop();
}

RippleEffectRenderFeature* RippleEffectRenderFeature::Instance() {
    return *instance;
}

RippleEffectRenderFeature::RippleEffectRenderFeature() {
    *instance = this;
}

void RippleEffectRenderFeature::Ripple(float screenX, float screenY, float maxAmount, float friction) {
    if (!_material) _material = Material::Create("Custom/Ripple");
    _friction = friction;
    _amount = maxAmount;
    _material->SetFloat("_CenterX", screenX);
    _material->SetFloat("_CenterY", screenY);
}

void RippleEffectRenderFeature::Stop() {
    _amount = Idle;
    _rippled = nullptr;
}

bool RippleEffectRenderFeature::IsWanted(const Camera&) {
    // Settled before the decay, so the frame that ends the ripple is still drawn: with friction
    // 0.5, 0.00015 becomes 0.000075, which is uploaded, and the next call finds Idle and lets the
    // texture go.
    const bool isWanted = Enabled && _amount > 0;
    if (!isWanted) _rippled = nullptr;
    if (_amount > 0) {
        _amount *= _friction;
        _material->SetFloat("_Amount", _amount);
        if (_amount < LowestAmountValue) _amount = Idle;
    }
    return isWanted;
}

void RippleEffectRenderFeature::Execute(const Camera&, RenderTexture& picture) {
    RenderTexture::Fit(_rippled, picture.Width() / 2, picture.Height() / 2);
    _rippled->SetFilter(TextureFilter::Point);
    Blit(&picture, *_rippled, *_material, BlitShaderPassIndex);
    Blit(*_rippled, picture);
}

} // namespace Saltwake::Game
