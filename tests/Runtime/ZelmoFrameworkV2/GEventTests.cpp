/*
 * Raises events through GEvent::Call and checks which subscribed handlers answer, by the text they
 * leave in the trace. Each test gets its own category, so handlers left by one test are not heard
 * in another.
 */
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "tests/Runtime/ZelmoFrameworkV2/LoopTest.h"

namespace Saltwake::Zelmo {
namespace {

class GEventTest : public LoopTest {
protected:
    std::string Raise(Object* argument = nullptr) {
        GEvent::Call(category, argument);
        return std::exchange(trace, {});
    }

    const std::string category = GEvent::GetUniqueCategory();
};

TEST_F(GEventTest, DeliversTheArgumentToItsCategoryOnly) {
    GEvent::Attach(category, [&](Object* argument) { trace += Unbox<std::string>(argument); });
    GEvent::Attach(GEvent::GetUniqueCategory(), Note("other"));
    EXPECT_EQ(Raise(New<Box<std::string>>("ahoy")), "ahoy");
    GEvent::DetachCategory(category);
    EXPECT_EQ(Raise(), "");
}

TEST_F(GEventTest, ChangesDuringACallHoldFromTheNextOne) {
    const GEvent::Handler later = Note("later");
    GEvent::Handler first;
    // The lambda reaches its own handle through the captured reference in order to detach itself.
    // The detached later is still called and "new" has to wait, since a call keeps to the handlers
    // it began with.
    first = [&] {
        GEvent::Detach(category, std::exchange(first, nullptr));
        GEvent::Detach(category, later);
        GEvent::Attach(category, Note("new"));
        trace += "first ";
    };
    GEvent::Attach(category, first);
    GEvent::Attach(category, later);
    EXPECT_EQ(Raise(), "first later");
    EXPECT_EQ(Raise(), "new");
}

TEST_F(GEventTest, DetachRemovesAllSubscriptionsWithThatFlag) {
    const GEvent::Handler handler = Note("x");
    for (const bool global : {false, false, true}) GEvent::Attach(category, handler, nullptr, global);
    EXPECT_EQ(Raise(), "xxx");
    // Takes away both non-global duplicates at once and leaves the global one, hence one x of
    // three.
    GEvent::Detach(category, handler, /*global=*/false);
    EXPECT_EQ(Raise(), "x");
    GEvent::Detach(category, handler, /*global=*/true);
    EXPECT_EQ(Raise(), "");
}

TEST_F(GEventTest, OnlyGlobalSubscriptionsOutliveTheirBinderAndARestart) {
    const auto owner = New<DroppableObjectBase>();
    GEvent::Attach(category, Note("bound "), owner);
    GEvent::Attach(category, Note("local "));
    GEvent::Attach(category, Note("global"), owner, /*global=*/true);
    // Dropping the owner ends "bound " but not the global handler bound to the same owner.
    owner->Drop();
    EXPECT_EQ(Raise(), "local global");
    Restart();
    EXPECT_EQ(Raise(), "global");
}

} // namespace
} // namespace Saltwake::Zelmo
