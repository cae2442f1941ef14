#include "Shell/Game/Common/Splash/SplashScreenComponent.h"

#include "Engine/ApplicationStatic.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Time.h"

namespace Saltwake::Game {
namespace {

ApplicationStatic<Weak<SplashScreenComponent>> instance;

/// How much of a fade is done; one that takes no time is done at once.
float Progress(float elapsed, float length) {
    return elapsed >= length ? 1 : elapsed / length;
}

} // namespace

SplashScreenComponent& SplashScreenComponent::Instance() {
    return **instance;
}

void SplashScreenComponent::Describe(Fields& fields) {
    fields.Optional("showTime", _showTime);
    fields.Optional("hideTime", _hideTime);
    fields.Required("sprite", _sprite);
}

void SplashScreenComponent::OnCreate() {
    *instance = this;
    SetAlpha(0);
}

void SplashScreenComponent::Show() {
    _showTimeEtc = 0;
    // A hide that was asked for before the first fade-in began still holds.
    if (!std::exchange(_isCompleted, false)) return;
    _hideTimeEtc = NotBegun;
    SetAlpha(0);
    _sprite->SetEnabled(true);
    SetEnabled(true);
}

void SplashScreenComponent::OnUpdate() {
    if (_isCompleted || _showTimeEtc == NotBegun) return;
    if (_showTimeEtc < _showTime) {
        _showTimeEtc += Time::DeltaTime();
        SetAlpha(Progress(_showTimeEtc, _showTime));
    } else if (_hideTimeEtc != NotBegun) {
        _hideTimeEtc += Time::DeltaTime();
        SetAlpha(1 - Progress(_hideTimeEtc, _hideTime));
        if (_hideTimeEtc < _hideTime) return;
        _isCompleted = true;
        _sprite->SetEnabled(false);
        SetEnabled(false);
    }
}

void SplashScreenComponent::SetAlpha(float alpha) {
    _sprite->SetColor({1, 1, 1, alpha});
}

} // namespace Saltwake::Game
