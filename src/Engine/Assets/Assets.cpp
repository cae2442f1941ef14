/*
 * Turns addresses into shared assets. A load splits off a part name, looks for a living object in
 * the cache, and otherwise finds the file in the latest root that has it, runs the loader
 * registered for its ending and records the result. The roots, loaders and cache are file-level
 * state without a lock, emptied together by `Stop`. The asynchronous calls queue ordinary
 * synchronous work as an `Operation`, so an exception there becomes a failed operation.
 */
#include "Engine/Assets/Assets.h"

#include "Base/Strings.h"
#include "Base/TypeName.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <ranges>
#include <set>

namespace Saltwake::Engine {
namespace {

namespace fs = std::filesystem;

// The state of one address. `Loaded` only observes, so it finds an object that some user still
// holds; the two `Ref` members keep an otherwise unused asset alive.
struct CacheEntry {
    Weak<Asset> Loaded;
    /// Spares a caller who does not keep the asset from reading the file every time.
    Ref<Asset> Recent;
    /// Held from `LoadAsync` to `Release`.
    Ref<Asset> Requested;
    // True while the loader of this address runs, which is how a file that needs itself, directly
    // or through others, is noticed.
    bool IsLoading = false;
};

std::vector<fs::path> roots;
std::map<std::string, Assets::Loader, std::less<>> loaders;
// A map keeps references to its entries valid while others are inserted. `LoadFile` relies on
// that, because a loader may load further assets.
std::map<std::string, CacheEntry, std::less<>> cache;

/// Addresses also come from game data and saved state, so none may lead out of the root.
bool StaysUnderRoot(std::string_view address) {
    const fs::path path(address);
    // ".." is compared with whole path components, so "sea/..old" passes and "sea/../old" does
    // not.
    return !path.is_absolute() && address.find('\0') == address.npos &&
           std::ranges::find(path, fs::path("..")) == path.end();
}

std::string NoSuchAddress(std::string_view address) {
    return fmt::format("no content has the address \"{}\"", address);
}

Ref<Asset> RunLoader(const AssetFile& file) {
    try {
        return loaders.at(file.Extension)(file);
    } catch (const std::exception& error) {
        const std::string_view message = error.what();
        // Avoids naming the same file twice, while errors of nested loads gain one prefix per
        // level. If A.x loads B.x and that loads A.x again, the message ends up as "A.x: B.x: A.x
        // refers back to itself".
        if (message.starts_with(file.Name())) throw ContentError(error.what());
        throw ContentError(fmt::format("{}: {}", file.Name(), message));
    }
}

} // namespace

std::string AssetFile::ReadText() const {
    // Opening at the end makes `tellg` give the size, and binary mode makes that size match the
    // bytes read. If the open fails, `tellg` gives -1, which is raised to 0, and the read below
    // then fails and throws. An empty file reads as an empty string.
    std::ifstream stream(Path, std::ios::binary | std::ios::ate);
    std::string text(static_cast<std::size_t>(std::max<std::streamoff>(stream.tellg(), 0)), '\0');
    if (!stream.seekg(0).read(text.data(), static_cast<std::streamsize>(text.size())))
        throw ContentError(Name() + ": the file cannot be read");
    return text;
}

Json AssetFile::ReadJson() const {
    // Kept outside the `try`, since its error already names the file.
    const std::string text = ReadText();
    try {
        return Json::Parse(text);
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: {}", Name(), error.what()));
    }
}

void Assets::RegisterKind(std::string extension, Loader loader) {
    loaders.insert_or_assign(std::move(extension), std::move(loader));
}

void Assets::AddRoot(fs::path root) {
    roots.push_back(std::move(root));
}

const std::vector<fs::path>& Assets::Roots() {
    return roots;
}

std::string_view Assets::ExtensionOf(std::string_view fileName) {
    std::string_view longest;
    for (const auto& [extension, loader] : loaders)
        if (fileName.ends_with(extension) && extension.size() > longest.size()) longest = extension;
    // The view points at a key of `loaders`, so it must not be used after `Stop`.
    return longest;
}

bool Assets::Exists(std::string_view address) {
    return FindFile(address).has_value();
}

std::optional<AssetFile> Assets::FindFile(std::string_view address) {
    if (address.empty() || !StaysUnderRoot(address)) return std::nullopt;
    // Later roots win whatever the file's ending: a "Lamp.txt" in the last root hides a
    // "Lamp.json" in an earlier one. Two such files in the same root are ambiguous and throw,
    // which is why the inner loop goes on after its first match.
    for (const fs::path& root : roots | std::views::reverse) {
        std::optional<AssetFile> found;
        for (const auto& [extension, loader] : loaders) {
            const std::string name = std::string(address) + extension;
            std::error_code ignored;
            // With an error code, a path that cannot be examined counts as absent instead of
            // throwing.
            if (!fs::is_regular_file(root / name, ignored)) continue;
            if (found) throw ContentError(fmt::format("{}: {} has the same address", found->Name(), name));
            found = AssetFile{std::string(address), extension, root / name};
        }
        if (found) return found;
    }
    return std::nullopt;
}

std::vector<std::string> Assets::List(std::string_view folder) {
    if (!StaysUnderRoot(folder)) return {};
    std::set<std::string> unique;
    for (const fs::path& root : roots) {
        std::error_code missingFolder;
        // With an error code, a root that lacks the folder gives an empty range and is skipped.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missingFolder)) {
            // The generic form has forward slashes on every platform, as addresses do.
            const std::string name = entry.path().lexically_relative(root).generic_string();
            const std::string_view extension = ExtensionOf(name);
            if (!extension.empty() && entry.is_regular_file())
                unique.insert(name.substr(0, name.size() - extension.size()));
        }
    }
    std::vector<std::string> addresses(unique.begin(), unique.end());
    Strings::SortKeys(addresses);
    return addresses;
}

Ref<Asset> Assets::Load(std::string_view address) {
    // "atlas#coin" loads "atlas" and asks it for "coin". Without a mark, `substr(0, npos)` is the
    // whole address.
    const std::size_t mark = address.find('#');
    const Ref<Asset> asset = LoadFile(address.substr(0, mark));
    if (mark == address.npos) return asset;
    const std::string_view name = address.substr(mark + 1);
    Ref<Asset> part = asset->FindPart(name);
    if (!part) throw ContentError(fmt::format("\"{}\" has no \"{}\"", asset->Address(), name));
    return part;
}

Ref<Asset> Assets::Load(std::string_view address, const std::type_info& wanted) {
    const Ref<Asset> asset = Load(address);
    const Ref<Asset> view = asset->ViewAs(wanted);
    // Without a view the asset itself goes back, and the calling template's cast decides whether
    // its class fits.
    return view ? view : asset;
}

Ref<Asset> Assets::LoadFile(std::string_view address) {
    // An entry can outlive its object. `Loaded` is then empty, and the file is loaded again into
    // the same entry.
    if (const auto known = cache.find(address); known != cache.end() && known->second.Loaded)
        return known->second.Recent = Ref<Asset>(known->second.Loaded.Get());

    const auto file = FindFile(address);
    if (!file) throw ContentError(NoSuchAddress(address));
    CacheEntry& entry = cache[file->Address];
    // The flag stays set when this throws, because the outer load of the same address is still
    // running and clears it itself.
    if (std::exchange(entry.IsLoading, true)) throw ContentError(file->Name() + " refers back to itself");
    try {
        entry.Recent = RunLoader(*file);
    } catch (...) {
        // Without this, a later attempt after a failure would be reported as a circular reference.
        entry.IsLoading = false;
        throw;
    }
    entry.IsLoading = false;
    entry.Loaded = entry.Recent;
    entry.Recent->_address = file->Address;
    // A name that the loader gave is kept. For an address without a slash, `rfind` gives `npos`,
    // and adding 1 wraps to 0, so the whole address becomes the name.
    if (entry.Recent->_name.empty()) entry.Recent->_name = address.substr(address.rfind('/') + 1);
    return entry.Recent;
}

void Assets::RefuseKind(std::string_view address, const Asset& asset, const std::type_info& wanted) {
    throw ContentError(
        fmt::format("\"{}\" is a {}, not a {}", address, TypeName(typeid(asset)), TypeName(wanted)));
}

Ref<OperationOf<Ref<Asset>>> Assets::LoadAsync(std::string_view address) {
    const auto operation = New<OperationOf<Ref<Asset>>>();
    // The address is copied because the caller's view may be gone when the work runs. The bare
    // pointer to the result holds because the queue keeps the operation alive until then.
    operation->Begin(Operation::Timing::Soon, [result = &operation->Result, address = std::string(address)] {
        *result = Load(address);
        // Reached only if the load succeeded. The key is the full address, so "atlas#coin" gets an
        // entry of its own, and `Release` needs the same string.
        cache[address].Requested = *result;
    });
    return operation;
}

void Assets::Release(std::string_view address) {
    // Requests are not counted: one call undoes any number of finished `LoadAsync` calls for the
    // address. The entry stays, so an asset still in use is found again.
    if (const auto entry = cache.find(address); entry != cache.end())
        entry->second.Requested = entry->second.Recent = nullptr;
}

void Assets::ReleaseUnused() {
    for (auto& [address, entry] : cache) entry.Recent = nullptr;
}

std::optional<std::string> Assets::ReadText(std::string_view address) {
    const auto file = FindFile(address);
    return file ? std::optional(file->ReadText()) : std::nullopt;
}

Ref<Operation> Assets::InitializeAsync() {
    const auto operation = New<Operation>();
    operation->Begin(Operation::Timing::Soon, [] {
        // One existing root is enough; with no roots at all, this fails too.
        if (std::ranges::none_of(roots, [](const auto& root) { return fs::is_directory(root); }))
            throw ContentError("The game's content folder is missing");
    });
    return operation;
}

Ref<OperationOf<std::int64_t>> Assets::GetDownloadSizeAsync(std::string_view) {
    const auto operation = New<OperationOf<std::int64_t>>();
    // The empty work succeeds and leaves the result at its default of 0.
    operation->Begin(Operation::Timing::Soon, [] {});
    return operation;
}

Ref<Operation> Assets::DownloadAsync(std::string_view address) {
    const auto operation = New<Operation>();
    operation->Begin(Operation::Timing::Soon, [address = std::string(address)] {
        if (!Exists(address)) throw ContentError(NoSuchAddress(address));
    });
    return operation;
}

void Assets::Start() {
    for (const char* extension : {".txt", ".json"})
        RegisterKind(extension, [](const AssetFile& file) { return New<TextAsset>(file.ReadText()); });
}

void Assets::Stop() {
    // Assets that others hold survive this, but later loads no longer find them.
    cache.clear();
    loaders.clear();
    roots.clear();
}

} // namespace Saltwake::Engine
