/*
 * Tests the lifetime of collected objects and the callbacks that point to them. An object without
 * a `Ref` stays alive until `Object::Collect` runs, and a `Weak` can be turned back into a `Ref`
 * until then. Delegates either own their target or hold it weakly, and signals call lists of
 * delegates, so both are tested with targets that go away.
 */
#include "Base/Object.h"
#include "Base/Signal.h"
#include "tests/Support/Expect.h"

#include <thread>

namespace Saltwake {
namespace {

struct INamed {
    virtual ~INamed() = default;
    virtual std::string Name() const = 0;
};

// `INamed` comes before `Object`, so the two bases lie at different addresses and casts between
// them have to adjust the pointer.
struct Node : INamed, Object {
    std::string Name() const override { return "node"; }
    void Destroy() { ExpireWeakHandles(); }
    void Count() { ++calls; }
    void Add(int amount) { calls += amount; }

    Ref<Node> next;
    int calls = 0;
};

// Gives its own address to a signal and to a handle and then throws, so that both are left with an
// object that was never finished.
struct FailsAfterSubscribing : Node {
    explicit FailsAfterSubscribing(Signal<>& signal, Ref<Node>& handle) {
        signal.Add({this, &Node::Count});
        handle = this;
        throw Error("bad data");
    }
};

TEST(Object, IsFreedOnlyByCollectAndCanBeRevivedUntilThen) {
    const LeakCheck leaks;
    // No `Ref` is left after this line, yet the object lives on, because nothing has collected it.
    const Weak<Node> weak = New<Node>();
    ASSERT_TRUE(weak);

    Ref<INamed> revived = weak;
    Object::Collect();
    EXPECT_EQ(weak->Name(), "node");

    revived = nullptr;
    Object::Collect();
    EXPECT_FALSE(weak);
    // Using the expired handle throws instead of reading freed memory.
    EXPECT_THROW(weak->Name(), NullReferenceError);
    EXPECT_FALSE(Ref<Node>(weak));
}

TEST(Object, ExpiredObjectIsStillReadThroughARef) {
    const Ref<Node> node = New<Node>();
    const Weak<Node> weak = node;
    EXPECT_TRUE(weak == node);
    // Expires the weak handles only; the `Ref` still keeps the object itself.
    node->Destroy();
    EXPECT_FALSE(weak);
    EXPECT_EQ(node->Name(), "node");
}

TEST(Object, LongChainIsFreedWithoutRecursion) {
    const LeakCheck leaks;
    Ref<Node> head;
    // Each node owns the one made before it. Freeing them by nested destructors would go 50,000
    // calls deep and could overflow the stack.
    for (int i = 0; i < 50'000; ++i) {
        const Ref<Node> node = New<Node>();
        node->next = head;
        head = node;
    }
    EXPECT_EQ(Object::LiveInstances()["Node"], 50'000);
}

TEST(Object, HandlesGivenOutByAFailedConstructorAreHarmless) {
    Signal<> signal;
    Ref<Node> handle;
    EXPECT_THROW(New<FailsAfterSubscribing>(signal, handle), Error);
    // The signal must not call into the object whose constructor failed.
    signal();
    EXPECT_FALSE(handle);
}

TEST(Object, CastsGoSidewaysAndNameBothClasses) {
    const Ref<Object> object = New<Node>();
    // Neither class derives from the other, so the cast has to go by way of the actual `Node`.
    const Ref<INamed> named = Cast<INamed>(object);
    EXPECT_EQ(named->Name(), "node");
    EXPECT_EQ(Cast<Node>(Ref<Object>()), nullptr);
    EXPECT_FAILS_WITH(Unbox<int>(object), "Cannot cast Node to Box");
}

TEST(ObjectOnThreads, ReleasesRaceWithCollection) {
    const LeakCheck leaks;
    std::atomic<bool> isDone = false;
    // Declared last, the thread is joined before the flag that it writes is destroyed and before
    // the leaks are checked.
    const std::jthread worker([&] {
        for (int i = 0; i < 20'000; ++i) {
            const Ref<Node> node = New<Node>();
            node->next = New<Node>();
        }
        isDone = true;
    });
    while (!isDone) Object::Collect();
}

TEST(Delegate, ComparesByTargetAndMethod) {
    using Handler = Delegate<void(int)>;
    const Ref<Node> a = New<Node>();
    const Ref<Node> b = New<Node>();
    const auto lambda = [] {};
    const Handler closure = lambda;

    EXPECT_TRUE(Handler(a, &Node::Add) == Handler(a.Get(), &Node::Add));
    EXPECT_TRUE(Handler(a, &Node::Add) == Handler::Weakly(a, &Node::Add));
    EXPECT_FALSE(Handler(a, &Node::Add) == Handler(b, &Node::Add));
    EXPECT_FALSE(Handler(a, &Node::Add) == Handler(a, &Node::Count));
    // Closures are compared by identity: a copy of a delegate is equal to it, but wrapping the
    // same lambda again makes a different one.
    EXPECT_TRUE(closure == Handler(closure));
    EXPECT_FALSE(closure == Handler(lambda));
}

TEST(Delegate, OwnsItsTargetUnlessWeak) {
    const Weak<Node> node = New<Node>();
    Action owning(node, &Node::Count);
    const Action weak = Action::Weakly(node, &Node::Count);
    // The owning delegate alone keeps the node alive through this.
    Object::Collect();
    weak();
    EXPECT_EQ(node->calls, 1);

    owning = nullptr;
    Object::Collect();
    EXPECT_FALSE(node);
    // The target is gone, so this call must do nothing.
    weak();
}

TEST(Delegate, LambdaOutlastsClearingItsOwnDelegate) {
    std::string seen;
    Action action;
    // The closure clears the delegate that holds it and then reads its own capture, so the call
    // has to keep the closure alive until it returns.
    action = [&, text = std::string(100, 'x')] {
        action = nullptr;
        seen = text;
    };
    action();
    EXPECT_EQ(seen.size(), 100u);
}

TEST(Signal, CallsASnapshotOfItsHandlers) {
    const Ref<Node> removed = New<Node>();
    const Ref<Node> added = New<Node>();
    Signal<int> signal;
    Delegate<void(int)> once;
    // Changes the signal while it is being called. The first call still reaches `removed` and not
    // yet `added`; the second finds the new list, which leaves the counts at 1 and 10.
    once = [&] {
        signal.Remove(once);
        signal.Remove({removed, &Node::Add});
        signal.Add({added, &Node::Add});
    };
    signal.Add(once);
    signal.Add({removed, &Node::Add});

    signal(1);
    signal(10);
    EXPECT_EQ(removed->calls, 1);
    EXPECT_EQ(added->calls, 10);
}

} // namespace
} // namespace Saltwake
