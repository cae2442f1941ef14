/*
 * Prepares what outlives a change of player: the static container first, then the game data, then
 * all that is derived from it. PrepareGameData reads the repositories from GlobalState, so it may
 * only run once either branch has set them.
 */
#include "App/Bootstrap/StaticPart.h"

#include "App/Bootstrap/GameData.h"
#include "App/Bootstrap/Steps.h"
#include "App/Bootstrap/Wiring.h"
#include "Model/Game.Models/Curves/FuncUtil.h"
#include "Model/Game.Models/Factories.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/SharedUtils/Services/DefaultContainer.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Config/Config.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/ViewDescriptions/TriggerViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"

namespace Saltwake::Bootstrap {

Routine StaticPart() {
    // A restart unregisters MainContainer alone, so these services stay.
    RegisterStaticServices(*Locator::Register(New<DefaultContainer>("StaticContainer")));

    // Built-in data is composed on the spot, whereas a pack from the server may take many frames,
    // so that branch has to be waited for.
    if (Config::ReposUrl().empty()) GlobalState::SetRawNodeRepositories(RawNode(ComposeRepo()));
    else co_yield RunStep(LoadRepoFromServer());

    PrepareGameData();
}

void PrepareGameData() {
    const RawNode& repositories = GlobalState::RawNodeRepositories();
    ViewBag::Init(repositories);
    // The world section binds the rest, but quests are tracked from the moment the player is loaded.
    ViewBag::Bind<TriggerDescription, TriggerViewDescription>();
    Factories::Register();
    FuncUtil::Prepare(repositories.GetNode("funcs"));
}

} // namespace Saltwake::Bootstrap
