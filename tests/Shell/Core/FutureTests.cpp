/*
 * Drives futures frame by frame and checks how each one ends: by success, by a condition turning
 * true, by cancellation, or at once when nothing is awaited. Run starts a future, and Step or
 * Await then passes the frames in which it makes progress.
 */
#include "Engine/Platform/HttpClient.h"
#include "Shell/Game/Futures/AsyncAwait2Future.h"
#include "Shell/Game/Futures/CheckNotDownloadedAssetsFuture.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Futures/WaitFutures.h"
#include "Shell/Game/Futures/WebRequestFuture.h"
#include "tests/Shell/Support/ShellTest.h"

namespace Saltwake::Game {
namespace {

using Waiting = ShellTest;

TEST_F(Waiting, ARequestIsRepeatedBehindTheOverlayUntilItSucceeds) {
    int requests = 0;
    int overlays = 0;
    // The first two answers are 500 and the third is 200, so the request has to go out three times
    // and ask for an overlay twice.
    const SimulatedNetwork network([&](const HttpRequest&) {
        HttpResponse response;
        response.Status = ++requests < 3 ? 500 : 200;
        response.Body = "1,2";
        return response;
    });
    const auto request = New<WebRequestFuture>(HttpRequest::Get("http://127.0.0.1/list"), [&] {
        ++overlays;
        return FutureUtil::Wait(0.1f)->Run();
    });
    request->Run();
    Step(10);
    EXPECT_EQ(overlays, 0);
    // Until this scene exists no overlay is asked for, so the count is still 0 after ten frames.
    Scenes::CreateEmpty("Splash");
    Await(request);
    EXPECT_EQ(overlays, 2);
    EXPECT_EQ(request->DownloadHandler().Body, "1,2");
}

TEST_F(Waiting, AConditionIsPolledAndARestartLetsGoOfIt) {
    bool holds = false;
    const auto wait = New<WaitConditionFuture>([&] { return holds; })->Run();
    Step(20);
    EXPECT_FALSE(wait->HasEnded());
    holds = true;
    Await(wait, 0.2f);
    EXPECT_TRUE(New<WaitConditionFuture>([] { return true; })->Run()->IsDone());

    // The weak reference leaves the loops as the future's only holder, so it expires once they let
    // go.
    const Weak<IFuture> endless = New<WaitConditionFuture>([] { return false; })->Run();
    RestartLoops();
    Step();
    EXPECT_FALSE(endless);
}

TEST_F(Waiting, AFailedTaskIsLoggedAndCancelsItsFuture) {
    std::promise<void> task;
    const auto wait = New<AsyncAwait2Future>(task.get_future().share())->Run();
    Step();
    LogCapture log;
    task.set_exception(std::make_exception_ptr(Error("torn sail")));
    Step();
    EXPECT_TRUE(wait->IsCancelled());
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(Waiting, ShippedAssetsNeedNoDownload) {
    const auto check = New<CheckNotDownloadedAssetsFuture>();
    check->AddAsset("Locale/ru");
    Await(check);
    EXPECT_TRUE(check->IsDone());
    EXPECT_TRUE(check->Result().empty());
    // With no assets added the check is done when Run returns, without a step.
    EXPECT_TRUE(New<CheckNotDownloadedAssetsFuture>()->Run()->IsDone());
}

} // namespace

} // namespace Saltwake::Game
