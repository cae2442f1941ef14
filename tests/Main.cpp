#include "Base/Object.h"
#include "Base/UnsavedRandom.h"
#include "tests/Support/LogCapture.h"

#include <cstdlib>
#include <gmock/gmock.h>

namespace Saltwake {
namespace {

/// Gives every test the same start, and frees what it let go of.
class TestHygiene final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { UnsavedRandom::Seed(1); }
    void OnTestEnd(const testing::TestInfo&) override { Object::Collect(); }
};

void FailOnUnexpectedError(LogLevel level, std::string_view message) {
    if (level == LogLevel::Error && !LogCapture::IsActive()) ADD_FAILURE() << "Logged error: " << message;
}

} // namespace
} // namespace Saltwake

int main(int argc, char** argv) {
    using namespace Saltwake;
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new TestHygiene);
    Log::SetConsoleOutput(std::getenv("SALTWAKE_TEST_LOG") != nullptr);
    // A new player takes the system's language. The tests expect the English of a system that names none,
    // whatever the language of the one who runs them; the tests of that choice set their own.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) ::unsetenv(variable);
    const LogListener errors(FailOnUnexpectedError);
    return RUN_ALL_TESTS();
}

/// Keeps every library loaded. Closing a window unloads the GL driver, and LeakSanitizer would then
/// report the tables that only the driver's own globals point to.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
