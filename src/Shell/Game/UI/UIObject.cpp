#include "Shell/Game/UI/UIObject.h"

#include "Base/FirstFailure.h"
#include "Base/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/OpacityGroup.h"
#include "Model/BLFrameworkV3/Core/Event.h"
#include "Runtime/Futures/CoroutineFuture.h"
#include "Shell/Game/UI/AnimationComponentUI.h"
#include "Shell/Game/UI/UIManager.h"

namespace Saltwake::Game {

UIObjectBase::UIObjectBase() = default;
UIObjectBase::~UIObjectBase() = default;

void UIObjectBase::OnInitialize() {
    ControlLoopBehaviour::OnInitialize();
    _view = FindView();
    _rectTransform = &UIRect::Of(*_sceneObject);
    _animationComponent = _sceneObject->GetComponent<AnimationUIBase>();
}

void UIObjectBase::OnDrop() {
    EndSubscriptions();
    Showed.Clear();
    Hidden.Clear();
    if (_sceneObject) _sceneObject->Destroy();
    ControlLoopBehaviour::OnDrop();
}

bool UIObjectBase::EndAfterFailedDrop() {
    // The drop of a subclass stopped short of this class's. The manager lets go of the object all the same,
    // so what the drop did not reach ends here: none of its loops, handlers or futures may run on against
    // parts of it that are gone.
    Log::Guarded([this] { EndSubscriptions(); });
    Showed.Clear();
    Hidden.Clear();
    if (_sceneObject) Log::Guarded([this] { _sceneObject->Destroy(); });
    Log::Guarded([this] { ControlLoopBehaviour::OnDrop(); });
    return true;
}

// Both routines look whether the object is still alive, because it does not always own the future that runs
// them: a window is hidden by the one that opens over it, and a part of the main screen by the screen.

Routine UIObjectBase::Show(bool immediately) {
    if (_isShowed || !Alive()) co_return;
    _isShowed = true;
    const int turn = ++_turn;
    SetAnswersTaps(true);
    OnShowStart();
    if (_animationComponent && Alive() && turn == _turn) {
        if (immediately) _animationComponent->SkipShowAnimation();
        else co_yield New<CoroutineFuture>(_animationComponent->PlayShowAnimation())->Run();
    }
    if (!Alive() || turn != _turn) co_return;
    SetActive(true);
    OnShowFinish();
    CallShowedEvent();
}

Routine UIObjectBase::Hide(bool immediately) {
    if (!_isShowed || !Alive()) co_return;
    _isShowed = false;
    const int turn = ++_turn;
    // A second tap while it fades out must not act again.
    SetAnswersTaps(false);
    OnHideStart();
    if (_animationComponent && Alive() && turn == _turn) {
        if (immediately) _animationComponent->SkipHideAnimation();
        else co_yield New<CoroutineFuture>(_animationComponent->PlayHideAnimation())->Run();
    }
    if (!Alive() || turn != _turn) co_return;
    SetActive(false);
    OnHideFinish();
    CallHiddenEvent();
}

void UIObjectBase::PrepareShowAnimation() {
    if (_animationComponent && !_isShowed) _animationComponent->PrepareShowAnimation();
}

void UIObjectBase::SetAnswersTaps(bool answers) {
    // The group is added only once the object first hides, so that a list's cells cost nothing for it.
    if (!_sceneObject) return;
    if (answers) {
        if (auto* group = _sceneObject->GetComponent<OpacityGroup>()) group->SetAnswers(true);
    } else {
        _sceneObject->GetOrAddComponent<OpacityGroup>().SetAnswers(false);
    }
}

void UIObjectBase::SetActive(bool isActive) {
    if (_sceneObject->IsActive() != isActive) _sceneObject->SetActive(isActive);
}

void UIObjectBase::Close() {
    if (!Alive()) return;
    if (_isWindow) GetUIManager().CloseWindow(this);
    else GetUIManager().CloseUiObject(this);
}

void UIObjectBase::ChangeParent(AnySceneObject parent) {
    SetActive(false);
    _rectTransform->GetSceneObject().SetParent(parent.Get());
    SetActive(true);
}

void UIObjectBase::OnClick(Button* button, Action handler) {
    Listen(Ref(button), &Button::Clicked, std::move(handler));
}

void UIObjectBase::AddSubscription(const Object* source, Action end) {
    // A list that is refilled again and again would otherwise pile up the subscriptions to its old cells.
    if (_subscriptions.size() == _subscriptions.capacity()) {
        std::erase_if(_subscriptions, [](const Subscription& subscription) { return !subscription.Source; });
    }
    _subscriptions.push_back({source, std::move(end)});
}

void UIObjectBase::EndSubscriptions() {
    // One that fails does not keep the others.
    FirstFailure failure;
    for (const Subscription& subscription : std::exchange(_subscriptions, {})) {
        if (subscription.Source) failure.Run(subscription.End);
    }
    failure.Rethrow();
}

void UIObjectBase::DetachOnDrop(const BL::EventBinder& binder) {
    AddSubscription(this, [binder] { binder.Detach(); });
}

void UIObjectBase::AdoptChild(IUIObject& child, AnySceneObject place, bool isExisting) {
    if (isExisting) GetUIManager().CreateUiObjectOn(&child, place, this);
    else GetUIManager().CreateUiObject(&child, place, this);
}

} // namespace Saltwake::Game
