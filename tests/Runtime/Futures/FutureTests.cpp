/*
 * Drives futures by hand and checks how they end and what that does to the groups, queues,
 * routines and watchers that hold them. A fixture supplies three futures that end only on a test's
 * order, and listeners append words to one shared string, so the order of calls is compared as
 * text. Teardown first abandons whatever still runs, then releases the futures, and only then lets
 * the leak check go. The last two tests need no fixture: they race threads over a task and make
 * one fail.
 */
#include "Runtime/Futures/CompositeFuture.h"
#include "Runtime/Futures/CoroutineFuture.h"
#include "Runtime/Futures/FutureQueue.h"
#include "Runtime/Futures/FutureScenario.h"
#include "Runtime/Futures/FutureWatcher.h"
#include "Runtime/Futures/NTSFuturePool.h"
#include "Runtime/Futures/SemaphoreFuture.h"
#include "Runtime/Futures/SequenceFuture.h"
#include "tests/Support/Expect.h"

#include <thread>

namespace Saltwake::Futures {
namespace {

using enum FutureCompletionState;

/// Runs until the test ends it.
struct Manual : Future {
    // Does nothing, so Run() leaves the future running until a test completes or cancels it.
    void OnRun() override {}
    void OnComplete() override {}
    bool IsStranded() const override { return isStranded; }
    // Set by a test to make the future report that nothing will ever end it, which is what
    // AbandonStranded() acts on.
    bool isStranded = false;
};

// Ends inside its own Run(), so whoever starts it gets back a future that is already done.
struct Instant final : Manual {
    void OnRun() override { Complete(); }
};

// The future is taken by value because the coroutine keeps its parameters across suspensions, when
// the caller's temporaries are gone. The flag is a bare pointer and has to outlive the routine.
Routine WaitFor(Ref<IFuture> future, bool* wentOn) {
    co_yield future->Run();
    *wentOn = true;
}

Routine YieldFinished(int count) {
    // One ended future serves for every step, so the routine never has anything to wait for.
    const Ref<IFuture> finished = New<Instant>()->Run();
    for (int i = 0; i < count; ++i) co_yield finished;
}

// The null is reached only when the first future ends, so the failure arises inside the call that
// ended it.
Routine YieldNothingAfter(Ref<IFuture> first) {
    co_yield first->Run();
    co_yield nullptr;
}

struct FutureTest : testing::Test {
    ~FutureTest() override { Future::AbandonAll(); }

    // The text is copied into the listener, but the fixture is captured by pointer, so a listener
    // may not be called once the fixture is gone.
    FutureListener Note(std::string text) {
        return [this, text] { trace += text + " "; };
    }

    // Declared first and therefore destroyed last, after the references to the three futures have
    // been released.
    LeakCheck leaks;
    std::string trace;
    Ref<Manual> a = New<Manual>();
    Ref<Manual> b = New<Manual>();
    Ref<Manual> c = New<Manual>();
};

TEST_F(FutureTest, ListenersRunInOrderAndByHowItEnded) {
    const FutureListener removedTooLate = Note("both");
    a->AddListenerOnFinalize(Note("final"))->AddListenerOnStart(Note("start"));
    // This listener runs before the one it removes, in the same round of calls. The removal comes
    // too late for that round, so "both" is still written.
    a->AddListener(Done, [&] { a->RemoveListener(removedTooLate); });
    a->AddListener(Cancelled, Note("cancelled"))->AddListener(Both, removedTooLate);
    a->Run()->Complete();
    // The future has already ended as done, so this changes nothing.
    a->Cancel();
    // A listener added after the end is called at once if its state matches: "late" is written,
    // "never" is not.
    a->AddListener(Cancelled, Note("never"))->AddListener(Done, Note("late"));
    EXPECT_EQ(trace, "start both final late ");
    EXPECT_FALSE(a->IsCancelled());
}

TEST_F(FutureTest, RunningFutureLivesUntilItEnds) {
    // Only a weak reference is kept, so the first collection shows that a running future is held
    // elsewhere. Once cancelled it loses that hold, and the second collection frees it.
    const Weak<IFuture> forgotten = New<Manual>()->Run();
    Object::Collect();
    forgotten->Cancel();
    Object::Collect();
    EXPECT_FALSE(forgotten);
}

TEST_F(FutureTest, OnlyADirectCancelOfAPromiseFails) {
    a->SetAsPromise();
    EXPECT_FAILS_WITH(a->Cancel(), "Try to cancel promise");

    bool wentOn = false;
    const auto watcher = New<FutureWatcher>();
    // The promise is watched directly and also sits in a routine, a composite and a semaphore.
    // Cancelling these reaches b and c but passes over a without an error.
    watcher->AddFuture(a);
    watcher->AddFuture(
        New<CoroutineFuture>(WaitFor(a, &wentOn))->Run()->AddListener(Cancelled, Note("routine")));
    watcher->AddFuture(New<CompositeFuture>(FutureList{a, b})->Run());
    watcher->AddFuture(New<SemaphoreFuture>(2, FutureList{a, c})->Run());
    watcher->CancelFutures();

    EXPECT_EQ(watcher->FuturesCount(), 0);
    EXPECT_TRUE(b->IsCancelled() && c->IsCancelled() && !a->HasEnded());
    // The routine that waited for this promise was cancelled, so its end must not resume it: the
    // flag stays false.
    a->Complete();
    EXPECT_EQ(trace, "routine ");
    EXPECT_FALSE(wentOn);
}

TEST_F(FutureTest, AWatcherForcesItsFuturesDoneAndStopsWatchingThem) {
    const auto watcher = New<FutureWatcher>();
    // A forced completion still counts as Done, so this listener is called.
    a->AddListener(Done, Note("a"));
    watcher->AddFuture(a->Run());
    watcher->AddFuture(b->Run());
    watcher->AddFuture(New<Instant>()->Run());
    ASSERT_EQ(watcher->FuturesCount(), 2) << "one that has ended is not watched";
    watcher->ForceCompleteFutures();

    EXPECT_EQ(watcher->FuturesCount(), 0);
    EXPECT_TRUE(a->IsCompletedForcibly() && b->IsCompletedForcibly());
    EXPECT_EQ(trace, "a ");
    watcher->AddFuture(c->Run());
    watcher->ForgetFutures();
    EXPECT_EQ(watcher->FuturesCount(), 0);
    EXPECT_FALSE(c->HasEnded()) << "forgetting leaves a future running";
    c->Cancel();
}

TEST_F(FutureTest, CompositeIsDoneWhenAllHaveEndedAndForcesTheRest) {
    // The null entry is skipped and the instant future ends during Run(), which leaves a and b.
    // Cancelling a counts as an end too, so the count then drops to 1.
    const auto all = New<CompositeFuture>(FutureList{a, b, New<Instant>(), nullptr});
    all->Run();
    // A composite that is already running takes no more futures.
    EXPECT_FALSE(all->AddFuture(c));
    a->Cancel();
    EXPECT_EQ(all->FuturesCount(), 1);
    b->Complete();
    EXPECT_TRUE(all->IsDone());

    // Completing the composite with true forces its unfinished members to complete as well.
    New<CompositeFuture>(FutureList{c})->Run()->Complete(true);
    EXPECT_TRUE(c->IsCompletedForcibly());
    // With no members there is nothing to wait for, so it is done as soon as it runs.
    EXPECT_TRUE(New<CompositeFuture>()->Run()->IsDone());
}

TEST_F(FutureTest, CancelledSequenceDropsWhatHasNotStarted) {
    const Ref<IFuture> sequence = New<SequenceFuture>(FutureList{a, b, c})->Run();
    EXPECT_FALSE(b->IsRun());
    // A cancelled step does not stop the sequence: b starts. Cancelling the sequence then cancels
    // b, while c is dropped without being run or ended.
    a->Cancel();
    sequence->Cancel();
    EXPECT_TRUE(b->IsRun() && b->IsCancelled());
    EXPECT_FALSE(c->IsRun() || c->HasEnded());
}

TEST_F(FutureTest, SemaphoreKeepsToItsLimit) {
    const Ref<IFuture> semaphore = New<SemaphoreFuture>(2, FutureList{a, b, c})->Run();
    // With a limit of 2, a and b start and c waits. The end of b frees a place for c, and the
    // semaphore is done only when a has ended as well.
    EXPECT_TRUE(b->IsRun() && !c->IsRun());
    b->Complete();
    c->Complete();
    EXPECT_FALSE(semaphore->IsDone());
    a->Complete();
    EXPECT_TRUE(semaphore->IsDone());
    // Each of these ends while the semaphore is still starting futures, so places are freed in the
    // middle of Run() and the third must still get its turn.
    EXPECT_TRUE(
        New<SemaphoreFuture>(2, FutureList{New<Instant>(), New<Instant>(), New<Instant>()})->Run()->IsDone());
}

TEST_F(FutureTest, QueueReportsEachFutureBeforeTheNextStarts) {
    const auto queue = New<FutureQueue>();
    // Called for each future that ran and ended. For a it comes before b starts, which gives "one
    // b"; the waiting c is cancelled without a report.
    queue->FutureCompleted.Add(Note("one"));
    queue->AllFuturesCompleted.Add([this] { trace += "all"; });
    queue->AddFuture(a);
    queue->AddFuture(b->AddListenerOnStart(Note("b")));
    queue->AddFuture(c);
    a->Complete();
    // Cancels only what is still waiting; the running b needs CancelCurrent(), whose end then
    // gives the second "one" and "all".
    queue->Cancel();
    EXPECT_TRUE(c->IsCancelled() && !b->HasEnded());
    queue->CancelCurrent();
    EXPECT_EQ(trace, "one b one all");
}

TEST_F(FutureTest, ScenarioRunsStepByStepAndIsEmptyAfterwards) {
    const auto scenario = New<FutureScenario>();
    scenario->Completed.Add([this](bool byItself) { trace += byItself ? "ended " : "cancelled "; });
    scenario->AddFuture(a);
    scenario->AddFuture(b);
    // Closes the first step, so the task waits for both a and b. The end of b alone leaves the
    // trace empty.
    scenario->Next();
    scenario->RunTask([this](std::string text) { trace += text; }, std::string("task "));
    scenario->Next();
    scenario->Run();
    EXPECT_FALSE(scenario->AddFuture(c));
    b->Complete();
    EXPECT_EQ(trace, "");
    a->Complete();
    EXPECT_TRUE(scenario->IsEmpty());

    // The finished scenario is empty and can be filled and run again; this time the listener hears
    // that it was cancelled.
    scenario->AddFuture(c);
    scenario->Next();
    scenario->Run();
    scenario->Cancel();
    EXPECT_EQ(trace, "task ended cancelled ");
    EXPECT_TRUE(c->IsCancelled());
}

TEST_F(FutureTest, PoolHandsOutAnEndedFutureAgain) {
    const Ref<Instant> first = NTSFuturePool::Take<Instant>();
    first->Run();
    // The ended future is handed out again, reset to not run, although the test still holds a
    // reference to it.
    EXPECT_EQ(NTSFuturePool::TakeUnsafe<Instant>(), first);
    EXPECT_FALSE(first->IsRun() || first->IsDone());
    // This test took no such future from the pool, and returning one throws.
    EXPECT_THROW(NTSFuturePool::Return<Manual>(*a), KeyNotFoundError);
}

TEST_F(FutureTest, RoutineFollowsFinishedFuturesWithoutRecursion) {
    // If each finished step resumed the routine from within the previous one, 100,000 steps would
    // nest that many calls and exhaust the stack.
    EXPECT_TRUE(New<CoroutineFuture>(YieldFinished, 100'000)->Run()->IsDone());
}

TEST_F(FutureTest, RoutineGoesOnAfterACancelledStepButNotAfterItsOwnEnd) {
    bool wentOn[3] = {};
    New<CoroutineFuture>(WaitFor(a, &wentOn[0]))->Run();
    // Cancelling a routine cancels the future it waits for, whereas completing one, as on the next
    // line, leaves that future running.
    New<CoroutineFuture>(WaitFor(b, &wentOn[1]))->Run()->Cancel();
    New<CoroutineFuture>(WaitFor(c, &wentOn[2]))->Run()->Complete();
    EXPECT_TRUE(b->IsCancelled() && !c->HasEnded());
    // Ends only the awaited step, so the first routine goes on. The later end of c finds its
    // routine already over and resumes nothing.
    a->Cancel();
    c->Complete();
    EXPECT_THAT(wentOn, testing::ElementsAre(true, false, false));
}

// Its routine is a member coroutine that cancels the very future driving it, while its own frame
// is still executing.
struct Quitter final : Object {
    Routine Steps(Ref<IFuture> first, Ref<IFuture> second) {
        const std::string local(100, 'x');
        co_yield first->Run();
        // The member is emptied first, so the object no longer holds the future that in turn keeps
        // the routine and its object.
        std::exchange(future, nullptr)->Cancel();
        EXPECT_EQ(local.back(), 'x');
        // Cancelling does not cut the running code short: the local string is still readable and
        // second is still started. The routine just isn't resumed after this yield.
        co_yield second->Run();
        ADD_FAILURE() << "Resumed after it was cancelled";
    }
    Ref<IFuture> future;
};

TEST_F(FutureTest, RoutineKeepsItsObjectAndMayCancelItself) {
    // Nothing but the routine keeps this object through the collection below.
    const Weak<Quitter> quitter = New<Quitter>();
    const Weak<IFuture> future = New<CoroutineFuture>(quitter->Steps(a, b))->Run();
    Object::Collect();
    quitter->future = future;
    a->Complete();
    EXPECT_FALSE(b->HasEnded());
    b->Complete();
}

TEST_F(FutureTest, FailureOfARoutineReachesWhoeverDroveTheStep) {
    const Ref<IFuture> routine = New<CoroutineFuture>(YieldNothingAfter(a))->Run();
    // Completing a resumes the routine, which yields null, so the exception comes out of this
    // call. The routine has not ended and nothing can resume it any more, hence it counts as
    // stranded.
    EXPECT_THROW(a->Complete(), NullReferenceError);
    EXPECT_FALSE(routine->HasEnded());
    EXPECT_TRUE(routine->IsStranded());
}

TEST_F(FutureTest, StrandedFuturesAreFreedInSilenceAndTheOthersGoOn) {
    bool wentOn[2] = {};
    const Weak<IFuture> stranded =
        New<CoroutineFuture>(WaitFor(New<CompositeFuture>(FutureList{a, b}), &wentOn[0]));
    stranded->Run()->AddListener(Both, Note("never"));
    New<CoroutineFuture>(WaitFor(b, &wentOn[1]))->Run();

    // One stranded member strands the composite, and with it the routine that waits for it, even
    // though b could still end. Both go without calling listeners, while the other routine, which
    // needs only b, carries on.
    a->isStranded = true;
    Future::AbandonStranded();
    Object::Collect();
    EXPECT_FALSE(stranded);
    b->Complete();
    EXPECT_THAT(wentOn, testing::ElementsAre(false, true));
    EXPECT_EQ(trace, "");
}

TEST(ThreadSafeFutures, EveryListenerRunsOnceWhoeverEndsTheFuture) {
    for (int round = 0; round < 200; ++round) {
        std::atomic<int> calls = 0;
        const auto task = New<FutureTask<int, int>>([](int value) { return value * 2; }, round);
        task->AddListener(Both, [&] { ++calls; });
        {
            // Running and cancelling race, and the finalize listener is added in the middle of it.
            // Both threads are joined at the end of this block, before anything is checked.
            const std::jthread runner([task] { task->Run(); });
            const std::jthread canceller([task] { task->Cancel(); });
            task->AddListenerOnFinalize([&] { ++calls; });
        }
        // One call from each listener, however the race went. The future is either done or
        // cancelled, never both, and round 7, if done, gives 14.
        ASSERT_EQ(calls, 2);
        ASSERT_NE(task->IsDone(), task->IsCancelled());
        if (task->IsDone()) ASSERT_EQ(task->Result(), round * 2);
    }
}

TEST(ThreadSafeFutures, FailedTaskReportsOnceAndStaysRunning) {
    std::string heard;
    const auto task = New<FutureTask<int>>([] { throw Error("disk full"); }, 0);
    // Kept in a variable because the same listener has to be passed again to withdraw it.
    const FutureTaskBase::ExceptionListener withdrawn = [&](const std::exception&) { heard += "withdrawn "; };
    task->AddExceptionListener(withdrawn);
    task->AddExceptionListener([&](const std::exception& failure) { heard += failure.what(); });
    task->RemoveExceptionListener(withdrawn);
    // The failure reaches both the remaining listener and the caller of Run(), and the task is
    // left running rather than ended.
    EXPECT_FAILS_WITH(task->Run(), "disk full");
    EXPECT_EQ(heard, "disk full");
    EXPECT_TRUE(task->IsRun() && !task->HasEnded());
}

} // namespace
} // namespace Saltwake::Futures
