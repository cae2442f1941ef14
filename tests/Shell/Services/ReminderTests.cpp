/*
 * Checks the reminders that the game schedules with the phone: when they come, what they say, what
 * cancels them and how the permission is asked. The fixture puts a scheduler in place that answers
 * permission requests at once and records what is scheduled and cancelled. The tests call the
 * registration helpers or the notification service and then read those records, so none waits for
 * a real notification. Where the time of day matters, the virtual clock is moved before the player
 * is loaded, so that the models start from that time.
 */
#include "Engine/Platform/Services.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Jobs/ActiveJobs.h"
#include "Model/Game.Models/Jobs/Job.h"
#include "Model/Game.Models/Resources/RenewableResource.h"
#include "Model/Game.Models/Settings/PlayerSettings.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Shell/Game/Services/Notifications/NotificationHelper.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "tests/Shell/Services/ServicesTest.h"

namespace Saltwake::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using namespace NotificationHelper;
using namespace std::chrono_literals;

struct Phone final : NotificationScheduler {
    bool IsAvailable() const override { return true; }
    bool AsksForPermission() const override { return Asks; }
    bool HasPermission() const override { return IsPermitted; }
    // Answers inside the call, so a test can check the outcome on its next line.
    void RequestPermission(std::function<void(NotificationPermission)> answered) override {
        answered(Answer);
    }
    // The id is the length of the list after the push, so ids run from 1 in the order of
    // scheduling: index 2 has id 3. Cancel leaves the list alone, so an id does not come twice in
    // a test.
    std::optional<int> Schedule(const LocalNotification& notification, const std::string&) override {
        Scheduled.push_back(notification);
        return CountOf(Scheduled);
    }
    void Cancel(int id) override { Cancelled.push_back(id); }

    bool Asks = false;
    bool IsPermitted = false;
    NotificationPermission Answer = NotificationPermission::Granted;
    std::vector<LocalNotification> Scheduled;
    std::vector<int> Cancelled;
};

class Reminders : public ServicesTest {
protected:
    /// Whatever the time zone.
    static void MoveClockTo(std::chrono::minutes timeOfDay) {
        // The shift is the distance between two local times of the same date, and it is added to
        // the UTC clock, so the zone's offset drops out. At 15:00 local time, 22h moves the clock
        // seven hours on and 9h moves it six hours back.
        const LocalTime now = LocalTime::Now();
        Application::Current().GetVirtualClock()->SetUtcNowMs(Clock::UtcNowMs() +
                                                              (now.Date() + timeOfDay - now).count());
    }

    // Declared before the override that refers to it, so that it is built first and destroyed
    // last.
    Phone Device;
    NotificationScheduler::Override Override{Device};
};

TEST_F(Reminders, ComeAtTenOrAtEight) {
    // The rows fit 22 hours added to the time and then a choice of slot. 12:50 becomes 10:50 and
    // still gets 10:00, 13:00 becomes 11:00 and gets 20:00, 22:59 becomes 20:59 and keeps 20:00,
    // and 23:10 becomes 21:10 and moves on to 10:00 of the day after.
    const std::pair<LocalTime, std::string> cases[] = {{{2025, 1, 1, 9, 30}, "02 10:00"},
                                                       {{2025, 1, 1, 12, 50}, "02 10:00"},
                                                       {{2025, 1, 1, 13, 0}, "02 20:00"},
                                                       {{2025, 1, 1, 22, 59}, "02 20:00"},
                                                       {{2025, 1, 1, 23, 10}, "03 10:00"}};
    for (const auto& [now, expected] : cases)
        EXPECT_EQ(GetNextPlannedNotificationTime(now, 22).ToString("%d %H:%M"), expected);
}

TEST_F(Reminders, TheirTextsTakeTurnsAndNameThePlayer) {
    RegisterAllReturnInGameNotifications();
    ASSERT_EQ(Device.Scheduled.size(), 5u);
    // No player is loaded yet, so the placeholder stays in the text.
    EXPECT_THAT(Device.Scheduled[0].Text, HasSubstr("(playerName)"));

    LoadPlayer().GetChild<PlayerSettings>(BlEntityId::Settings).SetPlayerName("Maren");
    // Each call schedules five, so these three bring the list to 20, and index 15 opens the fourth
    // round. Its title is that of index 0 again, now with the player's name in the text.
    for (int pause = 0; pause < 3; ++pause) RegisterAllReturnInGameNotifications();
    EXPECT_EQ(Device.Scheduled[15].Title, Device.Scheduled[0].Title);
    EXPECT_THAT(Device.Scheduled[15].Text, HasSubstr("Maren"));
    std::set<std::string> titles;
    for (const LocalNotification& sent : Device.Scheduled) {
        EXPECT_THAT(sent.Title + sent.Text, testing::Not(HasSubstr("undefined")));
        titles.insert(sent.Title);
    }
    EXPECT_EQ(titles.size(), 8u);

    GetService().CancelNotifications(NotificationType::Inactive3);
    // The second notification of each round of five has the ids 2, 7, 12 and 17. Cancelling the
    // type cancels those of all four rounds, not just the latest.
    EXPECT_THAT(Device.Cancelled, ElementsAre(2, 7, 12, 17));
    // The saved value is no number: the first text is chosen, and the value stays as it was.
    SaveDataService::CreateKey("Global", "Notifications", "Inactive1", "two");
    EXPECT_EQ(NextNotificationId(NotificationType::Inactive1), "PN_Inactive_1d_v1");
    EXPECT_EQ(SaveDataService::ReadKey("Global", "Notifications", "Inactive1"), "two");
}

TEST_F(Reminders, WorkAboardIsAnnouncedWhenItEndsLateEnoughButNotAtNight) {
    MoveClockTo(22h);
    // 1260000 ms are 21 minutes, so a job started at 22:00 ends at 22:21.
    LoadPlayer(R"({"jobs": {"tutorial": {"duration": 1260000}}})");
    ModelAt<ShipBuilding>("ship-buildings.Cabin").Build(0, 0);
    ModelAt<Job>("jobs.tutorial").StartJob({&ModelAt<Hero>("heroes.captain")});
    RegisterProductionNotification();
    ASSERT_EQ(Device.Scheduled.size(), 1u);
    EXPECT_EQ(Device.Scheduled[0].FireTime.ToString("%H:%M"), "22:21");
    // The end at 22:21 is now 19 minutes away instead of 21, which is too soon for another
    // notification.
    MoveClockTo(22h + 2min);
    RegisterProductionNotification();
    EXPECT_EQ(Device.Scheduled.size(), 1u);

    // Of 07:59, 08:00, 22:29 and 22:30 only the middle two are accepted: the first minute of the
    // day's span counts, the closing one does not. The list grows from one to three.
    for (const auto time : {8h - 1min, 8h + 0min, 22h + 29min, 22h + 30min})
        GetService().ScheduledNotification(NotificationType::Production, "TestTitle", "TestText",
                                           LocalTime(2025, 1, 1) + time, AndroidChannel);
    ASSERT_EQ(Device.Scheduled.size(), 3u);
    EXPECT_EQ(Device.Scheduled[1].FireTime.Hour(), 8);
    EXPECT_EQ(Device.Scheduled[2].FireTime.Minute(), 29);
}

TEST_F(Reminders, AGachaIsAnnouncedOnceItsFreeRunsAreSpent) {
    MoveClockTo(9h);
    LoadPlayer(
        R"({"renewable-resources": {"ad": {"recoveryTime": 3600000}}, "game-shops": {"main": {"offers": {"gacha":
                   {"price": {"type": "renewableResource", "path": "renewable-resources.ad"}}}}}})");
    auto& tokens = ModelAt<RenewableResource>("renewable-resources.ad");
    // With a token left the player can still have a free run, so there is nothing to announce. At
    // zero, the recovery time of 3600000 ms, one hour, puts the notification at 10:00.
    tokens.Set(1);
    RegisterShopNotifications();
    EXPECT_TRUE(Device.Scheduled.empty());
    tokens.Set(0);
    RegisterShopNotifications();
    ASSERT_EQ(Device.Scheduled.size(), 1u);
    EXPECT_EQ(Device.Scheduled[0].FireTime.ToString("%H:%M"), "10:00");
}

TEST_F(Reminders, PermissionIsAskedOnlyWhereTheSystemWantsThat) {
    using enum NotificationPermission;
    // Only the last three rows depend on the answer. In the others it is set against the expected
    // result, so that using it would show: where the system does not ask, a missing permission
    // counts as denied for good, even with the answer Granted.
    const struct {
        bool asks, isPermitted;
        NotificationPermission answer;
        std::string_view expected;
    } cases[] = {{false, true, Denied, "PermissionGranted"},
                 {false, false, Granted, "PermissionDeniedAndDontAskAgain"},
                 {true, true, Denied, "PermissionGranted"},
                 {true, false, Granted, "PermissionGranted"},
                 {true, false, Denied, "PermissionDenied"},
                 {true, false, DeniedForGood, "PermissionDeniedAndDontAskAgain"}};
    for (const auto& [asks, isPermitted, answer, expected] : cases) {
        // Assigning one tie to another copies the row's values through the references into the
        // phone's fields.
        std::tie(Device.Asks, Device.IsPermitted, Device.Answer) = std::tie(asks, isPermitted, answer);
        // Stays empty if the callback has not run when the request returns, and then the
        // comparison fails.
        std::string given;
        GetService().RequestNotificationPermission([&](std::string_view permission) { given = permission; });
        EXPECT_EQ(given, expected);
    }
}

} // namespace
} // namespace Saltwake::Game
