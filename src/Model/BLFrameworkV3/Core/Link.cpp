/*
 * Threads every link onto one static ring, so that the links to a given set of targets can be
 * found and emptied.
 */
#include "Model/BLFrameworkV3/Core/Link.h"

#include <algorithm>

namespace Saltwake::BL {
namespace {

RingNode& AllLinks() {
    static RingNode head;
    return head;
}

} // namespace

LinkBase::LinkBase() : RingNode(&AllLinks()) {}

void LinkBase::CutAllInto(std::vector<const void*> lifetimes) {
    // The binary search below needs this order.
    std::ranges::sort(lifetimes);
    for (RingNode* node = AllLinks().NextInRing(); node != &AllLinks(); node = node->NextInRing()) {
        auto* link = static_cast<LinkBase*>(node);
        if (std::ranges::binary_search(lifetimes, link->TargetLifetime())) link->Cut();
    }
}

} // namespace Saltwake::BL
