/*
 * Implements the desktop behaviour of the platform services. Browser checks the scheme of an
 * address and hands it to SDL. The others do no more than log or report that the service is
 * absent: their queries answer false or 0, and their requests call back at once with a refusal.
 */
#include "Engine/Platform/Services.h"

#include "Base/Log.h"

#include <SDL.h>

namespace Saltwake::Engine {

bool Browser::Open(const std::string& address) {
    if (address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:"))
        return Launch(address);
    Log::Warning("Not opening \"{}\": it is not a web address", address);
    return false;
}

bool Browser::Launch(const std::string& address) {
    // SDL hands the address to the opener as one argument; no shell reads it.
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Warning("Cannot open \"{}\": {}", address, SDL_GetError());
    return false;
}

bool AppPages::OpenStorePage(const std::string&) {
    Log::Info("This platform has no store page to open");
    return false;
}

bool AppPages::OpenSystemSettings() {
    Log::Info("This platform has no settings page to open");
    return false;
}

bool GameServices::IsAvailable() const {
    return false;
}
// Runs the callback before returning, so the caller must be ready for the answer before it asks.
// It must also pass a real callable: invoking an empty std::function throws
// std::bad_function_call.
void GameServices::Authenticate(std::function<void(SignInStatus)> finished) {
    finished(SignInStatus::Unavailable);
}
void GameServices::RequestServerSideAccess(bool, std::function<void(std::optional<std::string>)> finished) {
    finished(std::nullopt);
}

bool NotificationScheduler::IsAvailable() const {
    return false;
}
int NotificationScheduler::ApiLevel() const {
    return 0;
}

bool NotificationScheduler::AsksForPermission() const {
    return false;
}
bool NotificationScheduler::HasPermission() const {
    return false;
}
// The answer agrees with HasPermission, which stays false, and it too comes before the call
// returns.
void NotificationScheduler::RequestPermission(std::function<void(NotificationPermission)> answered) {
    answered(NotificationPermission::DeniedForGood);
}
bool NotificationScheduler::HasChannel(const std::string&) const {
    return false;
}
void NotificationScheduler::RegisterChannel(const NotificationChannel&) {}
// Gives no value rather than an id such as 0, so a caller cannot take the result for a
// notification that it could cancel.
std::optional<int> NotificationScheduler::Schedule(const LocalNotification&, const std::string&) {
    return std::nullopt;
}
void NotificationScheduler::Cancel(int) {}
void NotificationScheduler::CancelAll() {}

bool AnalyticsSink::IsAvailable() const {
    return false;
}
void AnalyticsSink::Initialize(const std::string&, const AnalyticsConfiguration&) {}
void AnalyticsSink::SetUserId(const std::string&) {}
void AnalyticsSink::SendEvent(const std::string&, const AnalyticsParameters&) {}

bool CrashSink::IsAvailable() const {
    return false;
}
void CrashSink::CheckDependencies(std::function<void(DependencyStatus)> finished) {
    finished(DependencyStatus::Missing);
}
void CrashSink::SetConsent(ConsentType, bool) {}
void CrashSink::SetCollectionEnabled(bool) {}
void CrashSink::Initialize() {}
void CrashSink::SetUncaughtExceptionsFatal(bool) {}
void CrashSink::SetUserId(const std::string&) {}
void CrashSink::SetCustomKey(const std::string&, const std::string&) {}
void CrashSink::AppendLog(const std::string&) {}
void CrashSink::SendEvent(const std::string&, const AnalyticsParameters&) {}

} // namespace Saltwake::Engine
