#pragma once

#include "Base/Object.h"
#include "Engine/Platform/Services.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// Switches the platform's crash reporting on, where there is any, and tells it who is playing. Made once,
/// after the sign-in. The rest is for developers who are hunting a fault.
class CrashReportingService final : public Object {
public:
    CrashReportingService();

    void CrashReportSetUserId();
    // These two travel with the next report.
    void CrashReportLog(const std::string& message);
    void CrashReportSetCustomKey(const std::string& key, const std::string& value);

    void LogEvent(const std::string& name, const AnalyticsParameters& parameters = {});
    [[noreturn]] void TestCrash();

private:
    void OnDependenciesChecked(DependencyStatus status);
};

} // namespace Saltwake::Game
