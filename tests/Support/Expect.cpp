/*
 * Compares the live objects of each class at both ends of a scope, running Object::Collect before
 * both counts.
 */
#include "tests/Support/Expect.h"

namespace Saltwake {

LeakCheck::LeakCheck() {
    Object::Collect();
    _before = Object::LiveInstances();
}

LeakCheck::~LeakCheck() {
    Object::Collect();
    for (const auto& [type, count] : Object::LiveInstances()) {
        // A class missing from the first count starts at 0 there.
        if (count > _before[type]) ADD_FAILURE() << count - _before[type] << " " << type << " left alive";
    }
}

} // namespace Saltwake
