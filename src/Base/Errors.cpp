/*
 * Holds the throws behind Deref and At, so those templates need only a test and a call.
 */
#include "Base/Errors.h"

#include <fmt/format.h>

namespace Saltwake {

void ThrowNullReference() {
    throw NullReferenceError("An empty reference was used");
}

void ThrowIndexOutOfRange(long long index, size_t size) {
    throw OutOfRangeError(fmt::format("Index {} is outside a list of {}", index, size));
}

} // namespace Saltwake
