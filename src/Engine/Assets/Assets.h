#pragma once

#include "Base/Json.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Assets/Operation.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <typeinfo>
#include <vector>

namespace Saltwake::Engine {

/// The file behind an address.
struct AssetFile {
    std::string Address;
    /// The registered ending that decides its kind, such as ".clip.json".
    std::string Extension;
    std::filesystem::path Path;

    /// The path under the content root, as errors show it.
    std::string Name() const { return Address + Extension; }
    /// The file's bytes.
    std::string ReadText() const;
    Json ReadJson() const;
};

/// All content, by address: a file's path under a content root, without its extension.
/// Main thread only; everything is forgotten when the `Application` ends.
class Assets {
public:
    /// Reports a bad file by throwing; the file's name is added to the message.
    using Loader = std::function<Ref<Asset>(const AssetFile&)>;

    static void RegisterKind(std::string extension, Loader loader);
    /// Files under this root hide those at the same address under earlier roots.
    static void AddRoot(std::filesystem::path root);
    static const std::vector<std::filesystem::path>& Roots();

    /// The longest registered ending, so that "Run.clip.json" is a clip and not a text; or empty.
    static std::string_view ExtensionOf(std::string_view fileName);
    static bool Exists(std::string_view address);
    static std::optional<AssetFile> FindFile(std::string_view address);
    /// The addresses in a folder and all below it, sorted; "" lists everything.
    static std::vector<std::string> List(std::string_view folder);

    /// Loads within the call, or returns the object already loaded; "<address>#<name>" gives a
    /// part of an asset. Throws `ContentError` when it is missing, bad or of another kind.
    static Ref<Asset> Load(std::string_view address);
    template <class T>
    static Ref<T> Load(std::string_view address) {
        const Ref<Asset> asset = Load(address, typeid(T));
        T* typed = dynamic_cast<T*>(asset.Get());
        if (!typed) RefuseKind(address, *asset, typeid(T));
        return Ref<T>(typed);
    }

    /// Loads the asset and holds it until `Release`. The result is empty on failure.
    static Ref<OperationOf<Ref<Asset>>> LoadAsync(std::string_view address);
    static void Release(std::string_view address);
    /// Lets go of what `Load` keeps at hand. Assets that are in use stay, being held by their users.
    static void ReleaseUnused();

    /// A built-in text, read afresh; nothing when no file has the address.
    static std::optional<std::string> ReadText(std::string_view address);

    // All content ships with the game, so these succeed at once and nothing is left to fetch.

    static Ref<Operation> InitializeAsync();
    static Ref<OperationOf<std::int64_t>> GetDownloadSizeAsync(std::string_view address);
    /// Fails for an address that does not exist.
    static Ref<Operation> DownloadAsync(std::string_view address);

private:
    friend class Application;
    friend class FieldReader;

    static void Start();
    static void Stop();
    static Ref<Asset> Load(std::string_view address, const std::type_info& wanted);
    static Ref<Asset> LoadFile(std::string_view address);
    [[noreturn]] static void RefuseKind(std::string_view address, const Asset& asset,
                                        const std::type_info& wanted);
};

} // namespace Saltwake::Engine
