/*
 * Starts section switches and remembers which section is active. Switch only reads that value; it
 * changes through SetCurrentActive.
 */
#include "Shell/Game/Transitions/TransitionManager.h"

#include "Engine/ApplicationStatic.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Shell/Game/Transitions/Transitions.h"

namespace Saltwake::Game {
namespace {

/// Begins as Start.
ApplicationStatic<SectionName> currentActive;

} // namespace

SectionName TransitionManager::CurrentActive() {
    return *currentActive;
}

void TransitionManager::SetCurrentActive(SectionName name) {
    *currentActive = name;
}

void TransitionManager::Switch(SectionName sectionName, Action onExit, Action onEnter) {
    // Both callbacks are hooked in before the switch begins, so that it finds them in place.
    SectionSwitcher::PreEnterNextSection().Add(std::move(onEnter));
    SectionSwitcher::PreExitPrevSection().Add(std::move(onExit));
    const SectionName from = CurrentActive();
    // Start remains the active section until another names itself, so the first switch takes its
    // own transition.
    if (from == SectionName::Start) SectionSwitcher::Switch(New<StartTransition>(from, sectionName));
    else SectionSwitcher::Switch(New<DefaultTransition>(from, sectionName));
}

SectionName SectionsUtils::MapPointType2SectionName(MapPointType type) {
    switch (type) {
    case MapPointType::Town: return SectionName::Town;
    case MapPointType::Encounter: return SectionName::Encounter;
    case MapPointType::Ship: return SectionName::Ship;
    case MapPointType::Location: return SectionName::Location;
    case MapPointType::WorldDungeon: return SectionName::WorldDungeon;
    // A new map point type needs a case above, or it ends up here.
    default: throw OutOfRangeError("type: no section shows a map point of the type " + EnumName(type));
    }
}

} // namespace Saltwake::Game
