#pragma once

#include "Model/BLFrameworkV3/Library.h"
#include "Runtime/SharedUtils/Services/IDestroyable.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/LoopBehaviour.h"
#include "Shell/Game/Library.h"
#include <filesystem>

namespace Saltwake::SharedUtils {
class SingleThreadExecutor;
}

namespace Saltwake::Game {

/// Keeps the offline player's file up to date, from the player's load until the next restart. The state is
/// taken at the end of each frame that changed it, and written on a worker thread. Whatever is still unsaved
/// reaches the disk before the service is dropped and before the application quits.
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
    void SaveAndWait();
    void OnDrop() override;

    Ref<IContext> _context;
    std::filesystem::path _path = SavePath();
    Ref<SingleThreadExecutor> _executor;
    bool _save = false;
};

} // namespace Saltwake::Game
