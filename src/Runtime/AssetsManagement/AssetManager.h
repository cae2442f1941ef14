#pragma once

#include "Runtime/AssetsManagement/AsyncLoadingOperationFuture.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Saltwake::AssetsManagement {
class ContentSource;
}

/// Loads content by address, once for all its users, and counts their references. Main thread only.
///
///     co_yield AssetManager::LoadAsset("Music/Theme")->Run();
///     const auto theme = AssetManager::GetAsset<AudioClip>("Music/Theme");
///
/// Apart from Initialize, what gives a future leaves it to the caller to run.
namespace Saltwake::AssetsManagement::AssetManager {

/// The GEvent category of failed downloads. Its argument is a Box<std::string> with one of the two reasons.
inline const std::string DownloadError = GEvent::GetUniqueCategory();
inline constexpr std::string_view NotEnoughSpace = "NotEnoughSpace";
inline constexpr std::string_view NoInternet = "NoInternet";

/// Already running; to be waited for before the first load.
Ref<IFuture> Initialize();

/// Forgets every address and setting, when the application ends.
void Shutdown();

/// Goes in front of the lines that it logs about loads, releases and downloads.
const std::string& LogPrefix();
void SetLogPrefix(std::string prefix);

/// A bulk release frees plain assets only while more than this many addresses are loaded.
int UnloadLimitTo();
void SetUnloadLimitTo(int count);

void SetContentSource(Ref<ContentSource> source);

/// Adds a reference and returns the promise of the address's load. A scene is added to those that are open.
/// The promise is also done when the load has failed; the address is then not loaded.
Ref<IFuture> LoadAsset(std::string_view address, bool scene = false);

/// The same for a plain asset, noting the address in `outList` (if any) for a later release.
Ref<IFuture> LoadAsset(std::string_view address, std::vector<std::string>* outList);

bool IsAssetLoaded(std::string_view address);

/// Throws when the address is not loaded.
Object& GetLoadedObject(std::string_view address);
[[noreturn]] void ThrowWrongType(std::string_view address, const std::type_info& wanted);

/// Throws when the address is not loaded or is no T.
template <class T>
Ref<T> GetAsset(std::string_view address) {
    T* asset = As<T>(&GetLoadedObject(address));
    if (!asset) ThrowWrongType(address, typeid(T));
    return asset;
}

/// The references that the address holds; 0 for one never loaded or already forgotten.
int ReferencesOf(std::string_view address);

/// Throws when the address has no references.
void DecreaseReferenceCounterForAsset(std::string_view address);
void ResetReferenceCounterForAsset(std::string_view address);
void ResetReferenceCounterForAllAssets();

/// A future that unloads the address; none when it is still referenced or not loaded.
Ref<IFuture> ReleaseZeroReferencedAsset(std::string_view address, bool noWarnings = false,
                                        bool useUnloadLimitTo = false);

/// A future that unloads every unreferenced scene and, beyond UnloadLimitTo, every unreferenced asset.
Ref<IFuture> ReleaseAllZeroReferencedAssets();

/// Its result is the number of bytes still to download; 0 when everything is on the device.
Ref<AsyncLoadingOperationFutureOf<int64_t>> IsDownloaded(std::string_view address);

/// Done in every case: a failure is published on DownloadError.
Ref<IFuture> DownloadAsset(std::string_view address);

} // namespace Saltwake::AssetsManagement::AssetManager
