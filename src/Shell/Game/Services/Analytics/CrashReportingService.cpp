/*
 * Sets up crash reporting in two stages: the constructor asks for a check of the dependencies, and
 * the callback configures the sink once the answer is good. The other methods pass straight
 * through to the sink and do not look whether that setup has taken place.
 */
#include "Shell/Game/Services/Analytics/CrashReportingService.h"

#include "Base/Delegate.h"
#include "Base/Log.h"
#include "Shell/Game/Common/GlobalState.h"

namespace Saltwake::Game {

CrashReportingService::CrashReportingService() {
    // A platform without such a service has not failed at anything.
    if (!CrashSink::Current().IsAvailable()) return;
    // The delegate refers to this object weakly, so a pending check does not keep it alive.
    CrashSink::Current().CheckDependencies(
        Delegate<void(DependencyStatus)>::Weakly(this, &CrashReportingService::OnDependenciesChecked));
}

void CrashReportingService::OnDependenciesChecked(DependencyStatus status) {
    // Any other status ends the setup here: collection is not switched on and no user is set.
    if (status != DependencyStatus::Available)
        return Log::Error("Not all dependencies of crash reporting were resolved: {}", EnumName(status));

    CrashSink& sink = CrashSink::Current();
    for (const ConsentType type : {ConsentType::AnalyticsStorage, ConsentType::AdStorage,
                                   ConsentType::AdUserData, ConsentType::AdPersonalization}) {
        // All the consents are in place before collection is switched on below.
        sink.SetConsent(type, true);
    }
    sink.SetCollectionEnabled(true);
    sink.Initialize();
    sink.SetUncaughtExceptionsFatal(true);
    CrashReportSetUserId();
    Log::Info("Crash reporting and app analytics are initialised");
}

void CrashReportingService::CrashReportSetUserId() {
    // Joined with a hyphen, as in AnalyticsService, so that both services know the player by the
    // same id.
    CrashSink::Current().SetUserId(GlobalState::AuthType() + "-" + GlobalState::AuthId());
}

void CrashReportingService::CrashReportLog(const std::string& message) {
    CrashSink::Current().AppendLog(message);
}

void CrashReportingService::CrashReportSetCustomKey(const std::string& key, const std::string& value) {
    CrashSink::Current().SetCustomKey(key, value);
}

void CrashReportingService::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    CrashSink::Current().SendEvent(name, parameters);
}

void CrashReportingService::TestCrash() {
    // Counts as a fatal crash only if nothing catches it and the setup above has run.
    throw Error("Тестовый сбой для проверки отчётов о сбоях");
}

} // namespace Saltwake::Game
