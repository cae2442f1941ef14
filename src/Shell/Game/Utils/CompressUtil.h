#pragma once

#include "Shell/Game/Library.h"
#include <filesystem>

/// Packs the game server's traffic and unpacks the game data. A failure is a PlatformError.

namespace Saltwake::Game::CompressUtil {

/// Opens a packed message. No UTF-8 text holds this byte.
inline constexpr char Marker = '\xFE';

std::string CompressWithDeflate(std::string_view text, bool addMarker);
/// `removeMarker` skips the first byte, whatever it is.
std::string DecompressWithDeflate(std::string_view compressedData, bool removeMarker);

/// Refuses an archive with an entry that would land outside the folder.
void DecompressFile(const std::filesystem::path& zipPath, const std::filesystem::path& extractDirectory);
void CompressFile(const std::filesystem::path& sourceDirectory, const std::filesystem::path& zipPath);

} // namespace Saltwake::Game::CompressUtil
