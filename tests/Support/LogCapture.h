#pragma once

#include "Base/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace Saltwake {

/// Collects what is logged while it exists. A logged error fails the running test, unless the test
/// has claimed it with TakeErrors.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// True while a test is collecting the log itself.
    static bool IsActive();

    // Each hands over the lines logged since its last call.
    std::vector<std::string> TakeErrors() { return Take(LogLevel::Error); }
    std::vector<std::string> TakeWarnings() { return Take(LogLevel::Warning); }
    std::vector<std::string> TakeInfos() { return Take(LogLevel::Info); }

private:
    std::vector<std::string> Take(LogLevel level);

    std::mutex _mutex;
    std::vector<std::string> _linesByLevel[3];
    LogListener _listener;
};

} // namespace Saltwake
