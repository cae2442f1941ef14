#pragma once

#include <stdexcept>
#include <string>

namespace Saltwake {

/// The root of every failure that the game raises. Game code rarely catches one: the engine logs it
/// at the edge of the callback in which it happened, and the frame goes on.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ArgumentError : Error {
    using Error::Error;
};

/// Text that does not hold what it should: a number, a name, a JSON document.
struct FormatError : Error {
    using Error::Error;
};

struct InvalidCastError : Error {
    using Error::Error;
};

/// A call that is valid in general, but not in the state that its object is in.
struct InvalidOperationError : Error {
    using Error::Error;
};

struct KeyNotFoundError : Error {
    using Error::Error;
};

struct NotImplementedError : Error {
    using Error::Error;
};

struct NotSupportedError : Error {
    using Error::Error;
};

struct NullReferenceError : Error {
    using Error::Error;
};

struct OutOfRangeError : Error {
    using Error::Error;
};

struct OverflowError : Error {
    using Error::Error;
};

[[noreturn]] void ThrowNullReference();
[[noreturn]] void ThrowIndexOutOfRange(long long index, size_t size);

/// Goes through a plain pointer the way one goes through a Ref: none throws.
template <class T>
T& Deref(T* pointer) {
    if (!pointer) ThrowNullReference();
    return *pointer;
}

/// Indexes a list with a number that came from data.
template <class List>
decltype(auto) At(List& list, long long index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) ThrowIndexOutOfRange(index, list.size());
    return list[static_cast<size_t>(index)];
}

} // namespace Saltwake
