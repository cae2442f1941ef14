#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Shell/Game/UI/UIObject.h"

namespace Saltwake::Game {

struct NotificationOverlayUIView : Component, IView {
    Weak<Button> OkButton;
    Weak<Button> CancelButton;
    Weak<Engine::Text> Header;
    Weak<Engine::Text> Text;

    void Describe(Fields& fields) override;
};

/// A modal message, which either of its buttons closes. A link in its text opens in the browser.
class NotificationOverlayUIBase : public UIObject<NotificationOverlayUIView> {
public:
    NotificationOverlayUIBase(std::string header, std::string text, bool closeImmediately);

    // At the press, before the overlay begins to close.
    Signal<NotificationOverlayUIBase&> OkButtonClicked;
    Signal<> CancelButtonClicked;

    // Futures, not yet run, that are done once the overlay has closed after that button. Each press
    // answers one of them.
    Ref<IFuture> WaitOkApprove();
    Ref<IFuture> WaitCancelApprove();

private:
    enum class Answer { None, Ok, Cancel };

    void OnInitialize() override;
    void OnDrop() override;
    void OpenTappedLink();
    void OnOk();
    void OnCancel();
    void LockButtons();
    void CloseWith(Answer answer);
    Ref<IFuture> WaitFor(Answer answer);

    std::string _header;
    std::string _text;
    bool _closeImmediately;
    Answer _clicked = Answer::None;
    /// Follows `_clicked` at the drop, until a waiting future takes it.
    Answer _approved = Answer::None;
};

/// A question.
class ApproveOverlayUI final : public NotificationOverlayUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/ApproveOverlay"};
    using NotificationOverlayUIBase::NotificationOverlayUIBase;
};

/// A notice with one button.
class InfoOverlayUI final : public NotificationOverlayUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/InfoOverlay"};
    using NotificationOverlayUIBase::NotificationOverlayUIBase;
};

/// The way to a newer build.
class UpdateOverlayUI final : public NotificationOverlayUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/UpdateOverlay"};
    using NotificationOverlayUIBase::NotificationOverlayUIBase;
};

/// A question about something that cannot be undone.
class WarningOverlayUI final : public NotificationOverlayUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/WarningOverlay"};
    using NotificationOverlayUIBase::NotificationOverlayUIBase;
};

} // namespace Saltwake::Game
