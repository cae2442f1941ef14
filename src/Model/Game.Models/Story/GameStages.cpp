/*
 * Finds the player's current stage by walking the configured stages in order and checking what
 * each requires.
 */
#include "Model/Game.Models/Story/GameStages.h"

#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/BlEntityId.h"

namespace Saltwake::Models {

void GameStageDescription::Initialize() {
    RequireLoading = RequirementFactory::Create(Node().GetNode("requireLoading"), GetContext());
    BackLoading = RequirementFactory::Create(Node().GetNode("backLoading"), GetContext());
}

GameStagesDescription::GameStagesDescription(const RawNode& node, IContext& context)
    : GameStages(node, context) {}

std::string GameStagesUtil::GetCurrentStage(IContext& context) {
    const auto& description =
        context.GetDataSources().GetChild<GameStagesDescription>(BlEntityId::GameStages);
    std::string current;
    for (const auto& [index, stage] : description.GameStages) {
        // Stops at the first unmet requirement, even if a later one is met: with stages 1, 2 and 4
        // met but not 3, the result is stage 2.
        if (!stage.RequireLoading->Check()) break;
        current = stage.Stage;
    }
    // Reached with an empty name when even the first stage is not met, or when there are no
    // stages.
    if (current.empty()) throw Error("Game Stage not defined");
    return current;
}

} // namespace Saltwake::Models
