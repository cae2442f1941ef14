#pragma once

#include "Base/OrderedMap.h"
#include "Engine/Audio/AudioClip.h"
#include "Shell/Game/UI/InteractableUIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class ClipPlayer;
class Text;
} // namespace Saltwake::Engine
namespace Saltwake::Futures {
class IFuture;
}
namespace Saltwake::Models {
class Enemy;
}

namespace Saltwake::World {

struct HudNotificationsUIView : Component, IView {
    Weak<SceneObject> QuestHUDContainer;
    Weak<SceneObject> ScreenNotification;
    Weak<Engine::ClipPlayer> ScreenNotificationAnimation;
    Weak<Engine::Text> ScreenNotificationText;
    Weak<SceneObject> WindowNotification;
    Weak<Engine::ClipPlayer> WindowNotificationAnimation;
    Weak<Engine::Text> WindowNotificationText;
    float NotificationsCooldown = 2;
    float SoaringNotificationDelay = 0.6f;
    /// One cooldown for each kind of notice, instead of one for all.
    bool SeparateCooldown = true;
    /// Sounds as a notice of a refusal comes up.
    Ref<AudioClip> RefusalSfx;

    void Describe(Fields& fields) override;
};

/// The HUD's notice area: one short notice at a time of why something cannot be done now, one for the windows
/// over the HUD, the tracked quests' notifications and the boss banners. Notices of a kind are rate-limited.
class HudNotificationsUI final : public InteractableUIObject<HudNotificationsUIView> {
public:
    HudNotificationsUI() = default;

    /// Subject to the cooldown of its type; an empty type has none. A notice that is no refusal, such as
    /// what a service took, comes up without the refusal's sound.
    void TryShowNotificationMessage(const std::string& type, const std::string& notification,
                                    bool isRefusal = true);
    void ShowScreenNotification(const std::string& text, bool isRefusal = true);
    void ShowWindowNotification(const std::string& text);

    void ShowQuestNotifications(bool show);
    void SuspendQuestNotifications();
    void ResumeQuestNotifications();

    /// Holds the quest notifications back while the notice lives.
    void ShowIslandNotification(IUIObject& uiObject);
    void ShowStartBossBattleNotification(Enemy& boss);
    void ShowBossWinWindow();

private:
    struct NotificationMessage {
        float eta = 0;
    };

    void OnInitialize() override;
    void OnDrop() override;
    void OnUpdate();

    void OnSoaringNotAvailable();
    void OnDoubleJumpNotAvailable();
    void OnDashNotAvailable();
    void OnWallNotAvailable();
    void OnClimbingWallNotAvailable();
    void OnHeroLandingNotAvailable();

    void Show(Ref<IFuture>& future, SceneObject& notice, Engine::ClipPlayer& animation, Engine::Text& label,
              const std::string& text, bool isRefusal);
    void HoldQuestsBackWhile(IUIObject& notice);

    Ref<IUIObject> _questHudNotifications;
    Ref<IFuture> _showScreenNotificationFuture;
    Ref<IFuture> _showWindowNotificationFuture;
    float _eta = 0;
    float _soaringEta = 0;
    OrderedMap<std::string, NotificationMessage> _notificationMessages;
};

struct StartBossBattleNotificationUIView : Component, IView {
    Weak<Engine::ClipPlayer> Animation;
    Weak<Engine::Text> BossName;

    void Describe(Fields& fields) override;
};

/// The banner of a boss battle's start, with the boss's name. It closes itself when its animation ends.
class StartBossBattleNotificationUI final : public UIObject<StartBossBattleNotificationUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Boss/FirstStartBossWindow"};

    explicit StartBossBattleNotificationUI(Enemy& boss);

private:
    void OnInitialize() override;
    void OnShowFinish() override;
    void OnDrop() override;

    Ref<Enemy> _boss;
    Ref<IFuture> _showFuture;
};

struct BossWinNotificationUIView : Component, IView {
    Weak<Engine::ClipPlayer> Animation;

    void Describe(Fields& fields) override;
};

/// The banner of a boss beaten. It closes itself when its animation ends.
class BossWinNotificationUI final : public UIObject<BossWinNotificationUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Boss/BossWinWindow"};

    BossWinNotificationUI() = default;

private:
    void OnShowFinish() override;
    void OnDrop() override;

    Ref<IFuture> _showFuture;
};

} // namespace Saltwake::World
