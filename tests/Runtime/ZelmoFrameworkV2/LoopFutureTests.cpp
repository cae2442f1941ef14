/*
 * Drives waits, delays, sync and update futures with loop passes and reads their endings from the
 * trace. Traced() makes a future add its name when done and its name with a minus when cancelled,
 * so "-w-d" means that both were cancelled, w first. The last test strands futures in coroutines
 * and restarts the session under them.
 */
#include "Runtime/Futures/CompositeFuture.h"
#include "Runtime/Futures/CoroutineFuture.h"
#include "Runtime/ZelmoFrameworkV2/LoopFutures/SyncLoopFuture.h"
#include "Runtime/ZelmoFrameworkV2/LoopFutures/UpdateLoopFuture.h"
#include "Runtime/ZelmoFrameworkV2/LoopFutures/WaitFuture.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"
#include "tests/Runtime/ZelmoFrameworkV2/LoopTest.h"

namespace Saltwake::Zelmo {
namespace {

class LoopFutureTest : public LoopTest {
protected:
    template <class T, class... Args>
    Ref<T> Traced(const std::string& name, Args... args) {
        auto future = New<T>(args...);
        future->AddListener(FutureCompletionState::Done, Note(name));
        future->AddListener(FutureCompletionState::Cancelled, Note("-" + name));
        return future;
    }
};

TEST_F(LoopFutureTest, AWaitCountsScaledTimeWhileItPlays) {
    EngineLoopManager::GetLoopTime(Loops::Timer)->SetCustomTimeScale(0.5f);
    // At half scale a pass adds 0.125 seconds, so 0.5 takes four passes: three before the pause
    // and one after. The passes spent paused add nothing.
    const auto wait = Traced<WaitFuture>("w", 0.5f, -1);
    wait->Run();
    Traced<WaitFuture>("zero", 0.f)->Run();
    EXPECT_EQ(trace, "");
    EXPECT_EQ(Passes(3, Loops::Timer), "zero...");
    wait->Pause();
    EXPECT_EQ(Passes(2, Loops::Timer), "..");
    wait->Play();
    EXPECT_EQ(Pass(Loops::Timer), "w");

    wait->ReUse();
    // ReUse() has dropped the old listeners too, so "w" does not appear again.
    wait->Initialize(0.5f, Loops::Update)->Run()->AddListenerOnFinalize(Note("again"));
    EXPECT_EQ(Passes(2), ".again.");
}

TEST_F(LoopFutureTest, ADelayRunsItsFutureAndEndsWithIt) {
    // The delay is over in pass 2 and starts the wait, which counts from pass 3 and ends in pass
    // 4; the delay completes right after it.
    Traced<DelayFuture>("d", 0.5f, Traced<WaitFuture>("w", 0.5f, Loops::Update), Loops::Update)->Run();
    EXPECT_EQ(Passes(4), "...wd.");

    Traced<DelayFuture>("d", 0.5f, Traced<WaitFuture>("w"))->Run()->Cancel();
    EXPECT_EQ(Pass(), "-w-d");

    const auto untouched = New<WaitFuture>();
    Traced<DelayFuture>("d", 0.25f, untouched, Loops::Update)->Run()->Complete(true);
    EXPECT_EQ(Pass(), "d");
    EXPECT_FALSE(untouched->IsRun() || untouched->IsDone() || untouched->IsCancelled());
}

TEST_F(LoopFutureTest, ASyncFutureCompletesBeforeTheBehaviours) {
    New<LoopTransit>()->LoopOn(Loops::Update, Note("A"));
    Traced<SyncLoopFuture>("s", Loops::Update)->Run();
    EXPECT_EQ(Pass(Loops::Timer), "");
    EXPECT_EQ(Pass(), "sA");
}

TEST_F(LoopFutureTest, AnUpdateFutureIsCalledUntilItEnds) {
    int calls = 0;
    const auto update = [&](IFuture& self) {
        trace += "u";
        if (++calls % 2 == 0) self.Complete(false);
    };
    const auto future = Traced<UpdateLoopFuture>("!", update, Loops::Update);
    future->Run();
    EXPECT_EQ(Passes(3), "u.u!..");
    EXPECT_FAILS_WITH(future->LoopOn(Loops::GUI, Note("x")), "It is Dead");

    future->ReUse();
    future->Initialize(update, Loops::Update)->Run();
    future->ReUse();
    EXPECT_EQ(Passes(3), "u.u..") << "a running future is not to be reused";
}

Routine Await(Ref<IFuture> future) {
    co_yield future->Run();
    ADD_FAILURE() << "A stranded routine went on";
}

TEST_F(LoopFutureTest, ARestartFreesStrandedFuturesWithoutTellingTheirListeners) {
    // Checked at the end of this test, before the fixture's destructor shuts the loops down, so
    // the restart itself must have freed the objects.
    const LeakCheck leakCheck;
    const auto await = [&](Ref<IFuture> future) {
        New<CoroutineFuture>(&Await, future)->Run()->AddListenerOnFinalize(Note("routine"));
    };
    await(Traced<WaitFuture>("wait", 9.f, Loops::Update));
    await(Traced<DelayFuture>("delay", 9.f, Traced<WaitFuture>("inner")));
    // A delay of 0 ends in the pass below, so this one is stranded with its inner wait already
    // running.
    await(Traced<DelayFuture>("delay", 0.f, Traced<WaitFuture>("running inner", 9.f), Loops::Update));
    await(Traced<UpdateLoopFuture>("update", [] {}, Loops::Update));
    Pass();
    // Created after the pass, which would otherwise complete it and let its routine go on.
    await(Traced<SyncLoopFuture>("sync", Loops::Update));
    const auto composite = Traced<CompositeFuture>("composite");
    composite->AddFuture(New<WaitFuture>(1.f));
    composite->AddFuture(New<WaitFuture>(2.f));
    await(composite);
    TimerUtil::Create(Loops::Update, 0.25f, Note("timer"), false, true)->Bind(New<DroppableObjectBase>());

    Restart();
    EXPECT_EQ(Pass(), "");
}

} // namespace
} // namespace Saltwake::Zelmo
