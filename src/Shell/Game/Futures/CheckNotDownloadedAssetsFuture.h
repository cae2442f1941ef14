#pragma once

#include "Runtime/Futures/CompositeFuture.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// Finds out which of some assets have yet to be downloaded.
class CheckNotDownloadedAssetsFuture final : public Future {
public:
    /// Ignored once the future has run.
    void AddAsset(std::string key);
    /// The keys that need a download, in the order in which their checks ended.
    const std::vector<std::string>& Result() const { return _result; }

private:
    void OnRun() override;
    void OnComplete() override { _checks->Cancel(); }
    void OnChecked() { Complete(); }

    Ref<CompositeFuture> _checks = New<CompositeFuture>();
    std::vector<std::string> _result;
};

} // namespace Saltwake::Game
