#include "Shell/Game/Services/SaveDataService.h"

#include "Base/Log.h"
#include "Base/Strings.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Folders.h"

namespace Saltwake::Game::SaveDataService {
namespace {

constexpr std::string_view MaskSection = "Encounter";
constexpr std::string_view MaskKey = "mask.png";

/// Keys are made from identifiers in game data and in the server's answers, so they cannot be trusted.
std::string_view PathSegment(std::string_view name) {
    constexpr std::string_view forbidden("/\\\0", 3);
    if (name.empty() || name == "." || name == ".." || name.find_first_of(forbidden) != name.npos) {
        throw ArgumentError(fmt::format("\"{}\" cannot be a key of the save data", name));
    }
    return name;
}

/// A mark is small and is made again when it is missing, so a full disk, or a folder that cannot be written,
/// is logged and play goes on without it: a room, a lesson or a voyage must not stop halfway for its sake.
void Change(FunctionRef<void()> change) {
    Log::Guarded(change);
}

/// One that cannot be read counts as missing, and is made again.
std::optional<std::string> Read(const std::filesystem::path& file) {
    try {
        return Files::TryRead(file);
    } catch (const Error& error) {
        Log::Warning("A mark of the save data is taken as missing: {}", error.what());
        return std::nullopt;
    }
}

} // namespace

void CreateKey(std::string_view sectionKey, std::string_view primaryKey, std::string_view key,
               std::string_view value) {
    const std::filesystem::path path = GetPath(sectionKey, primaryKey, key);
    Change([&] { Files::Write(path, value); });
}

bool CheckKey(std::string_view sectionKey, std::string_view primaryKey, std::string_view key) {
    return Files::Exists(GetPath(sectionKey, primaryKey, key));
}

std::optional<std::string> ReadKey(std::string_view sectionKey, std::string_view primaryKey,
                                   std::string_view key) {
    return Read(GetPath(sectionKey, primaryKey, key));
}

std::vector<Entry> ReadAllKey(std::string_view sectionKey, std::string_view primaryKey) {
    std::vector<Entry> entries;
    for (const std::filesystem::path& file : Files::List(GetPath(sectionKey, primaryKey))) {
        if (file.filename().string().starts_with(Files::UnfinishedPrefix)) continue;
        // Another thread may have deleted it since.
        if (auto text = Read(file)) entries.push_back({file.stem().string(), std::move(*text)});
    }
    return entries;
}

void DeleteKey(std::string_view sectionKey, std::string_view primaryKey, std::string_view key) {
    const std::filesystem::path path = GetPath(sectionKey, primaryKey, key);
    Change([&] { Files::Delete(path); });
}

bool CheckPrimaryKey(std::string_view sectionKey, std::string_view primaryKey) {
    return Files::FolderExists(GetPath(sectionKey, primaryKey));
}

void DeletePrimaryKey(std::string_view sectionKey, std::string_view primaryKey) {
    const std::filesystem::path path = GetPath(sectionKey, primaryKey);
    Change([&] { Files::Delete(path); });
}

std::set<std::string> GetPrimaryKeys(std::string_view sectionKey) {
    std::set<std::string> keys;
    for (const std::filesystem::path& folder : Files::ListFolders(GetPath(sectionKey)))
        keys.insert(folder.filename().string());
    return keys;
}

void CreateMask(std::string_view primaryKey, std::string_view imageData) {
    CreateKey(MaskSection, primaryKey, MaskKey, imageData);
}

std::optional<std::string> LoadMask(std::string_view primaryKey) {
    return ReadKey(MaskSection, primaryKey, MaskKey);
}

void WipeAll() {
    for (const std::string_view section : {"Encounter", "Location", "Global", "Map"})
        Files::Delete(GetPath(section));
}

std::filesystem::path GetPath(std::string_view sectionKey) {
    return Folders::Data() / PathSegment(sectionKey);
}

std::filesystem::path GetPath(std::string_view sectionKey, std::string_view primaryKey) {
    return GetPath(sectionKey) / PathSegment(primaryKey);
}

std::filesystem::path GetPath(std::string_view sectionKey, std::string_view primaryKey,
                              std::string_view key) {
    return GetPath(sectionKey, primaryKey) / PathSegment(key);
}

} // namespace Saltwake::Game::SaveDataService
