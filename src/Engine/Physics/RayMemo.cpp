/*
 * Allocates the table of slots and checks at compile time the sizes that hashing and comparing
 * rely on.
 */
#include "Engine/Physics/RayMemo.h"

namespace Saltwake::Engine {

RayMemo::RayMemo() : _slots(std::make_unique<Slot[]>(Slots)) {
    static_assert(sizeof(Question) == 28, "a question is compared as bytes, so it has no padding");
    static_assert(sizeof(Slot) == 64);
    static_assert((Slots & (Slots - 1)) == 0);
}

} // namespace Saltwake::Engine
