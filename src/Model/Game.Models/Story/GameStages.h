#pragma once

#include "Model/BLFrameworkV3/Core.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

/// One stretch of the game, and the assets that it needs.
struct GameStageDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    /// The label of the stage's assets: a number, as text.
    const std::string Stage = Node().GetString("stage");
    /// The assets without a label belong to the stage too.
    const bool NoneLabelLoading = Node().GetBool("noneLabelLoading", true);
    /// So do those of every lower label.
    const bool DownloadPreviousLabels = Node().GetBool("downloadPreviousLabels", true);
    /// The player has reached the stage, and cannot play without its assets.
    Ref<IRequirement> RequireLoading;
    /// Its assets may be fetched in the background.
    Ref<IRequirement> BackLoading;
};

/// The array "game-stages".
struct GameStagesDescription final : Object {
    GameStagesDescription(const RawNode& node, IContext& context);

    LazyArray<GameStageDescription> GameStages;
};

namespace GameStagesUtil {

/// The label of the last stage before the first that is not reached. Throws when there is none.
std::string GetCurrentStage(IContext& context);

} // namespace GameStagesUtil

} // namespace Saltwake::Models
