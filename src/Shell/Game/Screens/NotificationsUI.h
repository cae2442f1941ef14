#pragma once

#include "Shell/Game/Screens/MessageType.h"
#include "Shell/Game/Screens/NotificationOverlayUI.h"

namespace Saltwake::Game {

struct NotificationsUIView : Component, IView {
    Weak<UIRect> OverlayContainer;

    void Describe(Fields& fields) override;
};

/// The parent of all overlays; the latest lies on top.
class NotificationsUI final : public UIObject<NotificationsUIView> {
public:
    // These repeat the buttons of every overlay.
    Signal<> OkButtonClicked;
    Signal<> CancelButtonClicked;

    // Both throw OutOfRangeError for what is no kind of overlay.
    static std::string_view PrefabPathOf(OverlayUIType type);
    Ref<NotificationOverlayUIBase> ShowOverlay(OverlayUIType type, std::string header, std::string text,
                                               bool closeImmediately);

private:
    void OnDrop() override;
};

} // namespace Saltwake::Game
