/*
 * Checks when the futures of `FutureUtil` start, wait and end. A future does nothing until `Run`,
 * and time passes for it only in `Step` and `StepSeconds`, so what is expected before a step must
 * have happened inside the call itself.
 */
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "tests/Shell/Support/ShellTest.h"

namespace Saltwake::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FutureUtilTest : public ShellTest {};

Routine CountOn(std::vector<int>* seen, int from) {
    seen->push_back(from);
    co_yield FutureUtil::DummyBreak()->Run();
    co_yield FutureUtil::SequenceFuture({})->Run();
    seen->push_back(from + 1);
}

TEST_F(FutureUtilTest, ARoutineStartsWhenRunWithWhatItWasGivenAndFollowsEndedStepsAtOnce) {
    std::vector<int> seen;
    int from = 1;
    const Ref<IFuture> counting = FutureUtil::Coroutine(&CountOn, &seen, from);
    // The routine still sees 1 and 2, not 5 and 6: the number was taken when the future was made.
    // `seen` goes in as a pointer and has to outlive the run.
    from = 5;
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_TRUE(counting->Run()->IsDone());
    EXPECT_THAT(seen, ElementsAre(1, 2));
}

TEST_F(FutureUtilTest, WaitsAndDelaysCountTheTimeOfTheirLoop) {
    const Ref<IFuture> instant = FutureUtil::Wait(0)->Run();
    EXPECT_FALSE(instant->HasEnded()) << "even a wait of nothing lasts until the next pass";
    Step();
    EXPECT_TRUE(instant->IsDone());

    // The loop of -1 is the timer's, which the slowed Update loop does not hold back.
    EngineLoopManager::GetLoopTime(Loops::Update)->SetCustomTimeScale(0.5f);
    const Ref<IFuture> onTimer = FutureUtil::Wait(0.5f)->Run();
    const Ref<IFuture> onUpdate = FutureUtil::Wait(0.5f, Loops::Update)->Run();
    const Ref<IFuture> later = FutureUtil::Wait(10);
    const Ref<IFuture> delayed = FutureUtil::Delay(0.5f, later)->Run();
    // At half speed the Update loop has counted about 0.3 s of its 0.5 s here; the next 0.5 s
    // bring it to 0.55 s.
    StepSeconds(0.6f);
    EXPECT_TRUE(onTimer->IsDone());
    EXPECT_FALSE(onUpdate->HasEnded());
    EXPECT_TRUE(later->IsRun()) << "the delay has run it";
    EXPECT_FALSE(delayed->HasEnded()) << "and waits for it";
    StepSeconds(0.5f);
    EXPECT_TRUE(onUpdate->IsDone());
}

TEST_F(FutureUtilTest, ASequenceGoesOnPastACancelledFuture) {
    const Ref<IFuture> first = FutureUtil::Wait(10);
    const Ref<IFuture> second = FutureUtil::Wait(0.1f);
    const Ref<IFuture> sequence = FutureUtil::SequenceFuture({first, second})->Run();
    Step();
    EXPECT_FALSE(second->IsRun());
    first->Cancel();
    // No step in between: cancelling the first future runs the second within the call.
    EXPECT_TRUE(second->IsRun());
    StepSeconds(0.2f);
    EXPECT_TRUE(sequence->IsDone());
}

} // namespace
} // namespace Saltwake::Game
