/*
 * Runs a town through the shared play section steps: `Init` waits for the world, loads and
 * registers the content and builds the view, and `UnInit` drops the view before the level data and
 * the content go.
 */
#include "World/Game.WorldTown/WorldTownSection.h"

#include "Shell/Game/Futures/FutureUtil.h"
#include "World/Game.WorldTown/TownView.h"

// Matches the `extern template` in the header, so the base is instantiated for `TownView` in this
// source alone.
template class Saltwake::WorldLocation::PlaySectionBase<Saltwake::WorldTown::TownView>;

namespace Saltwake::WorldTown {

WorldTownSection::WorldTownSection() : PlaySectionBase(std::string(ContentName), Canvas) {}

void WorldTownSection::OnSectionStart() {
    FutureUtil::Coroutine(Init())->Run();
}

Routine WorldTownSection::Init() {
    co_yield FutureUtil::Coroutine(PlaySections::WaitForWorld(0.3f))->Run();
    co_yield PlaySections::LoadContent(Content, ContentName)->Run();
    PlaySections::RegisterPresentation(Canvas, SectionName::Town);
    co_yield FutureUtil::Coroutine(DownloadResources())->Run();
    co_yield FutureUtil::Coroutine(BuildView(0.5f))->Run();
}

Routine WorldTownSection::UnInit() {
    co_yield FutureUtil::Coroutine(DropView())->Run();
    WorldSection::DestroyWorldLevelData();
    co_yield PlaySections::UnloadContent(Content, ContentName, Name())->Run();
}

} // namespace Saltwake::WorldTown
