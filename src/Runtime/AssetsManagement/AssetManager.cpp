#include "Runtime/AssetsManagement/AssetManager.h"

#include "Base/Lists.h"
#include "Base/Log.h"
#include "Base/OrderedMap.h"
#include "Base/TypeName.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Scene/Scene.h"
#include "Runtime/AssetsManagement/ContentSource.h"
#include "Runtime/AssetsManagement/LoadAssetPromise.h"
#include "Runtime/Futures/CompositeFuture.h"
#include "Runtime/Futures/CoroutineFuture.h"

namespace Saltwake::AssetsManagement {
namespace {

/// A download needs this many times its size in free space.
constexpr float SpaceMargin = 1.1f;

struct Ledger {
    OrderedMap<std::string, Ref<LoadAssetPromise>> loadingAssets;
    OrderedMap<std::string, Ref<LoadAssetPromise>> loadedAssets;
    OrderedMap<std::string, int> referenceCounter;
    std::string logPrefix;
    int unloadLimitTo = 0;
    Ref<ContentSource> source;
};

Ledger& TheLedger() {
    static Ledger ledger;
    return ledger;
}

ContentSource& Source() {
    Ref<ContentSource>& source = TheLedger().source;
    if (!source) source = New<ContentSource>();
    return *source;
}

void OnLoadEnded(IFuture& future) {
    const auto promise = future.Cast<LoadAssetPromise>();
    TheLedger().loadingAssets.Remove(promise->Address());
    if (promise->GetAsset()) TheLedger().loadedAssets.Set(promise->Address(), promise);
}

void Forget(const std::string& address) {
    TheLedger().loadedAssets.Remove(address);
    TheLedger().referenceCounter.Remove(address);
    Log::Info("{}Unload asset: {}", AssetManager::LogPrefix(), address);
}

Ref<IFuture> UnloadScene(const LoadAssetPromise& promise) {
    const Ref scene = Cast<Scene>(promise.GetAsset());
    return New<AsyncLoadingOperationFuture>([scene] { return Scenes::UnloadAsync(*scene); })
        ->AddListener(FutureCompletionState::Done, [address = promise.Address()] { Forget(address); });
}

Ref<IFuture> UnloadAsset(const LoadAssetPromise& promise) {
    return New<CompletedFuture>()->AddListener(FutureCompletionState::Done, [address = promise.Address()] {
        // The future may run later than it was made, when the address is in use again or already gone.
        if (TheLedger().referenceCounter.GetOr(address, 1) != 0) return;
        Assets::Release(address);
        Forget(address);
    });
}

bool FitsOnDevice(int64_t size) {
    const int64_t freeSpace = Source().FreeSpace();
    return freeSpace == -1 || static_cast<float>(size) * SpaceMargin <= static_cast<float>(freeSpace);
}

void Publish(std::string_view reason) {
    GEvent::Call(AssetManager::DownloadError, New<Box<std::string>>(std::string(reason)));
}

void ReportNoInternet(const std::string& address) {
    Publish(AssetManager::NoInternet);
    Log::Error("AssetManager:DownloadDependenciesAsync error for address {}", address);
}

Routine Download(std::string address) {
    const auto size = AssetManager::IsDownloaded(address);
    co_yield size->Run();
    if (!size->Succeeded()) co_return ReportNoInternet(address);
    if (size->Result() <= 0) co_return;
    if (!FitsOnDevice(size->Result())) {
        Publish(AssetManager::NotEnoughSpace);
        co_return Log::Error("AssetManager:NotEnoughSpace {}", address);
    }

    const auto download = New<AsyncLoadingOperationFuture>([address] { return Source().Download(address); });
    co_yield download->Run();
    if (download->Succeeded()) Log::Info("{}Asset Downloaded: {}", AssetManager::LogPrefix(), address);
    else ReportNoInternet(address);
}

} // namespace

Ref<IFuture> AssetManager::Initialize() {
    return New<AsyncLoadingOperationFuture>(&Assets::InitializeAsync)->Run();
}

void AssetManager::Shutdown() {
    TheLedger() = {};
}

const std::string& AssetManager::LogPrefix() {
    return TheLedger().logPrefix;
}

void AssetManager::SetLogPrefix(std::string prefix) {
    TheLedger().logPrefix = std::move(prefix);
}

int AssetManager::UnloadLimitTo() {
    return TheLedger().unloadLimitTo;
}

void AssetManager::SetUnloadLimitTo(int count) {
    TheLedger().unloadLimitTo = count;
}

void AssetManager::SetContentSource(Ref<ContentSource> source) {
    TheLedger().source = std::move(source);
}

Ref<IFuture> AssetManager::LoadAsset(std::string_view address, bool scene) {
    Ledger& ledger = TheLedger();
    ++ledger.referenceCounter[address];
    if (const auto* pending = ledger.loadingAssets.Find(address)) return *pending;
    if (const auto* loaded = ledger.loadedAssets.Find(address)) return *loaded;

    const auto promise =
        ledger.loadingAssets.Add(address, New<LoadAssetPromise>(std::string(address), scene));
    return promise->AddListener(FutureCompletionState::Done, &OnLoadEnded);
}

Ref<IFuture> AssetManager::LoadAsset(std::string_view address, std::vector<std::string>* outList) {
    Ref<IFuture> promise = LoadAsset(address, /*scene=*/false);
    if (outList) outList->emplace_back(address);
    return promise;
}

bool AssetManager::IsAssetLoaded(std::string_view address) {
    return TheLedger().loadedAssets.Contains(address);
}

Object& AssetManager::GetLoadedObject(std::string_view address) {
    if (address.empty()) throw ArgumentError("Invalid address");
    return *TheLedger().loadedAssets.At(address)->GetAsset();
}

void AssetManager::ThrowWrongType(std::string_view address, const std::type_info& wanted) {
    throw InvalidCastError(fmt::format("{} is not inherit type {}", address, TypeName(wanted)));
}

int AssetManager::ReferencesOf(std::string_view address) {
    return TheLedger().referenceCounter.GetOr(address, 0);
}

void AssetManager::DecreaseReferenceCounterForAsset(std::string_view address) {
    int* count = TheLedger().referenceCounter.Find(address);
    if (!count || *count == 0)
        throw InvalidOperationError(fmt::format("{} has negative usage count", address));
    --*count;
}

void AssetManager::ResetReferenceCounterForAsset(std::string_view address) {
    if (int* count = TheLedger().referenceCounter.Find(address)) *count = 0;
}

void AssetManager::ResetReferenceCounterForAllAssets() {
    for (auto& [address, count] : TheLedger().referenceCounter) count = 0;
}

Ref<IFuture> AssetManager::ReleaseZeroReferencedAsset(std::string_view address, bool noWarnings,
                                                      bool useUnloadLimitTo) {
    const Ledger& ledger = TheLedger();
    const int* count = ledger.referenceCounter.Find(address);
    if (!count) {
        Log::Error("Asset has not been loaded before: {}", address);
        return nullptr;
    }
    if (*count > 0) {
        if (!noWarnings)
            Log::Warning("Attempt to unload an asset in use (references) {}: {}", *count, address);
        return nullptr;
    }

    const Ref<LoadAssetPromise> promise = ledger.loadedAssets.GetOr(address);
    if (!promise) return nullptr;
    if (promise->IsScene()) return UnloadScene(*promise);
    if (useUnloadLimitTo && CountOf(ledger.loadedAssets) <= ledger.unloadLimitTo)
        return New<CompletedFuture>();
    return UnloadAsset(*promise);
}

Ref<IFuture> AssetManager::ReleaseAllZeroReferencedAssets() {
    const auto releases = New<CompositeFuture>();
    for (const std::string& address : TheLedger().loadedAssets.Keys()) {
        releases->AddFuture(
            ReleaseZeroReferencedAsset(address, /*noWarnings=*/true, /*useUnloadLimitTo=*/true));
    }
    return releases;
}

Ref<AsyncLoadingOperationFutureOf<int64_t>> AssetManager::IsDownloaded(std::string_view address) {
    return New<AsyncLoadingOperationFutureOf<int64_t>>(
        [address = std::string(address)] { return Source().GetDownloadSize(address); });
}

Ref<IFuture> AssetManager::DownloadAsset(std::string_view address) {
    return New<CoroutineFuture>(Download(std::string(address)));
}

} // namespace Saltwake::AssetsManagement
