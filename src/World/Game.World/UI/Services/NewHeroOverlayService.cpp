/*
 * Opened heroes and finished dialogs meet here: each hero the collection reports as opened leaves
 * its model path in a set, and the end of a dialog tries to show the greeting. Showing does not
 * empty the set; that is left to ClearHeroPaths or Destroy. What the constructor attaches, Destroy
 * detaches, so Destroy has to run before the object goes.
 */
#include "World/Game.World/UI/Services/NewHeroOverlayService.h"

#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/ControlLoopBehaviour.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/UI/Hud/HudLinks.h"
#include "World/Game.World/UI/Party/NewHeroOverlayUI.h"

namespace Saltwake::World {

NewHeroOverlayService::NewHeroOverlayService() {
    _heroes = &GlobalState::Context()->GetChild<HeroCollection>(BlEntityId::Heroes);
    _heroes->Attach(_heroes->Categories().Opened, this, &NewHeroOverlayService::OnHeroOpen);
    GEvent::Attach(HudLinks::DialogFinish(), {this, &NewHeroOverlayService::OnDialogFinish});
    _loopTransit = New<ControlLoopTransit>();
    _loopTransit->LoopOn(Loops::Update, {this, &NewHeroOverlayService::OnUpdate});
    _loopTransit->Play();
}

void NewHeroOverlayService::OnHeroOpen(const CoreParams& params) {
    _heroPaths.insert(params.ModelPath.ToString());
}

void NewHeroOverlayService::OnDialogFinish() {
    TryShow(true);
}

bool NewHeroOverlayService::TryShow(bool hidePrevWindow) {
    // One greeting at a time: a dialog that ends while it shows adds none.
    if (_heroPaths.empty() || UIManager::Instance().CheckWindowExists<NewHeroOverlayUI>()) return false;
    return static_cast<bool>(
        UIManager::Instance().CreateWindow(New<NewHeroOverlayUI>(), hidePrevWindow, false));
}

void NewHeroOverlayService::Destroy() {
    if (_heroes) _heroes->Detach(_heroes->Categories().Opened, this, &NewHeroOverlayService::OnHeroOpen);
    _heroes = nullptr;
    _heroPaths.clear();
    GEvent::Detach(HudLinks::DialogFinish(), {this, &NewHeroOverlayService::OnDialogFinish});
    // The member is emptied before the loop is dropped, and the heroes pointer is nulled above, so
    // a second Destroy skips both.
    if (_loopTransit) std::exchange(_loopTransit, nullptr)->Drop();
}

} // namespace Saltwake::World
