/*
 * Runs the engine loops pass by pass and checks which handlers are called and in what order.
 * Join() puts a behaviour into the Update loop, its handler adds to the fixture's trace, and
 * Pass() sets the engine time, executes the loop, then returns and empties that trace. A pass that
 * throws does not empty it, so its output would turn up in the next result.
 */
#include "Runtime/ZelmoFrameworkV2/LoopFutures/WaitFuture.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"
#include "tests/Runtime/ZelmoFrameworkV2/LoopTest.h"

#include <thread>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace Saltwake::Zelmo {
namespace {

class EngineLoopTest : public LoopTest {
protected:
    // Tests may discard the result: the behaviour is still called after Pass() has collected
    // objects, so joining a loop is enough to keep it.
    static Ref<LoopTransit> Join(Action action, bool callNow = false) {
        auto behaviour = New<LoopTransit>();
        behaviour->LoopOn(Loops::Update, std::move(action), callNow);
        return behaviour;
    }

    static EngineLoop& Loop() { return EngineLoopManager::GetEngineLoop(Loops::Update); }
};

TEST(EngineLoopSetUp, NothingWorksBeforeTheLoopsExist) {
    EXPECT_FAILS_WITH(EngineLoopManager::Execute(3), "Loops are not adjusted. Use Loops.Setup()");
    EXPECT_EQ(EngineLoopManager::CurrentLoop(), 3);
    EXPECT_FAILS_WITH(New<LoopTransit>(), "Maybe ctor had called before system initialized");
}

TEST_F(EngineLoopTest, CallsInJoinOrderAndARejoinGoesLast) {
    Join(Note("A"));
    const auto b = Join(Note("B"));
    Join(Note("C"));
    EXPECT_EQ(Passes(2), "ABC.ABC.");

    b->LoopOff(Loops::Update);
    b->LoopOn(Loops::Update, Note("B"));
    EXPECT_EQ(Passes(2), "ACB.ACB.");
    EXPECT_EQ(Pass(Loops::Timer), "");
}

TEST_F(EngineLoopTest, OnlyCallNowJoinsAreCalledInThePassUnderWay) {
    const auto spawner = New<LoopTransit>();
    spawner->LoopOn(Loops::Update, [&] {
        spawner->Drop();
        Join(Note("later"));
        // The inner Join comes before "1" is added, yet "2" is called only after this handler
        // returns, hence "A12".
        Join([&] { trace += Join(Note("2"), true) ? "1" : ""; }, true)->Dropped.Add(Note("!"));
        // One flag serves all loops, so the second join withdraws the request.
        Join(Note("withdrawn"), true)->LoopOn(Loops::GUI, Note("gui"));
    });
    Join(Note("A"));
    EXPECT_EQ(Pass(), "A12");
    // The handler that adds "1" joins one more "2" on each call, so the tail grows and just the
    // start is compared.
    EXPECT_THAT(Pass(), testing::StartsWith("Alater1withdrawn2"));
}

TEST_F(EngineLoopTest, LeavingSilencesAtOnce) {
    Ref<LoopTransit> victim;
    // Runs before the victim in the same pass, so the victim is never called. The second pass
    // repeats LoopOff on a loop already left, which must do no harm.
    Join([&] { victim->LoopOff(Loops::Update); });
    victim = Join(Note("victim"));
    Join(Note("dropped while waiting"))->Drop();
    Join(Note("A"));
    EXPECT_EQ(Passes(2), "A.A.");
}

TEST_F(EngineLoopTest, APassRunsListenersAroundSyncedActionsAndBehaviours) {
    Loop().CallBeforeLoop.Add(Note("<"));
    Loop().CallAfterLoop.Add(Note(">"));
    Join(Note("A"));
    EngineLoopManager::Sync(Loops::Update, Note("1"));
    EngineLoopManager::Sync(Loops::Update, [&] {
        Join(Note("B"));
        // Posted while synced actions run, "2" waits for the next pass, whereas B is in time for
        // this one because behaviours come after synced actions.
        EngineLoopManager::Sync(Loops::Update, Note("2"));
    });

    Loop().SetEnabled(false);
    EXPECT_EQ(Pass(), "");
    Loop().SetEnabled(true);
    EXPECT_EQ(Passes(3), "<1AB>.<2AB>.<AB>.");
}

TEST_F(EngineLoopTest, GoesOnAfterAFailure) {
    struct Unsound final : LoopBehaviour {
        Unsound() {
            LoopOn(Loops::Update, {this, &Unsound::LoopOffAll});
            throw Error("unsound");
        }
    };
    EXPECT_FAILS_WITH(New<Unsound>(), "unsound");

    const auto thrower = Join([&] {
        Join(Note("B"), true);
        throw Error("thrown");
    });
    Join(Note("A"));
    // The throw ends the pass before A and B. Had they been called, their letters would still be
    // in the trace and the next result would be "ABAB".
    EXPECT_FAILS_WITH(Pass(), "thrown");
    thrower->Drop();
    EXPECT_EQ(Pass(), "AB");

    EngineLoopManager::Sync(Loops::Update, [] { throw Error("unsynced"); });
    EngineLoopManager::Sync(Loops::Update, Note("1"));
    EXPECT_FAILS_WITH(Pass(), "unsynced");
    EngineLoopManager::Sync(Loops::Update, Note("2"));
    EXPECT_EQ(Pass(), "12AB");
}

TEST_F(EngineLoopTest, ARestartStopsThePassAndForgetsEverything) {
    const auto survivor = Join(Note("A"));
    Join([&] {
        EngineLoopManager::Sync(Loops::Update, Note("queued"));
        EngineLoopManager::MarkLocalSessionAsDestroyed();
        EXPECT_FAILS_WITH(Join(Note("refused")), "Attempt to add to destroyed session");
        EngineLoopManager::CreateNewLocalSessionIfDestroyed();
        // Even with callNow, N waits for the second pass, as the restart has ended this one.
        Join(Note("N"), true);
    });
    Join(Note("cut off"));
    EXPECT_EQ(Passes(2), "A.N.");

    EXPECT_TRUE(survivor->Alive());
    // The restart emptied the loop but not the behaviour's own record of having joined, so LoopOff
    // must come before it can join again.
    EXPECT_FAILS_WITH(survivor->LoopOn(Loops::Update, Note("A")), "The loop is already registered");
    survivor->LoopOff(Loops::Update);
    survivor->LoopOn(Loops::Update, Note("A"));
    EXPECT_EQ(Pass(), "NA");
}

TEST_F(EngineLoopTest, TimesAreScaledAndFilledOnRequest) {
    EngineLoopManager::GetLoopTime(Loops::Update)->SetCustomTimeScale(2);
    Pass();
    EngineLoopManager::SetEngineTime(9, 9);
    // Passing false leaves the loop time as it was: 0.25 * 2 = 0.5 from the last pass, not 18 from
    // the new engine time.
    EngineLoopManager::Execute(Loops::Update, false);
    EXPECT_EQ(LTime::DeltaTime(), 0.5f);
    EXPECT_EQ(LTime::FixedDeltaTime(), 0.04f);

    // The clocks follow the loop that is set as current, as they follow the one whose pass ran last.
    EngineLoopManager::GetLoopTime(Loops::Timer)->SetDeltaTime(0.25f);
    EngineLoopManager::SetCurrentLoop(Loops::Timer);
    EXPECT_EQ(EngineLoopManager::CurrentLoop(), Loops::Timer);
    EXPECT_EQ(LTime::DeltaTime(), 0.25f);
    EngineLoopManager::SetFrameNum(41);
    EngineLoopManager::IncrementFrameNum();
    EXPECT_EQ(EngineLoopManager::FrameNum(), 42u);

    // The base loops are 0 to 4, so the new one is 5 and 6 is out of range.
    Pass(EngineLoopManager::AddNewEngineLoop(nullptr));
    EXPECT_THROW(LTime::DeltaTime(), NullReferenceError);
    EXPECT_THROW(Pass(6), OutOfRangeError);
}

#if __has_feature(address_sanitizer)
// At namespace scope because the hook is a plain function, which cannot capture; thread_local so
// that other threads' allocations do not count.
thread_local int allocations = 0;

TEST_F(EngineLoopTest, ASteadyPassAllocatesNothing) {
    ASSERT_TRUE(__sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++allocations; },
                                                          [](const volatile void*) {}));
    int calls = 0;
    const Action count = [&] { ++calls; };
    Loop().CallBeforeLoop.Add(count);
    Join(count);
    TimerUtil::Create(Loops::Update, 0.25f, count, /*once=*/false, /*callInCurrentFrame=*/true);
    New<WaitFuture>(1000.f, Loops::Update)->Run();
    Pass();
    ASSERT_GT(allocations, 0);

    calls = allocations = 0;
    // Execute() is called directly, since Pass() builds strings and collects. The engine time
    // stays at 0.25, so the listener, the behaviour and the timer are each called in all 100
    // passes, which makes 300.
    for (int i = 0; i < 100; ++i) EngineLoopManager::Execute(Loops::Update);
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(calls, 300);
}
#endif

using EngineLoopThreadTest = EngineLoopTest;

TEST_F(EngineLoopThreadTest, SyncedActionsRunOnTheMainThreadInOrder) {
    constexpr int ActionsEach = 300;
    // Changed and read on the main thread alone, so it needs no lock. Declared before the workers,
    // it outlives them, as jthread joins on destruction.
    std::array<int, 3> next{};
    std::vector<std::jthread> workers;
    for (int& expected : next) {
        workers.emplace_back([&expected] {
            for (int i = 0; i < ActionsEach; ++i) {
                EngineLoopManager::Sync(Loops::Update, [&expected, i] { EXPECT_EQ(expected++, i); });
            }
        });
    }
    while (std::ranges::min(next) < ActionsEach) Pass();
}

TEST_F(EngineLoopThreadTest, SyncMayRaceWithRestarts) {
    std::atomic<bool> isDone = false;
    const std::jthread worker([&] {
        for (int i = 0; i < 1000; ++i) EngineLoopManager::Sync(Loops::Update, Note("x"));
        isDone = true;
    });
    while (!isDone) {
        Pass();
        Restart();
    }
    Restart();
    EXPECT_EQ(Pass(), "");
}

} // namespace
} // namespace Saltwake::Zelmo
