#include "World/Game.World/UI/Hud/UIActivityController.h"

#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Settings/Control/DisableControlCauseEnum.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Party/HeroPartyView.h"

namespace Saltwake::World::UIActivityController {

namespace {

/// The causes are counted by the input that all heroes of the party share, so any hero's controller reaches
/// it.
HeroController* AnyController(const HeroPartyView& party) {
    if (party.Current()) return As<HeroController>(party.Current()->Controller().Get());
    for (const auto& [model, view] : party.Heroes()) {
        if (auto* controller = As<HeroController>(view->Controller().Get())) return controller;
    }
    return nullptr;
}

} // namespace

void ActivateCommonUI(bool activate) {
    const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>();
    if (!level || !level->HeroParty) return;
    HeroPartyView& party = *level->HeroParty;
    HeroController* controller = AnyController(party);
    if (!controller) return;

    if (activate) return controller->DecDisableControlCause(DisableControlCauseEnum::UI);
    controller->IncDisableControlCause(DisableControlCauseEnum::UI);
    if (!party.IsReady()) return;
    if (auto* current = As<HeroController>(party.Current()->Controller().Get())) {
        // Otherwise the hero would go on walking to the last push of the stick.
        current->MoveVector = {};
        current->Velocity = {};
    }
}

} // namespace Saltwake::World::UIActivityController
