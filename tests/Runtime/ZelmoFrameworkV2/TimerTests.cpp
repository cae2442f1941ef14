/*
 * Steps timers through passes of 0.25 seconds and reads from the trace when their handlers ran.
 * The table covers mixes of period, once and callInCurrentFrame; the other tests cover dropping,
 * pausing, owners and real time, where a virtual clock takes the place of the pass time.
 */
#include "Base/Clock.h"
#include "Runtime/Futures/FutureWatcher.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"
#include "tests/Runtime/ZelmoFrameworkV2/LoopTest.h"

namespace Saltwake::Zelmo {
namespace {

using TimerTest = LoopTest;

TEST_F(TimerTest, CallsWhenDue) {
    // Time past the due point is carried over: a period of 0.375 is met at 0.5 with 0.125 left, so
    // the next pass reaches 0.375 again. A pass makes at most one call, even for a period of 0.1.
    const struct {
        float period;
        bool once;
        bool callInCurrentFrame;
        const char* calls; // Those inside Create, a bar, then six passes.
    } cases[] = {
        {0.75f, false, true, "|..x...x."},    {0.5f, false, false, "|..x..x.."},
        {0.5f, true, true, "|.x....."},       {0.375f, false, true, "|.x.x..x.x."},
        {0.1f, false, true, "|x.x.x.x.x.x."}, {0, true, true, "x|......"},
        {0, true, false, "|x......"},         {0, false, false, "|x.x.x.x.x.x."},
    };
    for (const auto& [period, once, callInCurrentFrame, calls] : cases) {
        const auto timer = TimerUtil::Create(Loops::Update, period, Note("x"), once, callInCurrentFrame);
        trace += "|";
        EXPECT_EQ(Passes(6), calls);
        EXPECT_EQ(timer->Alive(), !once) << calls;
        timer->Drop();
    }
}

TEST_F(TimerTest, AHandlerMayDropItsTimer) {
    const auto handler = [&](ITimer& timer) {
        timer.Drop();
        trace += Unbox<std::string>(timer.Obj());
    };
    TimerUtil::Create(Loops::Update, 0, handler, New<Box<std::string>>("x"), false, false);
    EXPECT_EQ(Passes(3), "x...");
}

TEST_F(TimerTest, PausesResetsAndRevives) {
    const auto timer = TimerUtil::Create(Loops::Update, 0.5f, Note("x"), /*once=*/true, true);
    Pass();
    timer->Reset();
    Pass();
    // Without the Reset() the timer would have come due in the pass before this. Now it holds 0.25
    // and needs one more pass after Resume().
    timer->Pause();
    EXPECT_EQ(Passes(3), "...");
    timer->Resume();
    EXPECT_EQ(Pass(), "x");

    timer->SetAlive();
    timer->SetHandler(Note("y"));
    EXPECT_EQ(Passes(3), ".y..");
}

TEST_F(TimerTest, EndsWithItsOwnerAndLeavesNothingInIt) {
    const auto owner = New<DroppableObjectBase>();
    TimerUtil::Create(Loops::Update, 0.25f, Note("once"), /*once=*/true, true)->Bind(owner);
    const auto repeating = TimerUtil::Create(Loops::Update, 0.25f, Note("x"), false, true)->Bind(owner);
    EXPECT_EQ(Pass(), "oncex");
    // The timer that ran once has removed itself from the owner.
    EXPECT_EQ(owner->Binder().FuturesCount(), 1);

    owner->Drop();
    EXPECT_FALSE(repeating->Alive());
    EXPECT_EQ(Pass(), "");
}

TEST_F(TimerTest, RealTimeCarriesItsOvershoot) {
    VirtualClock clock;
    TimerUtil::CreateRealtime(Loops::Update, 1, Note("x"), /*once=*/false, true);
    EXPECT_EQ(Passes(5), ".....");
    clock.Advance(1.25);
    EXPECT_EQ(Passes(2), "x..");
    // 0.25 is left over from 1.25, so 0.5 and 0.25 more make up the next full second.
    clock.Advance(0.5);
    EXPECT_EQ(Pass(), "");
    clock.Advance(0.25);
    EXPECT_EQ(Pass(), "x");
}

} // namespace
} // namespace Saltwake::Zelmo
