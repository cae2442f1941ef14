#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Raw deflate streams (RFC 1951) and ZIP archives. A failure is a `PlatformError`.
namespace Saltwake::Engine::Compression {

/// Packs at the fastest level.
std::string Deflate(std::string_view bytes);
/// Refuses a stream that is damaged or cut short.
std::string Inflate(std::string_view packed);

/// Unpacks every entry, making folders and replacing files as needed. When any entry's path would
/// lead outside `folder`, the archive is refused before anything is written.
void ExtractZip(const std::filesystem::path& archive, const std::filesystem::path& folder);
/// Packs all that is in `folder`, replacing a file at `archive`.
void CreateZip(const std::filesystem::path& folder, const std::filesystem::path& archive);

} // namespace Saltwake::Engine::Compression
