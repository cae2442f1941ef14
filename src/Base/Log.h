#pragma once

#include "Base/FunctionRef.h"

#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>

namespace Saltwake {

enum class LogLevel { Info, Warning, Error };

/// The process-wide log. Any thread may write to it.
namespace Log {

void Write(LogLevel level, std::string_view message);

/// Switches the lines on standard error off or on; listeners hear everything either way.
void SetConsoleOutput(bool isEnabled);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs one callback so that its failure is logged as an error and ends only that callback.
/// Tells whether it ran to its end.
bool Guarded(FunctionRef<void()> callback);

} // namespace Log

/// Hears every log line for as long as it exists: on the thread that writes it, one line at a time.
class LogListener {
public:
    using Callback = std::function<void(LogLevel level, std::string_view message)>;

    explicit LogListener(Callback callback);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    Callback _callback;
};

} // namespace Saltwake
