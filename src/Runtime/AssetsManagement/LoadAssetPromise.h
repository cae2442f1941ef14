#pragma once

#include "Runtime/AssetsManagement/Library.h"
#include "Runtime/Futures/Future.h"
#include "Runtime/Futures/Routine.h"

#include <string>

namespace Saltwake::AssetsManagement {

/// The one load of an address that all its users wait for, so none may cancel it. It is done when the load
/// has ended; after a failure it has no asset.
class LoadAssetPromise final : public Future {
public:
    LoadAssetPromise(std::string address, bool isScene);

    const std::string& Address() const { return _address; }
    bool IsScene() const { return _isScene; }

    /// An Asset, or a Scene for a scene.
    const Ref<Object>& GetAsset() const { return _asset; }

private:
    void OnRun() override;
    void OnComplete() override {}
    Routine Load();

    std::string _address;
    bool _isScene;
    Ref<Object> _asset;
};

} // namespace Saltwake::AssetsManagement
