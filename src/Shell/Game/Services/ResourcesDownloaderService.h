#pragma once

#include "Base/OrderedMap.h"
#include "Model/BLFrameworkV3/Library.h"
#include "Runtime/Futures/Routine.h"
#include "Runtime/Futures/SemaphoreFuture.h"
#include "Runtime/SharedUtils/Services/IDestroyable.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Models {
struct GameStagesDescription;
}

namespace Saltwake::Game {

class CheckNotDownloadedAssetsFuture;

/// Downloads the assets that the player's stage of the story needs: those without which the game cannot go
/// on, and in the background those that it will need next. One for each load of the player.
class ResourcesDownloaderService final : public DroppableObjectBase, public IDestroyable {
public:
    /// The built-in text whose lines, `label,label|address`, give each downloadable asset its stages. A build
    /// without it downloads nothing.
    static constexpr std::string_view LabelListAddress = "asset-labels";

    // The GEvent categories raised around each attempt at the required download.
    static inline const std::string RequiredDownloadStarted = GEvent::GetUniqueCategory();
    static inline const std::string RequiredDownloadCompleted = GEvent::GetUniqueCategory();

    explicit ResourcesDownloaderService(IContext& context);
    ResourcesDownloaderService(IContext& context, const std::optional<std::string>& labelList);

    /// Ends when all is on the device. Each failure is shown to the player, and then it tries again.
    Routine DownloadRequiredMissingResources();
    /// Fails silently; the next completed quest tries again.
    Routine DownloadBackLoadingMissingResources();
    /// Not yet run. A required download cancels it.
    Ref<SemaphoreFuture> DownloadSecondaryResources(const std::vector<std::string>& assets);
    /// Not yet run.
    Ref<CheckNotDownloadedAssetsFuture> CheckRequiredResources();

    /// The required download under way, if any.
    const Ref<SemaphoreFuture>& RequiredFuture() const { return _requiredFuture; }

    void Destroy() override;

private:
    using Addresses = std::vector<std::string>;

    void ReadLabels(std::string_view labelList);
    void AppendLabel(Addresses& addresses, std::string_view label) const;
    Addresses RequiredSet() const;
    Addresses BackLoadingSet() const;

    Routine DownloadRequiredResources(Addresses assets);
    Routine DownloadBackLoadingResources(Addresses assets);
    void CancelOptionalDownloads();

    void OnQuestCompleted();
    void OnDownloadError(Object* reason);
    void OnBackLoadingEnded() { _backLoadingFuture = nullptr; }
    void OnSecondaryEnded(IFuture& download);

    OrderedMap<std::string, Addresses> _assetsByLabel;
    /// Empty when there is no label list.
    Ref<GameStagesDescription> _gameStagesDescription;
    Ref<SemaphoreFuture> _requiredFuture;
    Ref<SemaphoreFuture> _backLoadingFuture;
    FutureList _secondaryFutures;
    /// The first failure since the error was last cleared.
    std::optional<std::string> _downloadError;
};

} // namespace Saltwake::Game
