/*
 * Turns the refusals of the hero's movement states into short localized notices, and puts boss and
 * island banners over the quest notifications. A refusal goes through TryShowNotificationMessage,
 * which drops repeats that come too soon, and then through ShowScreenNotification to Show, which
 * keeps the text up until its clip ends. The screen notice and the window notice share Show, but
 * each has its own wait, so neither cuts the other short. Banners go through HoldQuestsBackWhile,
 * which suspends the quests until a banner is dropped. OnUpdate drives the cooldown timers.
 */
#include "World/Game.World/UI/Hud/HudNotificationsUI.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Text.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Runtime/Futures/IFuture.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Runtime/ZelmoFrameworkV2/Loops/LoopTime.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Audio/AudioSourcePool.h"
#include "Shell/Game/Futures/WaitFutures.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Characters/Player/FsmStates/ChaseJumpState.h"
#include "World/Game.World/Characters/Player/FsmStates/ClimbingWallState.h"
#include "World/Game.World/Characters/Player/FsmStates/HeroLandingState.h"
#include "World/Game.World/Characters/Player/FsmStates/JumpState.h"
#include "World/Game.World/Characters/Player/FsmStates/WallState.h"
#include "World/Game.World/UI/Hud/HudLinks.h"
#include "World/Game.World/ViewDescriptions/CharacterViewDescription.h"

namespace Saltwake::World {

void HudNotificationsUIView::Describe(Fields& fields) {
    fields.Required("QuestHUDContainer", QuestHUDContainer);
    fields.Required("ScreenNotification", ScreenNotification);
    fields.Required("ScreenNotificationAnimation", ScreenNotificationAnimation);
    fields.Required("ScreenNotificationText", ScreenNotificationText);
    fields.Required("WindowNotification", WindowNotification);
    fields.Required("WindowNotificationAnimation", WindowNotificationAnimation);
    fields.Required("WindowNotificationText", WindowNotificationText);
    // The last four are optional: the struct has defaults for the numbers and the flag, and Show
    // plays no sound when the clip is missing.
    fields.Optional("NotificationsCooldown", NotificationsCooldown);
    fields.Optional("SoaringNotificationDelay", SoaringNotificationDelay);
    fields.Optional("SeparateCooldown", SeparateCooldown);
    fields.Optional("RefusalSfx", RefusalSfx);
}

void StartBossBattleNotificationUIView::Describe(Fields& fields) {
    fields.Required("Animation", Animation);
    fields.Required("BossName", BossName);
}

void BossWinNotificationUIView::Describe(Fields& fields) {
    fields.Required("Animation", Animation);
}

namespace {

/// Completes the wait, which runs what was to follow it.
void CompleteRunning(const Ref<IFuture>& future) {
    if (future && !future->HasEnded()) future->Complete();
}

void CancelRunning(const Ref<IFuture>& future) {
    if (future && !future->HasEnded()) future->Cancel();
}

/// Waits for a banner's animation, and then closes the banner.
Ref<IFuture> CloseAfterAnimation(IUIObject& banner, ClipPlayer& animation) {
    // The listener holds weak references, so a pending wait does not keep the banner or its clip
    // alive.
    return New<WaitAnimationFinishFuture>(&animation, std::string(animation.DefaultClipName()))
        ->AddListener(
            FutureCompletionState::Done,
            [banner = Weak<IUIObject>(&banner), animation = Weak<ClipPlayer>(&animation)](IFuture&) {
                if (animation) animation->Stop();
                // The banners also complete this wait from their own OnDrop, so the listener can
                // run while the banner is already going; these checks keep it from being closed a
                // second time.
                if (banner && banner->Alive() && !banner->DropProcessing()) banner->Close();
            })
        ->Run();
}

} // namespace

void HudNotificationsUI::OnInitialize() {
    InteractableUIObject::OnInitialize();
    GEvent::Attach(JumpState::SoaringNotAvailable, {this, &HudNotificationsUI::OnSoaringNotAvailable}, this);
    GEvent::Attach(JumpState::DoubleJumpNotAvailable, {this, &HudNotificationsUI::OnDoubleJumpNotAvailable},
                   this);
    GEvent::Attach(ChaseJumpState::DashNotAvailable, {this, &HudNotificationsUI::OnDashNotAvailable}, this);
    GEvent::Attach(WallState::WallNotAvailable, {this, &HudNotificationsUI::OnWallNotAvailable}, this);
    GEvent::Attach(ClimbingWallState::ClimbingWallNotAvailable,
                   {this, &HudNotificationsUI::OnClimbingWallNotAvailable}, this);
    GEvent::Attach(HeroLandingState::HeroLandingNotAvailable,
                   {this, &HudNotificationsUI::OnHeroLandingNotAvailable}, this);

    // The quest notifications come from another feature. Without a factory, or if it returns
    // nothing, _questHudNotifications stays empty and the three forwarding methods below do
    // nothing.
    if (const auto& create = HudLinks::Instance().QuestNotifications.Create) {
        if (Ref<IUIObject> quests = create())
            _questHudNotifications =
                GetUIManager().CreateUiObject(quests, View().QuestHUDContainer.Get(), this);
    }

    // The shared timer starts at the full cooldown, so the first notice can come up as soon as one
    // update has added some time.
    _eta = View().NotificationsCooldown;
    LoopOn(Loops::Update, {this, &HudNotificationsUI::OnUpdate});
    Play();
}

// Only the timers of the chosen mode advance: one for each kind already shown, or the shared one.
// The soaring timer runs in both modes.
void HudNotificationsUI::OnUpdate() {
    const float deltaTime = LTime::DeltaTime();
    if (View().SeparateCooldown) {
        for (auto& [type, message] : _notificationMessages) message.eta += deltaTime;
    } else {
        _eta += deltaTime;
    }
    _soaringEta += deltaTime;
}

// Decides whether a notice may come up now. With the default cooldown of 2, a "Dash" shown at time
// 0 is dropped at 1.5 and shown again at 2.1. A dropped request does not reset the timer, so a
// player who keeps trying still sees the notice from time to time.
void HudNotificationsUI::TryShowNotificationMessage(const std::string& type, const std::string& notification,
                                                    bool isRefusal) {
    const float cooldown = View().NotificationsCooldown;
    if (type.empty()) return ShowScreenNotification(notification, isRefusal);
    if (!View().SeparateCooldown) {
        if (_eta <= cooldown) return;
        _eta = 0;
        return ShowScreenNotification(notification, isRefusal);
    }
    if (NotificationMessage* message = _notificationMessages.Find(type)) {
        if (message->eta <= cooldown) return;
        message->eta = 0;
    } else {
        // The first notice of a kind has no entry yet, so it is shown at once; the new entry
        // starts at 0, which begins its cooldown.
        _notificationMessages.Add(type, {});
    }
    ShowScreenNotification(notification, isRefusal);
}

// Replaces whatever this notice shows and hides it again when its clip ends. `future` must be a
// field of this object, not a local, because the listener keeps a reference to it until the wait
// is over.
void HudNotificationsUI::Show(Ref<IFuture>& future, SceneObject& notice, ClipPlayer& animation, Text& label,
                              const std::string& text, bool isRefusal) {
    // A text that is already up is left alone: its clip does not restart and the sound does not
    // play again.
    if (notice.IsActive() && label.GetText() == text) return;
    const Ref<AudioClip>& sound = View().RefusalSfx;
    if (isRefusal && sound) AudioSourcePool::Instance().Play(sound, 1, sound->Length());
    // Must come before SetActive(true): completing the old wait runs its listener, which hides the
    // notice, and in the other order the new text would vanish at once.
    CompleteRunning(future);
    notice.SetActive(true);
    label.SetText(text);
    future = New<WaitAnimationFinishFuture>(&animation, std::string(animation.DefaultClipName()));
    future->AddListener(FutureCompletionState::Done,
                        [notice = Weak<SceneObject>(&notice), &future](IFuture& done) {
                            if (notice) notice->SetActive(false);
                            // Clears the field only if it still holds this wait, so a newer one is
                            // never thrown away.
                            if (future == &done) future = nullptr;
                        });
    future->Run();
}

void HudNotificationsUI::ShowScreenNotification(const std::string& text, bool isRefusal) {
    const HudNotificationsUIView& view = View();
    Show(_showScreenNotificationFuture, *view.ScreenNotification, *view.ScreenNotificationAnimation,
         *view.ScreenNotificationText, text, isRefusal);
}

// Has no cooldown, and counts as a refusal, so the sound plays whenever a new text comes up.
void HudNotificationsUI::ShowWindowNotification(const std::string& text) {
    const HudNotificationsUIView& view = View();
    Show(_showWindowNotificationFuture, *view.WindowNotification, *view.WindowNotificationAnimation,
         *view.WindowNotificationText, text, /*isRefusal=*/true);
}

void HudNotificationsUI::ShowQuestNotifications(bool show) {
    const auto& forward = HudLinks::Instance().QuestNotifications.Show;
    if (_questHudNotifications && forward) forward(*_questHudNotifications, show);
}

void HudNotificationsUI::SuspendQuestNotifications() {
    const auto& forward = HudLinks::Instance().QuestNotifications.Suspend;
    if (_questHudNotifications && forward) forward(*_questHudNotifications);
}

void HudNotificationsUI::ResumeQuestNotifications() {
    const auto& forward = HudLinks::Instance().QuestNotifications.Resume;
    if (_questHudNotifications && forward) forward(*_questHudNotifications);
}

// The banner becomes a child of this object and covers its area. The quests are suspended after it
// is created and resumed by its Dropped signal.
void HudNotificationsUI::HoldQuestsBackWhile(IUIObject& notice) {
    GetUIManager().CreateUiObject(&notice, &RectTransform(), this);
    SuspendQuestNotifications();
    // Not counted: the first banner to go lets the quests on again.
    const Weak<HudNotificationsUI> self = this;
    // The banner may go after the notice area itself, hence the weak reference and the check that
    // the area is still alive.
    notice.Dropped.Add([self](IDroppableObject&) {
        if (self && self->Alive()) self->ResumeQuestNotifications();
    });
}

void HudNotificationsUI::ShowIslandNotification(IUIObject& uiObject) {
    HoldQuestsBackWhile(uiObject);
}

// Bypasses the cooldowns, as do the other banners.
void HudNotificationsUI::ShowStartBossBattleNotification(Enemy& boss) {
    HoldQuestsBackWhile(*New<StartBossBattleNotificationUI>(boss));
}

void HudNotificationsUI::ShowBossWinWindow() {
    HoldQuestsBackWhile(*New<BossWinNotificationUI>());
}

// Soaring is reported only when the attempts go on. An attempt after a pause longer than 2 just
// restarts the timer. With the default delay of 0.6, another attempt 0.3 later shows nothing, and
// one at 0.8 asks for the notice. The delay in the view must stay below 2, or no attempt can pass
// both tests.
void HudNotificationsUI::OnSoaringNotAvailable() {
    if (_soaringEta > 2) {
        _soaringEta = 0;
        return;
    }
    if (_soaringEta > View().SoaringNotificationDelay)
        TryShowNotificationMessage("Soaring", Locale::GetString("Notification_Soaring"));
}

// The first argument here and in the handlers below is the cooldown key, not a shown text; two
// handlers with the same key would share one cooldown.
void HudNotificationsUI::OnDoubleJumpNotAvailable() {
    TryShowNotificationMessage("Double Jump", Locale::GetString("Notification_DoubleJump"));
}

void HudNotificationsUI::OnDashNotAvailable() {
    TryShowNotificationMessage("Dash", Locale::GetString("Notification_Dash"));
}

void HudNotificationsUI::OnWallNotAvailable() {
    TryShowNotificationMessage("Wall", Locale::GetString("Notification_Wall"));
}

void HudNotificationsUI::OnClimbingWallNotAvailable() {
    TryShowNotificationMessage("Climbing Wall", Locale::GetString("Notification_ClimbingWall"));
}

void HudNotificationsUI::OnHeroLandingNotAvailable() {
    TryShowNotificationMessage("HeroLanding", Locale::GetString("Notification_HeroLanding"));
}

// The waits are cancelled, not completed, since hiding the notices is pointless now. Each field is
// emptied first, so nothing finds a wait that is ending.
void HudNotificationsUI::OnDrop() {
    CancelRunning(std::exchange(_showScreenNotificationFuture, nullptr));
    CancelRunning(std::exchange(_showWindowNotificationFuture, nullptr));
    InteractableUIObject::OnDrop();
}

StartBossBattleNotificationUI::StartBossBattleNotificationUI(Enemy& boss) : _boss(&boss) {}

void StartBossBattleNotificationUI::OnInitialize() {
    UIObject::OnInitialize();
    // The name comes from the view description that belongs to the boss's model description, and
    // is written straight into the label.
    ViewBag::Get<CharacterViewDescription>(_boss->Description()).Name.ShowIn(*View().BossName);
}

// The wait for the clip begins only once the banner has finished showing.
void StartBossBattleNotificationUI::OnShowFinish() {
    _showFuture = CloseAfterAnimation(*this, *View().Animation);
}

void StartBossBattleNotificationUI::OnDrop() {
    // If the banner is dropped early, completing the wait still runs its listener, which stops the
    // clip.
    CompleteRunning(std::exchange(_showFuture, nullptr));
    UIObject::OnDrop();
}

void BossWinNotificationUI::OnShowFinish() {
    _showFuture = CloseAfterAnimation(*this, *View().Animation);
}

// Ends the wait in the same way as the boss battle's start banner, before the base class drops the
// object.
void BossWinNotificationUI::OnDrop() {
    CompleteRunning(std::exchange(_showFuture, nullptr));
    UIObject::OnDrop();
}

} // namespace Saltwake::World
