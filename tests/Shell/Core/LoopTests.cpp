/*
 * Hooks a callback into each loop to record the order in which one frame runs them, then checks
 * what a relaunch leaves behind. The fixture's Step passes a frame, and Relaunch stands between
 * two runs of the application.
 */
#include "Runtime/ZelmoFrameworkV2/Behaviours/LoopBehaviour.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"
#include "Shell/Game/Common/GlobalEvents.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Loops/CustomLoops.h"
#include "tests/Shell/Support/ShellTest.h"

namespace Saltwake::Game {
namespace {

using Frames = ShellTest;

TEST_F(Frames, LoopsRunInTheirOrderAndAFailureEndsOnlyItsPass) {
    using namespace CustomLoops;
    const std::vector<int> order{
        PlayerProjectiles, NpcProjectiles, PreInputSystem,    Loops::Timer,        Comix,
        RootMotion,        Environment,    PhysicObject,      CustomLoops::Player, Npc,
        AnimatorUpdate,    ParallaxMoving, Surfaces,          Loops::Update,       CameraUpdate,
        PostCameraUpdate,  Parallax,       Loops::LateUpdate, ServerCommunication, Loops::GUI};
    std::vector<int> ran;
    const auto transit = New<LoopTransit>();
    for (int loop = 0; loop <= Gizmo; ++loop) {
        // FixedUpdate has no place in the expected order, so it gets no callback.
        if (loop == Loops::FixedUpdate) continue;
        transit->LoopOn(loop, [&ran, loop] {
            ran.push_back(loop);
            EXPECT_FLOAT_EQ(LTime::DeltaTime(), FrameTime);
            // The loop is noted before the throw, so Npc still appears in the list, and the ten
            // loops after it must run in the same frame.
            if (loop == Npc) throw InvalidOperationError("man overboard");
        });
    }
    const uint32_t frame = EngineLoopManager::FrameNum();
    LogCapture log;
    Step();
    EXPECT_EQ(ran, order);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("man overboard")));
    EXPECT_EQ(EngineLoopManager::FrameNum(), frame + 1);
}

TEST_F(Frames, TheNextApplicationInheritsNothing) {
    GlobalState::SetServerKey("key");
    GEvent::Attach(GlobalEvents::Exit, [] { ADD_FAILURE(); }, nullptr, /*global=*/true);
    // Nothing here owns the wait, so the weak reference shows whether the relaunch dropped it.
    const Weak<IFuture> wait = FutureUtil::Wait(100)->Run();
    Relaunch();
    GEvent::Call(GlobalEvents::Exit);
    EXPECT_EQ(GlobalState::ServerKey(), "");
    EXPECT_FALSE(wait);
}

} // namespace

} // namespace Saltwake::Game
