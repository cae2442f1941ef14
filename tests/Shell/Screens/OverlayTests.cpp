/*
 * Raises message overlays through a server-error event or NotificationsComponent, then checks what
 * the scene shows and what its waiters learn. Results are read through the helpers of ScreensTest,
 * whose counter goes up with each Restart event.
 */
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Screens/NotificationOverlayUI.h"
#include "Shell/Game/Screens/NotificationsComponent.h"
#include "Shell/Game/Services/Communication/CommunicationService.h"
#include "tests/Shell/Screens/ScreensTest.h"

namespace Saltwake::Game {
namespace {

using Overlays = ScreensTest;

TEST_F(Overlays, AServerErrorRestartsTheGameOnceItsNoticeHasClosed) {
    for (const bool isUnanswered : {true, false}) {
        // The fixture lives through both rounds, so the count of the first must not leak into the
        // second.
        Restarts = 0;
        GEvent::Call(CommunicationService::ServerError, New<Box<bool>>(isUnanswered));
        StepSeconds(1);
        EXPECT_THAT(TextOf("Message/Text"),
                    testing::HasSubstr(isUnanswered ? "does not answer" : "did not accept"));
        Part<Button>("OkButton").Click();
        Step();
        // One step after the click is still too early: the restart must follow the closing of the
        // notice, not the press.
        EXPECT_EQ(Restarts, 0);
        StepSeconds(1);
        EXPECT_EQ(Restarts, 1);
        EXPECT_FALSE(Shown("OkButton"));
    }
    GlobalState::SetInitialized(false);
    GEvent::Call(CommunicationService::ServerError, New<Box<bool>>(true));
    StepSeconds(1);
    EXPECT_FALSE(Shown("OkButton"));
}

TEST_F(Overlays, OnlyTheFirstPressCounts) {
    Preload("UI/Shared/ApproveOverlay");
    const auto overlay = NotificationsComponent::Instance().ShowNotificationImmediately(
        OverlayUIType::Approve, MessageType::ChangeLocale, false);
    const auto approved = overlay->WaitOkApprove()->Run();
    const auto cancelled = overlay->WaitCancelApprove()->Run();
    Part<Button>("CancelButton").Click();
    // Press goes on for 0.6 seconds, so an answer from this second button would have reached
    // approved before the checks.
    Press("OkButton");
    EXPECT_TRUE(cancelled->IsDone());
    EXPECT_FALSE(approved->HasEnded());
}

TEST_F(Overlays, WhatIsNoMessageOrNoKindIsRefused) {
    NotificationsComponent& host = NotificationsComponent::Instance();
    EXPECT_THROW(host.ShowNotificationAsync(OverlayUIType::Info, MessageType::None, false), OutOfRangeError);
    EXPECT_THROW(host.ShowNotificationImmediately(OverlayUIType::None, MessageType::Upgrade, false),
                 OutOfRangeError);
}

} // namespace
} // namespace Saltwake::Game
