/*
 * Checks that live objects are counted under their own class, its counted ancestors and the common
 * root, whichever thread destroys them.
 */
#include "Runtime/RefViewer.Runtime/ReferenceCounter.h"

#include <gmock/gmock.h>
#include <memory>
#include <thread>

namespace Saltwake::RefViewer {
namespace {

struct Ship : Counted<Ship> {
    explicit Ship(int count) : masts(count) {}
    int masts;
};
// Names Ship as its base, so one Sloop adds to the counts of Sloop, Ship and the root.
struct Sloop final : Counted<Sloop, Ship> {
    Sloop() : Counted(1) {}
};

std::vector<int> Counts() {
    return {ReferenceCounter::GetCount(typeid(Sloop)), ReferenceCounter::GetCount(typeid(Ship)),
            ReferenceCounter::GetCount(typeid(ReferenceCounter))};
}

TEST(ReferenceCounter, CountsAnObjectUnderItsClassAndItsAncestors) {
    EXPECT_THAT(Counts(), testing::ElementsAre(0, 0, 0));
    const Ship ship(3);
    auto sloop = std::make_unique<Sloop>();
    // Copies count as well: two Sloops and one Ship make 2, 3 and 3.
    const Sloop copy = *sloop;
    EXPECT_THAT(Counts(), testing::ElementsAre(2, 3, 3));

    // Destroying it on another thread must lower the same counts, so they cannot be kept per
    // thread.
    std::thread([&] { sloop.reset(); }).join();
    EXPECT_THAT(Counts(), testing::ElementsAre(1, 2, 2));
    EXPECT_EQ(ReferenceCounter::GetBaseTypes(typeid(Sloop)),
              (std::vector<std::type_index>{typeid(Ship), typeid(ReferenceCounter)}));
}

} // namespace
} // namespace Saltwake::RefViewer
