/*
 * Turns showing or hiding a covering UI into a counted UI cause on the hero party's disabled
 * control, and stops the current hero when control is taken.
 */
#include "World/Game.World/UI/Hud/UIActivityController.h"

#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Settings/Control/DisableControlCauseEnum.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Party/HeroPartyView.h"

namespace Saltwake::World::UIActivityController {

void ActivateCommonUI(bool activate) {
    const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>();
    if (!level || !level->HeroParty) return;
    HeroPartyView& party = *level->HeroParty;
    // Giving control back only lowers the count; movement is not restored.
    if (activate) return party.DecDisableControlCause(DisableControlCauseEnum::UI);

    party.IncDisableControlCause(DisableControlCauseEnum::UI);
    // The cause is already counted here, so a party that is not ready is still disabled and the
    // later `true` has something to undo.
    if (!party.IsReady() || !party.Current()) return;
    if (auto* controller = As<HeroController>(party.Current()->Controller().Get())) {
        // Otherwise the hero would go on walking to the last push of the stick.
        controller->MoveVector = {};
        // Clearing the input alone would leave the speed already gained.
        controller->Velocity = {};
    }
}

} // namespace Saltwake::World::UIActivityController
