#include "Shell/Game/Services/Notifications/NotificationHelper.h"

#include "Base/Lists.h"
#include "Base/Log.h"
#include "Base/Numbers.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Jobs/ActiveJobs.h"
#include "Model/Game.Models/Jobs/Job.h"
#include "Model/Game.Models/Resources/RenewableResource.h"
#include "Model/Game.Models/Resources/ResourceRules.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Model/Game.Models/Shops/IAShop.h"
#include "Model/Game.Models/Shops/IAShopGachaOffer.h"
#include "Runtime/SharedUtils/Services/DefaultContainer.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/SaveDataService.h"

namespace Saltwake::Game::NotificationHelper {
namespace {

using namespace std::chrono_literals;
using enum NotificationType;

// Where the number of each type's last text is kept.
constexpr std::string_view SaveSection = "Global";
constexpr std::string_view SaveGroup = "Notifications";

/// Each is the key of a text, and with "_title" that of its title.
const OrderedMap<NotificationType, std::vector<std::string_view>> NotificationIds = {
    {Inactive1, {"PN_Inactive_1d_v1", "PN_Inactive_1d_v2", "PN_Inactive_1d_v3"}},
    {Inactive3, {"PN_Inactive_3d_v1", "PN_Inactive_3d_v2"}},
    {Inactive7, {"PN_Inactive_7d"}},
    {Inactive10, {"PN_Inactive_10d"}},
    {Inactive14, {"PN_Inactive_14d"}},
    {Production, {"PN_Ship_QueueFreed"}},
    {GachaAvailable, {"PN_Gacha_Available"}},
};

constexpr std::pair<NotificationType, int> InactivityHours[] = {
    {Inactive1, 22}, {Inactive3, 72}, {Inactive7, 168}, {Inactive10, 240}, {Inactive14, 336}};

void Schedule(NotificationType type, LocalTime time) {
    const std::string id(NextNotificationId(type));
    GetService().ScheduledNotification(type, id + "_title", id, time, AndroidChannel);
}

/// 0 when nothing is under way.
int64_t LatestFinishTs(IContext& context) {
    int64_t latest = 0;
    for (ShipBuilding& building :
         context.GetChild<ShipBuildingCollection>(BlEntityId::ShipBuilding).GetSortedCollection()) {
        for (const ProductionSlot& slot : building.Slots().GetSortedCollection()) {
            if (slot.InProduction()) latest = std::max(latest, slot.GetFinishTs());
        }
    }
    for (const Job* job : context.GetChild<ActiveJobs>(BlEntityId::ActiveJobs).Jobs()) {
        if (job->IsJobRunning()) latest = std::max(latest, job->GetFinishTs());
    }
    return latest;
}

} // namespace

NotificationService& GetService() {
    if (const Ref<NotificationService> service = Locator::Resolve<NotificationService>()) return *service;
    return *Locator::Register(New<DefaultContainer>("notifications"))->Register<NotificationService>();
}

void RegisterAllReturnInGameNotifications() {
    for (const auto& [type, delayHours] : InactivityHours)
        Schedule(type, GetNextPlannedNotificationTime(LocalTime::Now(), delayHours));
}

void RegisterProductionNotification() {
    IContext& context = *GlobalState::Context();
    const std::chrono::milliseconds wait(LatestFinishTs(context) - context.UtcNow());
    if (wait >= 20min) Schedule(Production, LocalTime::Now() + wait);
}

void RegisterShopNotifications() {
    constexpr int Never = std::numeric_limits<int>::max();
    int soonest = Never;
    IAShop& shop = GlobalState::Context()->GetChild<IAShopCollection>(BlEntityId::IAShops).GetCurrent();
    for (IAShopOffer& offer : shop.Offers().GetSortedCollection()) {
        auto* price = As<RenewableResourcePrice>(offer.Description().Price);
        if (Is<IAShopGachaOffer>(&offer) && price && price->Resource().GetAmount() == 0)
            soonest = std::min(soonest, price->Resource().GetLastTime());
    }
    if (soonest > 0 && soonest != Never)
        Schedule(GachaAvailable, LocalTime::Now() + std::chrono::seconds(soonest));
}

std::string_view NextNotificationId(NotificationType type) {
    const std::vector<std::string_view>& variants = NotificationIds.At(type);
    const std::optional<std::string> stored =
        SaveDataService::ReadKey(SaveSection, SaveGroup, EnumName(type));
    const std::optional<int> last = stored ? Numbers::TryParseInt(*stored) : -1;
    if (!last) return variants.front();

    // Unsigned, so that no stored number can lead out of the list.
    const size_t next = (static_cast<size_t>(*last) + 1) % variants.size();
    SaveDataService::CreateKey(SaveSection, SaveGroup, EnumName(type), std::to_string(next));
    return variants[next];
}

LocalTime GetNextPlannedNotificationTime(LocalTime now, int delayHours) {
    const LocalTime due = now + std::chrono::hours(delayHours);
    if (due.Hour() <= 10) return due.Date() + 10h;
    if (due.Hour() <= 20) return due.Date() + 20h;
    return due.Date() + 24h + 10h;
}

void RegisterTestNotification() {
    GetService().ScheduledNotification(Inactive1, "TestTitle", "TestText", LocalTime::Now() + 3min,
                                       AndroidChannel);
}

void Test(int delayHours) {
    for (int hour = 0; hour < 24; ++hour) {
        const LocalTime time(2025, 1, 1, hour);
        Log::Info("{} => {}", time.ToString(), GetNextPlannedNotificationTime(time, delayHours).ToString());
    }
}

} // namespace Saltwake::Game::NotificationHelper
