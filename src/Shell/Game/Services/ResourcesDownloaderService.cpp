/*
 * Downloads the assets that the current story stage needs, using a list that maps labels to asset
 * addresses. The first stage whose requirement holds gives the labels, the labels give the
 * addresses, a check keeps those still missing, and these are downloaded. Required assets are
 * retried until a pass ends without an error, while back-loading starts when a quest completes and
 * makes one pass. Both read errors from the shared _downloadError, so setting and clearing it must
 * stay in step with the passes.
 */
#include "Shell/Game/Services/ResourcesDownloaderService.h"

#include "Base/Lists.h"
#include "Base/Numbers.h"
#include "Engine/ApplicationStatic.h"
#include "Engine/Assets/Assets.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Story/GameStages.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/FutureExtension.h"
#include "Shell/Config/Config.h"
#include "Shell/Game/Futures/CheckNotDownloadedAssetsFuture.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Screens/NotificationsComponent.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "Shell/Game/Utils/StringUtil.h"

#include <unordered_set>

namespace Saltwake::Game {
namespace {

// The back-loading pass relies on one download at a time: it matches a reported error with the
// asset that ends next.
constexpr int SimultaneouslyAmount = 1;
/// The lowest label that counts as an earlier stage.
constexpr int MinStage = -2;

/// Outlasts restarts.
ApplicationStatic<std::unordered_set<std::string>> downloadedAssets;

// The member pointer selects which requirement is tested. Order decides when several stages pass,
// and the result is null when none does or when there are no stages, as after Destroy.
const GameStageDescription* FirstStage(GameStagesDescription* stages,
                                       Ref<IRequirement> GameStageDescription::* requirement) {
    for (int index = 0; stages && index < stages->GameStages.Count(); ++index) {
        const GameStageDescription& stage = stages->GameStages[index];
        if ((stage.*requirement)->Check()) return &stage;
    }
    return nullptr;
}

Ref<CheckNotDownloadedAssetsFuture> CheckOf(const std::vector<std::string>& addresses) {
    const auto check = New<CheckNotDownloadedAssetsFuture>();
    for (const std::string& address : addresses) check->AddAsset(address);
    return check;
}

// Works on its own copy and keeps the order, so the caller's list is unchanged and can be filtered
// again on a retry.
std::vector<std::string> WithoutDownloaded(std::vector<std::string> addresses) {
    std::erase_if(addresses, [](const std::string& address) { return downloadedAssets->contains(address); });
    return addresses;
}

} // namespace

ResourcesDownloaderService::ResourcesDownloaderService(IContext& context)
    : ResourcesDownloaderService(context, Assets::ReadText(LabelListAddress)) {}

ResourcesDownloaderService::ResourcesDownloaderService(IContext& context,
                                                       const std::optional<std::string>& labelList) {
    // Without a label list nothing is subscribed and no stages are set, so the service stays idle.
    if (!labelList) return;
    ReadLabels(*labelList);
    _gameStagesDescription =
        &context.GetDataSources().GetChild<GameStagesDescription>(BlEntityId::GameStages);

    auto& triggers = context.GetChild<TriggerCollection>(BlEntityId::Triggers);
    BLFrameworkExtensions::Bind(
        triggers.Attach(triggers.Categories().Completed, this, &ResourcesDownloaderService::OnQuestCompleted),
        this);
    GEvent::Attach(AssetManager::DownloadError, {this, &ResourcesDownloaderService::OnDownloadError}, this);
}

void ResourcesDownloaderService::Destroy() {
    Drop();
    _gameStagesDescription = nullptr;
    CancelOptionalDownloads();
    if (const auto required = std::exchange(_requiredFuture, nullptr)) required->Cancel();
}

// A line has the form "labels|address": "1,2|a" files the address "a" under both "1" and "2". The
// first bar splits the line, so a later one belongs to the address. Empty lines are skipped.
void ResourcesDownloaderService::ReadLabels(std::string_view labelList) {
    for (const std::string_view line : StringUtil::SplitToLines(labelList)) {
        if (line.empty()) continue;
        const size_t bar = line.find('|');
        if (bar == line.npos)
            throw FormatError(fmt::format("{}: \"{}\" has no \"|\"", LabelListAddress, line));
        for (const std::string& label : Strings::Split(line.substr(0, bar), ','))
            _assetsByLabel[label].emplace_back(line.substr(bar + 1));
    }
}

// An unknown label adds nothing. Repeats are kept, so an address under two wanted labels is added
// twice.
void ResourcesDownloaderService::AppendLabel(Addresses& addresses, std::string_view label) const {
    if (const Addresses* labelled = _assetsByLabel.Find(label))
        addresses.insert(addresses.end(), labelled->begin(), labelled->end());
}

ResourcesDownloaderService::Addresses ResourcesDownloaderService::RequiredSet() const {
    const GameStageDescription* stage =
        FirstStage(_gameStagesDescription, &GameStageDescription::RequireLoading);
    if (!stage) return {};

    Addresses addresses;
    AppendLabel(addresses, stage->Stage);
    // Only a numbered stage has stages before it.
    if (const std::optional<int> number = Numbers::TryParseInt(stage->Stage);
        number && stage->DownloadPreviousLabels) {
        // Stage "1" adds the labels "0", "-1" and "-2" after its own; stage "-2" adds none, as the
        // loop would start at -3.
        for (int label = *number - 1; label >= MinStage; --label)
            AppendLabel(addresses, std::to_string(label));
    }
    if (stage->NoneLabelLoading) AppendLabel(addresses, "");
    return addresses;
}

ResourcesDownloaderService::Addresses ResourcesDownloaderService::BackLoadingSet() const {
    const GameStageDescription* stage =
        FirstStage(_gameStagesDescription, &GameStageDescription::BackLoading);
    if (!stage) return {};

    Addresses addresses;
    AppendLabel(addresses, stage->Stage);
    if (stage->NoneLabelLoading) AppendLabel(addresses, "");
    return addresses;
}

// Checks the full set, without leaving out downloadedAssets as the download routines do. The
// caller has to run the returned future.
Ref<CheckNotDownloadedAssetsFuture> ResourcesDownloaderService::CheckRequiredResources() {
    return CheckOf(RequiredSet());
}

Routine ResourcesDownloaderService::DownloadRequiredMissingResources() {
    const auto check = CheckOf(WithoutDownloaded(RequiredSet()));
    co_yield check->Run();
    if (!check->Result().empty())
        co_yield FutureUtil::Coroutine(DownloadRequiredResources(check->Result()))->Run();
}

// Makes passes until one ends without an error. The list is taken by value because the routine
// uses it again after being suspended.
Routine ResourcesDownloaderService::DownloadRequiredResources(Addresses assets) {
    CancelOptionalDownloads();
    while (Alive()) {
        _downloadError.reset();
        const auto pass = New<SemaphoreFuture>(SimultaneouslyAmount);
        for (const std::string& address : WithoutDownloaded(assets)) {
            pass->AddFuture(AssetManager::DownloadAsset(address)->AddListener(
                FutureCompletionState::Done, [address] { downloadedAssets->insert(address); }));
        }

        // Must be set before the pass runs, as OnDownloadError cancels the pass through it.
        _requiredFuture = pass;
        GEvent::Call(RequiredDownloadStarted);
        co_yield pass->Run();
        // Raised after a pass cut short by an error too, so listeners see a new start and
        // completion for each retry.
        GEvent::Call(RequiredDownloadCompleted);
        _requiredFuture = nullptr;
        if (!_downloadError) break;

        const bool isFull = _downloadError == AssetManager::NotEnoughSpace;
        co_yield NotificationsComponent::ShowInfoWhenReady(isFull ? MessageType::NotEnoughSpace
                                                                  : MessageType::DownloadError)
            ->Run();
    }
}

Routine ResourcesDownloaderService::DownloadBackLoadingMissingResources() {
    if (_backLoadingFuture) co_return;
    const auto check = CheckOf(WithoutDownloaded(BackLoadingSet()));
    co_yield check->Run();
    // Quests often complete together, and another of them may have got here first.
    if (check->Result().empty() || _backLoadingFuture || !Alive()) co_return;
    co_yield FutureUtil::Coroutine(DownloadBackLoadingResources(check->Result()))->Run();
}

Routine ResourcesDownloaderService::DownloadBackLoadingResources(Addresses assets) {
    _backLoadingFuture = New<SemaphoreFuture>(SimultaneouslyAmount);
    _backLoadingFuture->AddListener(FutureCompletionState::Both,
                                    {this, &ResourcesDownloaderService::OnBackLoadingEnded});
    for (const std::string& address : assets) {
        const auto record = [self = Ref(this), address] {
            // Reads and clears the error in one step. If "a" fails and "b" succeeds, the record
            // for "a" clears the error and leaves "a" out, and "b" is then added. Left uncleared,
            // the error would keep "b" out as well.
            if (!std::exchange(self->_downloadError, std::nullopt)) downloadedAssets->insert(address);
        };
        _backLoadingFuture->AddFuture(
            AssetManager::DownloadAsset(address)->AddListener(FutureCompletionState::Done, record));
    }
    co_yield _backLoadingFuture->Run();
}

// The caller runs the returned future. With no assets or no stages it is empty and is not tracked
// for cancelling.
Ref<SemaphoreFuture>
ResourcesDownloaderService::DownloadSecondaryResources(const std::vector<std::string>& assets) {
    const auto download = New<SemaphoreFuture>(SimultaneouslyAmount);
    if (assets.empty() || !_gameStagesDescription) return download;

    for (const std::string& address : assets) download->AddFuture(AssetManager::DownloadAsset(address));
    _secondaryFutures.push_back(download);
    download->AddListener(FutureCompletionState::Both, {this, &ResourcesDownloaderService::OnSecondaryEnded});
    return download;
}

void ResourcesDownloaderService::CancelOptionalDownloads() {
    if (_backLoadingFuture) _backLoadingFuture->Cancel();
    // The list is emptied before the loop, because OnSecondaryEnded removes entries from the
    // member and would otherwise alter it while it is being walked.
    for (const Ref<IFuture>& download : std::exchange(_secondaryFutures, {})) download->Cancel();
}

void ResourcesDownloaderService::OnQuestCompleted() {
    if (Config::AddressablePathsType() == "Local" || _backLoadingFuture) return;
    FutureExtension::Bind(FutureUtil::Coroutine(DownloadBackLoadingMissingResources()), this)->Run();
}

void ResourcesDownloaderService::OnDownloadError(Object* reason) {
    // The first error is kept until a pass clears it, so later ones do not replace the reason
    // shown to the player.
    if (_downloadError) return;
    _downloadError = Unbox<std::string>(reason);
    // Cancelling ends the wait in DownloadRequiredResources, which then shows the notice and tries
    // again.
    if (_requiredFuture && !_requiredFuture->HasEnded()) std::exchange(_requiredFuture, nullptr)->Cancel();
}

void ResourcesDownloaderService::OnSecondaryEnded(IFuture& download) {
    RemoveFirst(_secondaryFutures, &download);
}

} // namespace Saltwake::Game
