#pragma once

#include "Model/BLFrameworkV3/Library.h"
#include "Runtime/SharedUtils/Services/IDestroyable.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/LoopBehaviour.h"
#include "Shell/Game/Library.h"
#include <atomic>
#include <filesystem>
#include <memory>

namespace Saltwake::SharedUtils {
class SingleThreadExecutor;
}

namespace Saltwake::Game {

/// Keeps the offline player's file up to date, from the player's load until the next restart. The state is
/// taken at the end of each frame that changed it, and written on a worker thread. Whatever is still unsaved
/// reaches the disk before the service is dropped and before the application quits. A write that fails is
/// told to the player, and tried again by the next change or by quitting.
class SerializePlayerService final : public LoopBehaviour, public IDestroyable {
public:
    /// "data.json" in the data folder.
    static std::filesystem::path SavePath();

    explicit SerializePlayerService(IContext& context);
    ~SerializePlayerService() override;

    /// Finishes the write that is running, discards the rest, and never writes again.
    void StopSaving();
    void Destroy() override { Drop(); }

private:
    void MarkChanged() { _save = true; }
    void SaveIfChanged();
    void TellOfFailure();
    void SaveAndWait();
    void OnDrop() override;

    Ref<IContext> _context;
    std::filesystem::path _path = SavePath();
    Ref<SingleThreadExecutor> _executor;
    bool _save = false;
    /// Whether the last write failed; set on the worker.
    std::shared_ptr<std::atomic<bool>> _failed = std::make_shared<std::atomic<bool>>(false);
    /// Whether the player has been told of the failures since the last write that succeeded.
    bool _told = false;
};

} // namespace Saltwake::Game
