#include "World/Game.WorldDungeon/WorldDungeonView.h"

#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/UI/UIManager.h"

namespace Saltwake::WorldDungeon {

Ref<IFuture> WorldDungeonView::Create() {
    return FutureUtil::Coroutine(InnerCreate())->Run();
}

Routine WorldDungeonView::InnerCreate() {
    PrepareLevel();
    co_yield FutureUtil::Coroutine(PlaceParty())->Run();
    UIManager::Instance().ShowMainScreen(false);
}

} // namespace Saltwake::WorldDungeon
