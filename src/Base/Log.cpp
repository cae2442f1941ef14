/*
 * Sends each line to standard error and then to the registered listeners, all under one lock, so
 * lines from different threads never interleave. The state is created on first use.
 */
#include "Base/Log.h"

#include <mutex>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <vector>

namespace Saltwake {
namespace {

struct LogState {
    LogState() { console.set_pattern("%T.%e %^%L%$ %v"); }

    // Recursive, because a callback runs with the lock held and may itself log or create a
    // listener.
    std::recursive_mutex mutex;
    spdlog::logger console{"saltwake", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<const LogListener::Callback*> listeners;
};

// Never destroyed, so that it can be written to while the process exits.
LogState& State() {
    static auto* state = new LogState;
    return *state;
}

} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    static constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn,
                                                           spdlog::level::err};
    LogState& state = State();
    const std::scoped_lock lock(state.mutex);
    state.console.log(Levels[static_cast<int>(level)], spdlog::string_view_t(message));
    // Goes by index, since a callback that adds a listener may reallocate the vector.
    for (size_t i = 0; i < state.listeners.size(); ++i) (*state.listeners[i])(level, message);
}

void Log::SetConsoleOutput(bool isEnabled) {
    State().console.set_level(isEnabled ? spdlog::level::info : spdlog::level::off);
}

bool Log::Guarded(FunctionRef<void()> callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& failure) {
        // Takes in whatever derives from std::exception, as Error does; other thrown types pass on
        // to the caller.
        Write(LogLevel::Error, failure.what());
        return false;
    }
}

LogListener::LogListener(Callback callback) : _callback(std::move(callback)) {
    const std::scoped_lock lock(State().mutex);
    State().listeners.push_back(&_callback);
}

LogListener::~LogListener() {
    // Waits out a line that another thread is delivering, so the callback is not destroyed while
    // it runs there.
    const std::scoped_lock lock(State().mutex);
    std::erase(State().listeners, &_callback);
}

} // namespace Saltwake
