#include "Runtime/AssetsManagement/LoadAssetPromise.h"

#include "Base/Log.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Scene/Scene.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/Futures/CoroutineFuture.h"

namespace Saltwake::AssetsManagement {

LoadAssetPromise::LoadAssetPromise(std::string address, bool isScene)
    : _address(std::move(address)), _isScene(isScene) {
    SetAsPromise();
}

void LoadAssetPromise::OnRun() {
    New<CoroutineFuture>(Load())->Run();
}

Routine LoadAssetPromise::Load() {
    if (_isScene) {
        const auto load =
            New<AsyncLoadingOperationFutureOf<Ref<Scene>>>([this] { return Scenes::LoadAsync(_address); });
        co_yield load->Run();
        if (load->Succeeded()) _asset = load->Result();
    } else {
        const auto load =
            New<AsyncLoadingOperationFutureOf<Ref<Asset>>>([this] { return Assets::LoadAsync(_address); });
        co_yield load->Run();
        _asset = load->Result();
    }

    if (_asset) Log::Info("{}Asset is loaded: {}", AssetManager::LogPrefix(), _address);
    else Log::Error("{}Asset is not loaded: {}", AssetManager::LogPrefix(), _address);
    Complete();
}

} // namespace Saltwake::AssetsManagement
