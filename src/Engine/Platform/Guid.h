#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Saltwake::Engine {

/// A 128-bit identifier.
struct Guid {
    /// In the order of the text form.
    std::array<std::uint8_t, 16> Value{};

    /// A random (version 4) one from the system's secure source, so it may serve as a secret.
    static Guid NewRandom();

    /// The 36 lower-case characters, as in "00112233-4455-6677-8899-aabbccddeeff".
    std::string ToString() const;
    /// The 16 bytes, with the first three fields little-endian.
    std::string ToBytes() const;

    bool operator==(const Guid&) const = default;
};

} // namespace Saltwake::Engine
