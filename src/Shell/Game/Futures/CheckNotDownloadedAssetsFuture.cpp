/*
 * Collects the keys whose check reports a size above 0, running all the checks as one composite.
 */
#include "Shell/Game/Futures/CheckNotDownloadedAssetsFuture.h"

#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/AssetsManagement/AsyncLoadingOperationFuture.h"

namespace Saltwake::Game {

void CheckNotDownloadedAssetsFuture::AddAsset(std::string key) {
    if (IsRun()) return;
    const auto check = AssetManager::IsDownloaded(key);
    // The check is captured weakly because it holds this listener, and a strong reference would
    // form a cycle.
    check->AddListener(FutureCompletionState::Done, [self = Weak(this), size = Weak(check.Get()), key] {
        if (self && size->Result() > 0) self->_result.push_back(key);
    });
    _checks->AddFuture(check);
}

void CheckNotDownloadedAssetsFuture::OnRun() {
    // Added before Run, so that checks ending within that call still reach OnChecked.
    _checks->AddListener(FutureCompletionState::Done,
                         FutureListener::Weakly(this, &CheckNotDownloadedAssetsFuture::OnChecked));
    _checks->Run();
}

} // namespace Saltwake::Game
