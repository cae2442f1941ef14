/*
 * Exercises executors that run futures on worker threads: order, choice of queue, failure,
 * shutdown and the way back to the main loop. Latches fix the moments that matter, so the tests
 * don't rely on sleeping. A gate blocks one worker, which makes it certain what is running and
 * what still waits. The last two tests collect objects on the main thread while workers are busy.
 */
#include "Runtime/Futures/FutureTask.h"
#include "Runtime/SharedUtils/Executors/FixedThreadsExecutor.h"
#include "Runtime/SharedUtils/Executors/SingleThreadExecutor.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "tests/Support/Expect.h"
#include "tests/Support/LogCapture.h"

#include <latch>

namespace Saltwake::SharedUtils {
namespace {

Ref<IFuture> Task(Action work) {
    return New<FutureTask<int>>([work](int) { work(); }, 0);
}

/// Keeps one worker busy from its construction until it is opened.
class Gate {
public:
    // Returns only once a worker is inside the task, so futures added afterwards find that worker
    // occupied. The task uses this object's latches, so the gate must outlive it.
    explicit Gate(IExecutor& executor) {
        executor.Execute(Task([this] {
            _entered.count_down();
            _opened.wait();
        }));
        _entered.wait();
    }
    void Open() { _opened.count_down(); }

private:
    std::latch _entered{1};
    std::latch _opened{1};
};

TEST(ExecutorThreadTest, RunsInOrderOffTheMainThreadAndOutlivesAFailure) {
    LogCapture log;
    const auto executor = New<SingleThreadExecutor>();
    const auto mainThread = std::this_thread::get_id();
    std::string trace;
    std::latch done(1);
    // The string needs no lock: a single worker writes it, and the main thread reads it only after
    // the latch and the shutdown.
    executor->Execute(Task([&] { trace += std::this_thread::get_id() == mainThread ? "main" : "1"; }));
    // The exception must end up in the log without stopping the worker, or "2" would never be
    // written.
    executor->Execute(Task([] { throw Error("disk full"); }));
    executor->Execute(Task([&] { trace += "2"; }))->AddListenerOnFinalize([&] { done.count_down(); });

    // Waits before shutting down, because a shutdown cancels futures that are still queued.
    done.wait();
    executor->Shutdown();
    EXPECT_EQ(trace, "12");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("disk full")));
}

TEST(ExecutorThreadTest, ShutdownWaitsForTheRunningFutureAndCancelsTheRest) {
    const auto executor = New<SingleThreadExecutor>();
    Gate gate(*executor);
    const auto queued = executor->Execute(Task([] { ADD_FAILURE() << "Ran after the shutdown"; }));
    // Shutting down cancels this future, which calls Shutdown() again from inside the first call.
    // That must return rather than wait for itself.
    queued->AddListenerOnFinalize({executor, &SingleThreadExecutor::Shutdown});
    // Only the queued future is counted, not the one the worker is running.
    EXPECT_EQ(executor->TaskCount(), 1);

    std::jthread joiner([&] { executor->Join(); });
    std::jthread rival([&] { executor->Shutdown(); });
    // The gate opens only after the executor stops being alive. Shutdown() therefore has to change
    // that state before it waits for the running future, or neither would ever finish.
    std::jthread opener([&] {
        while (executor->Alive()) std::this_thread::yield();
        gate.Open();
    });
    executor->Shutdown();
    EXPECT_TRUE(queued->IsCancelled());
    EXPECT_EQ(executor->TaskCount(), 0);
}

TEST(ExecutorThreadTest, AFutureGoesToTheShortestQueue) {
    const auto executor = New<FixedThreadsExecutor>(2);
    Gate gate(*executor);
    // Both queues are empty at this point, and the future lands behind the gate. That queue then
    // holds one and the other none, so the next future goes to the free worker.
    const auto behindTheGate = executor->Execute(Task([] {}));
    std::latch done(1);
    executor->Execute(Task([&] { done.count_down(); }));

    done.wait();
    EXPECT_FALSE(behindTheGate->IsRun());
    EXPECT_EQ(executor->TaskCount(), 1);
    gate.Open();
    executor->Shutdown();
    // The gate is destroyed before the executor, so the worker has to be out of its latch by then.
    executor->Join();
}

TEST(ExecutorThreadTest, TakesFuturesFromManyThreadsWhileTheMainThreadCollects) {
    const auto executor = New<FixedThreadsExecutor>(3);
    std::atomic<int> runs = 0;
    std::vector<std::jthread> producers;
    for (int i = 0; i < 4; ++i) {
        producers.emplace_back([&] {
            for (int task = 0; task < 200; ++task) executor->Execute(Task([&] { ++runs; }));
        });
    }
    while (runs < 800) Object::Collect();
    executor->Shutdown();
}

TEST(ExecutorThreadTest, HandsResultsBackToTheMainLoopInOrder) {
    using namespace Zelmo;
    Loops::Initialize();
    const auto executor = New<SingleThreadExecutor>();
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> results;
    for (int value = 0; value < 100; ++value) {
        const auto square = New<FutureTask<int, int>>([](int x) { return x * x; }, value);
        // Runs on the worker, so it only reads the result and passes the plain number on. The
        // vector is touched by the main thread alone and needs no lock.
        square->AddListener(FutureCompletionState::Done, [&results, mainThread](IFuture& task) {
            const int result = task.Cast<FutureTask<int, int>>()->Result();
            EngineLoopManager::Sync(Loops::Update, [&results, mainThread, result] {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                results.push_back(result);
            });
        });
        executor->Execute(square);
    }
    while (results.size() < 100) {
        // Queued calls run here, on the main thread, until all 100 results have arrived.
        EngineLoopManager::Execute(Loops::Update);
        Object::Collect();
    }
    executor->Shutdown();
    EngineLoopManager::Shutdown();
    // Index and value match only if the order was kept: place 7 must hold 49.
    for (int value = 0; value < 100; ++value) EXPECT_EQ(results[static_cast<size_t>(value)], value * value);
}

} // namespace
} // namespace Saltwake::SharedUtils
