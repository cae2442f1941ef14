#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Futures/Routine.h"
#include "Shell/Game/Library.h"
#include "Shell/Game/Screens/MessageType.h"

namespace Saltwake::Game {

class NotificationOverlayUIBase;
class NotificationsUI;

/// Shows the shell's modal messages above everything else, and restarts the game after a server error. It
/// lives in the scene "Splash" for the whole run. `closeImmediately` skips an overlay's hide animation.
class NotificationsComponent final : public Component {
public:
    struct Message {
        std::string Header;
        std::string Text;
    };

    NotificationsComponent();
    ~NotificationsComponent() override;

    /// Throws while "Splash" is not loaded.
    static NotificationsComponent& Instance();

    /// For code that may run early: a future, not yet run, that waits for "Splash" and then for the player
    /// to close an Info overlay.
    static Ref<IFuture> ShowInfoWhenReady(MessageType messageType, bool closeImmediately = false);

    /// A future, not yet run, that loads the template if need be and is done when the overlay has closed
    /// after its OK. The texts are looked up now.
    Ref<IFuture> ShowNotificationAsync(OverlayUIType type, MessageType messageType, bool closeImmediately);
    /// The template must be loaded.
    Ref<NotificationOverlayUIBase> ShowNotificationImmediately(OverlayUIType type, MessageType messageType,
                                                               bool closeImmediately);

    /// In the current language. Throws OutOfRangeError for what is no message.
    static Message GetText(MessageType messageType);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    Routine ShowAndWait(OverlayUIType type, Message message, bool closeImmediately);
    void OnServerError(Object* isCompletedForcibly);
    Routine RestartAfter(MessageType messageType);

    Weak<SceneObject> _notificationObject;
    Ref<NotificationsUI> _notificationsUI;
};

} // namespace Saltwake::Game
