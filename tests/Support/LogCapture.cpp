/*
 * Gathers log lines by level under a lock and turns errors nobody has taken into test failures.
 */
#include "tests/Support/LogCapture.h"

#include <atomic>
#include <gtest/gtest.h>

namespace Saltwake {
namespace {

std::atomic<int> activeCaptures = 0;

} // namespace

// The listener is the last member, so the mutex and lists exist before it and outlive it.
LogCapture::LogCapture()
    : _listener([this](LogLevel level, std::string_view message) {
          const std::scoped_lock lock(_mutex);
          _linesByLevel[static_cast<int>(level)].emplace_back(message);
      }) {
    ++activeCaptures;
}

LogCapture::~LogCapture() {
    --activeCaptures;
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "Logged error: " << error;
}

bool LogCapture::IsActive() {
    return activeCaptures > 0;
}

std::vector<std::string> LogCapture::Take(LogLevel level) {
    const std::scoped_lock lock(_mutex);
    // Leaves an empty list behind, so no line is handed over twice.
    return std::exchange(_linesByLevel[static_cast<int>(level)], {});
}

} // namespace Saltwake
