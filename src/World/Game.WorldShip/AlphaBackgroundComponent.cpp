/*
 * Scales the alpha of all child sprites by one shared factor, which runs up from 0 at first and
 * down from 1 after FadeIn. Apply writes that factor to the sprites collected by OnStart.
 */
#include "World/Game.WorldShip/AlphaBackgroundComponent.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"

#include <algorithm>

namespace Saltwake::WorldShip {

void AlphaBackgroundComponent::Describe(Fields& fields) {
    fields.Optional("fadeTime", FadeTime);
}

void AlphaBackgroundComponent::OnStart() {
    // ShowImmediately may get here first. Collecting again would record faded alphas as the
    // sprites' own.
    if (_collected) return;
    _collected = true;
    for (SpriteRenderer* sprite : GetSceneObject().GetComponentsInChildren<SpriteRenderer>(true))
        _sprites.emplace_back(sprite, sprite->GetColor().a);
    Apply();
}

void AlphaBackgroundComponent::ShowImmediately() {
    _showingUp = true;
    _fading = false;
    _alpha = 1;
    OnStart();
    Apply();
}

void AlphaBackgroundComponent::FadeIn() {
    _elapsed = 0;
    _showingUp = false;
    _fading = true;
}

void AlphaBackgroundComponent::OnUpdate() {
    if (!_fading) return;
    _elapsed += LTime::DeltaTime();
    // A fade time of zero or less ends the fade in its first update.
    const float k = FadeTime > 0 ? std::clamp(_elapsed / FadeTime, 0.f, 1.f) : 1.f;
    _alpha = _showingUp ? k : 1 - k;
    if (k >= 1) _fading = false;
    Apply();
}

void AlphaBackgroundComponent::Apply() {
    for (auto& [component, alpha] : _sprites) {
        auto* sprite = static_cast<SpriteRenderer*>(component.Get());
        if (!sprite) continue;
        Color color = sprite->GetColor();
        // A sprite with an alpha of 0.5 stands at 0.25 halfway through.
        color.a = alpha * _alpha;
        sprite->SetColor(color);
    }
}

} // namespace Saltwake::WorldShip
