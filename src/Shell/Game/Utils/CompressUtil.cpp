/*
 * Thin layer over the platform's Compression that adds or strips the one-byte marker around
 * deflated text.
 */
#include "Shell/Game/Utils/CompressUtil.h"

#include "Engine/Platform/Compression.h"

namespace Saltwake::Game::CompressUtil {

std::string CompressWithDeflate(std::string_view text, bool addMarker) {
    // The marker stays outside the deflated data, so the reader must strip it before inflating.
    return addMarker ? Marker + Compression::Deflate(text) : Compression::Deflate(text);
}

std::string DecompressWithDeflate(std::string_view compressedData, bool removeMarker) {
    // Removing a prefix from an empty view is undefined behaviour, hence the check.
    if (removeMarker && !compressedData.empty()) compressedData.remove_prefix(1);
    return Compression::Inflate(compressedData);
}

void DecompressFile(const std::filesystem::path& zipPath, const std::filesystem::path& extractDirectory) {
    Compression::ExtractZip(zipPath, extractDirectory);
}

void CompressFile(const std::filesystem::path& sourceDirectory, const std::filesystem::path& zipPath) {
    Compression::CreateZip(sourceDirectory, zipPath);
}

} // namespace Saltwake::Game::CompressUtil
