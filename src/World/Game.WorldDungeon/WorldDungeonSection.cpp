/*
 * Runs the hub scene's life as two coroutines. The start waits for the world, registers the
 * canvas, loads the resources and then builds the view; the teardown drops the view before the
 * level data and the assets, and unloads the scene last.
 */
#include "World/Game.WorldDungeon/WorldDungeonSection.h"

#include "Engine/Scene/Scene.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Shell/Game/Futures/EngineAsyncOperationFuture.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "World/Game.WorldDungeon/WorldDungeonView.h"

template class Saltwake::WorldLocation::PlaySectionBase<Saltwake::WorldDungeon::WorldDungeonView>;

namespace Saltwake::WorldDungeon {

WorldDungeonSection::WorldDungeonSection()
    : PlaySectionBase(std::string(EnumName(SectionName::WorldDungeon)), Canvas) {}

void WorldDungeonSection::OnSectionStart() {
    FutureUtil::Coroutine(Init())->Run();
}

Routine WorldDungeonSection::Init() {
    co_yield FutureUtil::Coroutine(PlaySections::WaitForWorld(0.3f))->Run();
    PlaySections::RegisterPresentation(Canvas, SectionName::WorldDungeon);
    co_yield FutureUtil::Coroutine(DownloadResources())->Run();
    co_yield FutureUtil::Coroutine(BuildView(0))->Run();
}

Routine WorldDungeonSection::UnInit() {
    co_yield FutureUtil::Coroutine(DropView())->Run();
    WorldSection::DestroyWorldLevelData();
    // Comes after the view and the level data are gone, so that what they held can be among the
    // unreferenced assets.
    co_yield AssetManager::ReleaseAllZeroReferencedAssets()->Run();
    co_yield New<EngineAsyncOperationFuture>(Scenes::UnloadAsync(EnumName(Name())))->Run();
}

} // namespace Saltwake::WorldDungeon
