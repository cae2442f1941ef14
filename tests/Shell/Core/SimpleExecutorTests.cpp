/*
 * Checks a worker thread that takes jobs from a queue one at a time, survives a job that throws,
 * and stops on Cancel or through its stop source. Latches hold the jobs at known points, so no
 * result depends on thread timing. Each case waits for the worker's closing log line before its
 * locals go out of scope.
 */
#include "Shell/Game/Utils/Threads/SimpleExecutor.h"
#include "tests/Support/Expect.h"
#include "tests/Support/LogCapture.h"

#include <chrono>
#include <latch>
#include <thread>

namespace Saltwake::Game {
namespace {

/// The worker's last words, which it logs as it leaves its loop.
void AwaitTheWorkersEnd(LogCapture& log) {
    std::vector<std::string> infos;
    // Polls up to 1000 times with a pause of 2 ms, so a worker that never ends fails the check
    // after about two seconds instead of hanging.
    for (int i = 0; i < 1000 && infos.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        infos = log.TakeInfos();
    }
    EXPECT_THAT(infos, testing::ElementsAre("SimpleExecutor: OperationCanceledException"));
}

TEST(SimpleExecutorTest, RunsItsJobsInOrderOffTheMainThreadAndOutlivesAFailingOne) {
    LogCapture log;
    SimpleExecutor executor;
    const auto mainThread = std::this_thread::get_id();
    std::string trace;
    std::latch done(1);
    executor.AddJob([&] { trace += std::this_thread::get_id() == mainThread ? "main" : "1"; });
    executor.AddJob([] { throw Error("disk full"); });
    executor.AddJob([&] {
        trace += "2";
        done.count_down();
    });

    // The last job opens the latch after writing, so the trace can be read here without a lock.
    // Since jobs run in order, the failing one has been logged by then too.
    done.wait();
    EXPECT_EQ(trace, "12");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("disk full")));
    executor.Cancel();
    AwaitTheWorkersEnd(log);
}

TEST(SimpleExecutorTest, CancellingDropsTheQueueLetsTheRunningJobEndAndRefusesLaterOnes) {
    LogCapture log;
    SimpleExecutor executor;
    std::latch entered(1);
    std::latch opened(1);
    bool ended = false;
    executor.AddJob([&] {
        entered.count_down();
        opened.wait();
        ended = true;
    });
    // Once the first job has entered it is off the queue, so the count of 1 below is the second
    // job alone.
    entered.wait();
    executor.AddJob([] { ADD_FAILURE() << "A queued job ran after the cancel"; });
    EXPECT_EQ(executor.JobsCount(), 1);

    // Cancel returns although the running job is still blocked on its latch; waiting for it here
    // would never end.
    executor.Cancel();
    EXPECT_EQ(executor.JobsCount(), 0);
    executor.AddJob([] { ADD_FAILURE() << "A job added after the cancel ran"; });
    EXPECT_EQ(executor.JobsCount(), 0);
    opened.count_down();
    AwaitTheWorkersEnd(log);
    // Read only after the worker's last log line, when the job can no longer be writing it.
    EXPECT_TRUE(ended);
    EXPECT_FALSE(executor.IsBusy());
}

TEST(SimpleExecutorTest, ItsCancellationSourceStopsAnIdleWorker) {
    LogCapture log;
    SimpleExecutor executor;
    std::latch done(1);
    executor.AddJob([&] { done.count_down(); });
    done.wait();

    // The copy shares its stop state with the executor's own source, so a request made on it
    // reaches the worker.
    std::stop_source cancellation = executor.Cancellation();
    EXPECT_FALSE(cancellation.stop_requested());
    cancellation.request_stop();
    AwaitTheWorkersEnd(log);
    executor.AddJob([] { ADD_FAILURE() << "A job ran after the stop"; });
    EXPECT_EQ(executor.JobsCount(), 0);
    EXPECT_TRUE(executor.Cancellation().stop_requested());
}

TEST(SimpleExecutorTest, StoppingItsCancellationSourceDropsTheQueueAsCancellingDoes) {
    LogCapture log;
    SimpleExecutor executor;
    std::latch entered(1);
    std::latch opened(1);
    executor.AddJob([&] {
        entered.count_down();
        opened.wait();
    });
    entered.wait();
    executor.AddJob([] { ADD_FAILURE() << "A queued job ran after the stop"; });

    executor.Cancellation().request_stop();
    // The queue is empty as soon as the request returns, while the first job is still held.
    EXPECT_EQ(executor.JobsCount(), 0);
    opened.count_down();
    AwaitTheWorkersEnd(log);
    EXPECT_FALSE(executor.IsBusy()) << "nothing is left to save";
}

} // namespace
} // namespace Saltwake::Game
