/*
 * Runs the platform services inside a whole application instead of one by one. The first two tests
 * use the application that the fixture has started and advance it with Step; the last two stop it
 * and call Application::Main themselves, checking the exit code.
 */
#include "Engine/Input/Input.h"
#include "Engine/Input/InputSimulator.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/HttpClient.h"
#include "Engine/Platform/Preferences.h"
#include "tests/Engine/Support/EngineTest.h"
#include "tests/Engine/Support/EnvironmentVariable.h"

#include <csignal>

namespace Saltwake::Engine {
namespace {

using PlatformModuleTest = EngineTest;

TEST_F(PlatformModuleTest, AFrameLetsInputAndAnswersIn) {
    const SimulatedNetwork network([](const HttpRequest&) { return HttpResponse{.Status = 200}; });
    const Ref<HttpExchange> exchange = HttpClient::Send(HttpRequest::Get("https://server.invalid/"));
    InputSimulator::KeyDown("W");
    Step();
    EXPECT_TRUE(exchange->IsDone());
    EXPECT_TRUE(InputControl("Keyboard/W").IsPressed());
}

TEST_F(PlatformModuleTest, OnlyTheUsersFilesOutliveAnApplication) {
    InputSimulator::KeyDown("W");
    Preferences::SetInt("Count", 3);
    Step();
    // Starting again must forget the held key but keep the preference, although the test never
    // saves it explicitly.
    Start(Settings());
    EXPECT_FALSE(InputControl("Keyboard/W").IsPressed());
    EXPECT_EQ(Preferences::GetInt("Count"), 3);
    EXPECT_TRUE(Files::Exists(Settings().UserFolder / "data/preferences.json"));
}

TEST_F(PlatformModuleTest, TerminationEndsTheRunInGoodOrder) {
    ApplicationSettings settings = Settings();
    settings.Display = DisplayMode::Offscreen;
    Stop();
    // By default SIGTERM would kill the test process, so Main must be handling the signal by the
    // time it calls this function.
    EXPECT_EQ(Application::Main(settings, [] { std::raise(SIGTERM); }), EXIT_SUCCESS);
}

TEST_F(PlatformModuleTest, WithoutOpenGlEs3TheGameSaysSoAndFails) {
    LogCapture log;
    const EnvironmentVariable driver("SDL_VIDEODRIVER", "dummy");
    ApplicationSettings settings = Settings();
    settings.Display = DisplayMode::Window;
    Stop();
    // Quit keeps the run from going on forever should the window open after all.
    EXPECT_EQ(Application::Main(settings, [] { Application::Current().Quit(); }), EXIT_FAILURE);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("needs OpenGL ES 3.0")));
}

} // namespace
} // namespace Saltwake::Engine
