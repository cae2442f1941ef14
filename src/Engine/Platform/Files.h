#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Saltwake::Engine {

enum class FileAccess { Default, OwnerOnly };

/// Whole-file operations, safe on any thread. Bytes travel as `std::string`, and a failure is a
/// `PlatformError` that names the file.
namespace Files {

/// Begins the name of a file that `Write` is still working on, or was when the process died.
inline constexpr std::string_view UnfinishedPrefix = ".writing-";

bool Exists(const std::filesystem::path& file);
bool FolderExists(const std::filesystem::path& folder);

std::string Read(const std::filesystem::path& file);
/// Nothing when there is no such file; one that exists but cannot be read still throws.
std::optional<std::string> TryRead(const std::filesystem::path& file);

/// Replaces the file in one step, after the bytes have reached the disk: a crash leaves the old
/// contents or the new, never a mixture. Makes missing folders.
void Write(const std::filesystem::path& file, std::string_view bytes,
           FileAccess access = FileAccess::Default);
/// The same by way of a temporary file in the same folder that the caller names, so that however many runs
/// are killed in mid-write, only one such file is left lying about.
void WriteVia(const std::filesystem::path& temporary, const std::filesystem::path& file,
              std::string_view bytes, FileAccess access = FileAccess::Default);
/// Makes the file and its folders when they are missing.
void Append(const std::filesystem::path& file, std::string_view bytes);

/// Renames a file or folder within one file system, replacing a file at `to`.
void Move(const std::filesystem::path& from, const std::filesystem::path& to);
/// Deletes a file, or a folder with all that is in it. One that is already gone is no error.
void Delete(const std::filesystem::path& path);
void CreateFolder(const std::filesystem::path& folder);

/// These give full paths in byte order, and nothing for a folder that does not exist.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder);
std::vector<std::filesystem::path> ListRecursively(const std::filesystem::path& folder);
std::vector<std::filesystem::path> ListFolders(const std::filesystem::path& folder);

/// Claims the folder for this process until it ends, however it ends, or until it claims another: false when
/// someone else holds it, such as another copy of the program. Claiming the same folder again is true.
bool ClaimFolder(const std::filesystem::path& folder);

/// The bytes that this user may still write where `folder` lies, or -1 when that is unknown.
std::int64_t FreeSpace(const std::filesystem::path& folder);

} // namespace Files

} // namespace Saltwake::Engine
