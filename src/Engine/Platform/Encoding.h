#pragma once

#include <string>
#include <string_view>

/// Bytes as text, and their digest.
namespace Saltwake::Engine::Encoding {

/// The standard alphabet, padded with "=".
std::string ToBase64(std::string_view bytes);
/// Throws `FormatError` for anything but padded base64.
std::string FromBase64(std::string_view text);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

/// Percent-encodes all but letters, digits and "-._~", for a value in an address.
std::string EscapeUrl(std::string_view text);

/// The 32 bytes of the digest.
std::string Sha256(std::string_view bytes);

} // namespace Saltwake::Engine::Encoding
