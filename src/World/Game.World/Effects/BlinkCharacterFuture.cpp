/*
 * Drives a hit flash on one material by adding up frame time in a loop callback, and completes
 * itself once the time is over.
 */
#include "World/Game.World/Effects/BlinkCharacterFuture.h"

#include "Engine/Render/Material.h"
#include "Runtime/ZelmoFrameworkV2/Loops/LoopTime.h"

namespace Saltwake::World {

BlinkCharacterFuture::BlinkCharacterFuture(Ref<Material> material, float blinkTime, Color blinkColor,
                                           int loop)
    : _material(std::move(material)), _blinkTime(blinkTime), _blinkColor(blinkColor),
      _loop(loop < 0 ? Loops::Update : loop) {}

Color BlinkCharacterFuture::ColorAt(float eta, float blinkTime, Color blinkColor) {
    const Color rest{0, 0, 0, 1};
    const float half = blinkTime / 2;
    // Avoids dividing by zero for a flash without length. With a blinkTime of 0.2, the colour is
    // halfway up at 0.05, full at 0.1 and halfway back at 0.15.
    if (half <= 0) return rest;
    if (eta < half) return Math::Lerp(rest, blinkColor, Math::Clamp(eta / half, 0.f, 1.f));
    return Math::Lerp(blinkColor, rest, Math::Clamp((eta - half) / half, 0.f, 1.f));
}

void BlinkCharacterFuture::OnRun() {
    LoopOn(_loop, {this, &BlinkCharacterFuture::Tick});
    Play();
}

void BlinkCharacterFuture::Tick() {
    _eta += LTime::DeltaTime();
    _material->SetColor(Color1, ColorAt(_eta, _blinkTime, _blinkColor));
    if (_eta >= _blinkTime) Complete();
}

void BlinkCharacterFuture::OnComplete() {
    // Sets the resting colour outright, since a flash ended early stops partway.
    _material->SetColor(Color1, {0, 0, 0, 1});
}

} // namespace Saltwake::World
