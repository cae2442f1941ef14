/*
 * Brings a location up and takes it down as two coroutines. Each step of Init is awaited before
 * the next, so the view is built last, on loaded content.
 */
#include "World/Game.WorldLocation/WorldLocationSection.h"

#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Player.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Sequences/SequenceLoader.h"
#include "World/Game.WorldLocation/LocationView.h"

namespace Saltwake::WorldLocation {

// The header declares this instantiation extern and LocationView only by name; the full type is
// included here.
template class PlaySectionBase<LocationView>;

WorldLocationSection::WorldLocationSection() : PlaySectionBase(std::string(ContentName), Canvas) {}

void WorldLocationSection::OnSectionStart() {
    FutureUtil::Coroutine(Init())->Run();
}

Routine WorldLocationSection::Init() {
    co_yield FutureUtil::Coroutine(PlaySections::WaitForWorld(0.2f))->Run();
    co_yield PlaySections::LoadContent(Content, ContentName)->Run();
    PlaySections::RegisterPresentation(Canvas, SectionName::Location);
    co_yield FutureUtil::Coroutine(PlayMapPointComics())->Run();
    co_yield FutureUtil::Coroutine(DownloadResources())->Run();
    co_yield FutureUtil::Coroutine(BuildView(0))->Run();
}

Routine WorldLocationSection::UnInit() {
    // The view goes first, while the content scene it was built on is still loaded.
    co_yield FutureUtil::Coroutine(DropView())->Run();
    GlobalState::GetPlayer().GetChild<EnemyCollection>(BlEntityId::Enemies).CleanSummonedEnemies();
    WorldSection::DestroyWorldLevelData();
    co_yield PlaySections::UnloadContent(Content, ContentName, Name())->Run();
}

} // namespace Saltwake::WorldLocation
