/*
 * Checks the life of behaviours attached to update loops: initialising, playing, pausing, dropping
 * and reviving, and what each does to callbacks and to futures bound to them. Events and loop
 * callbacks write to one trace, so both their order and their absence show. Tests drive the loop
 * pass by pass, which makes it visible whether a change made in the middle of a pass takes effect
 * in that pass or the next.
 */
#include "Runtime/ZelmoFrameworkV2/Behaviours/FutureExtension.h"
#include "Runtime/ZelmoFrameworkV2/LoopFutures/WaitFuture.h"
#include "tests/Runtime/ZelmoFrameworkV2/LoopTest.h"

namespace Saltwake::Zelmo {
namespace {

class BehaviourTest : public LoopTest {
protected:
    // Each event leaves its own word, so a test can read the whole life of the object from the
    // trace.
    Ref<ControlLoopTransit> TracedTransit() {
        auto transit = New<ControlLoopTransit>();
        transit->Initialized.Add(Note("init "));
        transit->UnInitialized.Add(Note("uninit "));
        transit->Played.Add(Note("play "));
        transit->Paused.Add(Note("pause "));
        transit->Dropped.Add(Note("dropped "));
        return transit;
    }
};

TEST_F(BehaviourTest, AnObjectThatOnlyItsLoopHoldsCanDropItself) {
    // Drops itself from its own loop callback while the loop is the only thing that holds it.
    struct Spark final : LoopBehaviour {
        explicit Spark(std::string& out) : trace(out) { LoopOn(Loops::Update, {this, &Spark::Burn}); }
        void Burn() {
            Drop();
            // Reads a member after the drop, so the object must survive until this call returns.
            // The long string lies outside the object, which makes a premature release more likely
            // to show.
            trace += name;
        }
        void OnDrop() override {
            // During the drop the object is still alive and marked as being dropped. The nested
            // Drop() below is ignored, so "drop" is written once.
            trace += Alive() && DropProcessing() ? "drop " : "?";
            Drop();
            LoopBehaviour::OnDrop();
        }
        std::string& trace;
        std::string name = "a name long enough to lie on the heap";
    };
    const Weak spark = New<Spark>(trace).Get();
    EXPECT_EQ(Passes(2), "drop a name long enough to lie on the heap..");
    EXPECT_FALSE(spark);
}

TEST_F(BehaviourTest, DropUnInitialisesThenCancelsBoundFuturesThenNotifies) {
    const auto owner = TracedTransit();
    owner->Initialize();
    owner->Play();
    // Its word falls between "uninit" and "dropped": bound futures are cancelled once the owner is
    // uninitialised but before listeners hear of the drop.
    FutureExtension::Bind(New<WaitFuture>(1.f)->Run(), owner)->AddListenerOnFinalize(Note("cancel "));

    owner->Drop();
    // Neither a second drop nor an attempt to initialise the dead object adds to the trace.
    owner->Drop();
    owner->Initialize();
    EXPECT_EQ(trace, "init play pause uninit cancel dropped ");
    EXPECT_FALSE(owner->DropProcessing());
    EXPECT_FALSE(owner->IsInitialized());
    EXPECT_FAILS_WITH(owner->LoopOn(Loops::Update, Note("A")), "It is Dead");
}

TEST_F(BehaviourTest, ADropThatThrowsIsRefusedAndLeavesTheObjectAsItWas) {
    // As a view does that has to let go of its assets in its own way first.
    struct Guarded final : LoopBehaviour {
        explicit Guarded(std::string& out) : trace(out) {
            LoopOn(Loops::Update, [this] { trace += "runs "; });
        }
        void OnDrop() override {
            // Throws before the base class has done anything, so the object stays alive, in its
            // loop and with its bound future running.
            if (!mayDrop) throw InvalidOperationError("Needs to use DropAsync()");
            LoopBehaviour::OnDrop();
        }
        std::string& trace;
        bool mayDrop = false;
    };
    const auto view = New<Guarded>(trace);
    view->Dropped.Add(Note("dropped "));
    const auto waiting = FutureExtension::Bind(New<WaitFuture>(10.f)->Run(), view);

    EXPECT_FAILS_WITH(view->Drop(), "Needs to use DropAsync()");
    EXPECT_TRUE(view->Alive());
    EXPECT_FALSE(view->DropProcessing());
    EXPECT_FALSE(waiting->HasEnded());
    EXPECT_EQ(Pass(), "runs ");

    view->mayDrop = true;
    view->Drop();
    // The callback no longer runs, so "runs" is missing from this pass.
    EXPECT_EQ(Pass(), "dropped ");
    EXPECT_TRUE(waiting->IsCancelled());
}

TEST_F(BehaviourTest, DropLeavesABoundPromiseRunning) {
    const auto owner = TracedTransit();
    const auto promise = New<WaitFuture>(1.f);
    promise->SetAsPromise();
    FutureExtension::Bind(promise->Run(), owner);
    // Bound without having been run, and still cancelled when the owner is dropped.
    const auto other = FutureExtension::Bind(New<WaitFuture>(1.f), owner);

    owner->Drop();
    // The owner was never initialised or played, so there is nothing to pause or uninitialise
    // first.
    EXPECT_EQ(trace, "dropped ");
    EXPECT_TRUE(other->IsCancelled());
    // Four timer passes are enough for the one-second wait, so the promise completes by itself
    // after its owner has gone.
    Passes(4, Loops::Timer);
    EXPECT_TRUE(promise->IsDone());
}

TEST_F(BehaviourTest, APausedBehaviourKeepsItsPlace) {
    // Starts out paused, unlike the plain LoopTransit below, so only B is heard in the first pass.
    const auto first = New<ControlLoopTransit>();
    first->LoopOn(Loops::Update, Note("A"));
    // Changed between passes to make B play or pause its neighbours in the middle of a pass.
    std::function<void()> inB = [] {};
    New<LoopTransit>()->LoopOn(Loops::Update, [&] {
        trace += "B";
        inB();
    });
    const auto third = New<ControlLoopTransit>();
    third->LoopOn(Loops::Update, Note("C"));
    EXPECT_EQ(Pass(), "B");
    first->Play();
    EXPECT_EQ(Pass(), "AB");

    // Played in a pass, it is called in it if its turn is still to come; paused, it is silent at once.
    inB = [&] {
        first->Pause();
        third->Play();
    };
    // A had already run when it was paused, and C was played before its turn came, so all three
    // are heard.
    EXPECT_EQ(Pass(), "ABC");
    inB = [&] {
        first->Play();
        third->Pause();
    };
    // A is played after its turn has passed and has to wait for the next pass; C is paused before
    // its turn and falls silent at once.
    EXPECT_EQ(Pass(), "B");
    EXPECT_EQ(Pass(), "AB");

    // One that leaves while paused and comes back joins last, and waits to be played.
    inB = [] {};
    first->Pause();
    first->LoopOff(Loops::Update);
    first->LoopOn(Loops::Update, Note("A"));
    EXPECT_EQ(Pass(), "B");
    first->Play();
    third->Play();
    EXPECT_EQ(Pass(), "BCA");
}

TEST_F(BehaviourTest, ARevivedBehaviourIsPausedAndHasNoListeners) {
    const auto transit = TracedTransit();
    transit->Play();
    transit->Drop();
    // Brings the dropped object back, but without its listeners: the later Play() and Drop() leave
    // no words in the trace.
    transit->SetAlive();
    transit->LoopOn(Loops::Update, Note("A"));
    EXPECT_EQ(Pass(), "play dropped ");
    // A revived behaviour is paused, so its new callback is first heard after this.
    transit->Play();
    EXPECT_EQ(Pass(), "A");
    transit->Drop();
    EXPECT_EQ(Pass(), "");
}

} // namespace
} // namespace Saltwake::Zelmo
