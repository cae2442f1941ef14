/*
 * Builds the hub level, puts the party in it and handles a hero's death there. The constructor
 * subscribes to the hero collection's death event; creation is a coroutine that prepares the level
 * before it places the party.
 */
#include "World/Game.WorldDungeon/WorldDungeonView.h"

#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "World/Game.WorldLocation/PlaySections.h"

namespace Saltwake::WorldDungeon {

WorldDungeonView::WorldDungeonView(IContext& context) : LevelSceneView(context) {
    // The cast is unchecked, so the context passed in must be the Player itself.
    auto& heroes = static_cast<Player&>(context).GetChild<HeroCollection>(BlEntityId::Heroes);
    BLFrameworkExtensions::Bind(heroes.Attach(heroes.Categories().Died, this, &WorldDungeonView::OnHeroDie),
                                this);
}

Ref<IFuture> WorldDungeonView::Create() {
    return FutureUtil::Coroutine(InnerCreate())->Run();
}

Routine WorldDungeonView::InnerCreate() {
    PrepareLevel();
    co_yield FutureUtil::Coroutine(PlaceParty())->Run();
    UIManager::Instance().ShowMainScreen(false);
}

void WorldDungeonView::OnHeroDie(const CoreParams&) {
    // When RecordFall returns false nothing is scheduled; otherwise a timer bound to this view
    // leads to ExitHall.
    if (!PlaySections::RecordFall(*_heroParty)) return;
    TimerUtil::Create(Loops::Timer, 2, {this, &WorldDungeonView::ExitHall}, true, false)->Bind(this);
}

void WorldDungeonView::ExitHall(ITimer&) {
    PlaySections::WakeOnTheShip();
}

} // namespace Saltwake::WorldDungeon
