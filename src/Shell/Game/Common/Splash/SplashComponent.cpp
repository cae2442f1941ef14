#include "Shell/Game/Common/Splash/SplashComponent.h"

#include "Engine/ApplicationStatic.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/UIRect.h"
#include "Shell/Game/Audio/AudioSourcePool.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Futures/Tweens/TransformTweens.h"
#include "Shell/Game/VisualEffects/RenderFeatures/RippleEffect.h"

namespace Saltwake::Game {
namespace {

ApplicationStatic<Weak<SplashComponent>> instance;

} // namespace

SplashComponent::SplashComponent() = default;
SplashComponent::~SplashComponent() = default;

SplashComponent& SplashComponent::Instance() {
    return **instance;
}

SplashComponent* SplashComponent::Find() {
    return instance->Get();
}

void SplashComponent::Describe(Fields& fields) {
    fields.Optional("time", _time);
    fields.Optional("clip", _clip);
    fields.Optional("openPos", _openPos);
    fields.Optional("openPos1", _openPos1);
    fields.Optional("closePos", _closePos);
}

void SplashComponent::OnCreate() {
    *instance = this;
    _canvas = GetSceneObject().Parent();
    EnableCanvas(false);
}

void SplashComponent::OnDestroy() {
    // A slide cancelled here would run its listeners, and so a section switch that waits for the curtain
    // would go on against a game that is half gone. When the game closes, the slide is left to the end of
    // every running future, which calls no listener.
    if (_quitting) _future = nullptr;
    else CancelSlide();
    for (Signal<>* signal : {&CurtainStarted, &Curtained, &RevealStarted, &Revealed}) signal->Clear();
}

void SplashComponent::EnableCanvas(bool enable) {
    _canvas->SetActive(enable);
    _canvasDisabled = !enable;
}

void SplashComponent::SetState(bool open) {
    UIRect::Of(GetSceneObject()).SetAnchoredPosition(open ? _openPos : _closePos);
}

Ref<IFuture> SplashComponent::CurtainScreen() {
    SetState(true);
    EnableCanvas(true);
    CancelSlide();
    CurtainStarted();
    AudioSourcePool::Instance().Play(_clip);
    _future = Slide(_openPos, _closePos)->Run();
    return _future->AddListener(FutureCompletionState::Done, {this, &SplashComponent::OnCurtained});
}

Ref<IFuture> SplashComponent::RevealScreen(float wait, bool disableCanvas) {
    CancelSlide();
    RevealStarted();
    if (!_canvas->IsActive()) {
        BuildLikelyPrograms();
        return FutureUtil::DummyBreak()->Run();
    }

    // The programs that what was loaded behind the curtain likely draws with are built as the curtain begins
    // to move, before play: not in the frames that compile the draw states of the place and of its HUD as
    // they first show, which hold all that the place has loaded, but after them.
    if (wait > 0) {
        _buildAhead = FutureUtil::Wait(wait)->Run();
        _buildAhead->AddListener(FutureCompletionState::Done,
                                 FutureListener::Weakly(this, &SplashComponent::BuildLikelyPrograms));
    } else {
        BuildLikelyPrograms();
    }
    const Ref<IFuture> slide = Slide(_closePos, _openPos1);
    _future = (wait > 0 ? FutureUtil::Delay(wait, slide) : slide)->Run();
    if (disableCanvas)
        _future->AddListener(FutureCompletionState::Done, {this, &SplashComponent::DisableCanvas});
    _future->AddListener(FutureCompletionState::Both, {this, &SplashComponent::OnRevealed});
    AudioSourcePool::Instance().Play(_clip);
    return _future;
}

Ref<IFuture> SplashComponent::Slide(Vector2 from, Vector2 to) {
    return New<TranslateAnchoredPositionFuture>(&GetSceneObject(), from, to, Ease::Linear, _time);
}

void SplashComponent::BuildLikelyPrograms() {
    _buildAhead = nullptr;
    if (Graphics* graphics = Graphics::Find()) graphics->BuildLikelyPrograms();
}

void SplashComponent::CancelSlide() {
    if (const Ref<IFuture> slide = std::exchange(_future, nullptr)) slide->Cancel();
    // An opening cut short builds nothing ahead: the curtain closes again on a place that is going, and
    // its programs would come among what the next place loads behind it, which has an opening of its own.
    if (const Ref<IFuture> wait = std::exchange(_buildAhead, nullptr)) wait->Cancel();
}

void SplashComponent::OnCurtained() {
    _isCurtained = true;
    // A ripple decays only as the world is drawn, and the world may not be drawn again until another
    // place shows: it would go on there, over a picture that it never belonged to.
    RippleEffect::Stop();
    Curtained();
}

void SplashComponent::OnRevealed() {
    _isCurtained = false;
    Revealed();
}

} // namespace Saltwake::Game
