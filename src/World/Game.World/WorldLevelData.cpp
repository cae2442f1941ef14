/*
 * Finds the running level's registry and answers questions about its characters. `Running` is the
 * cheap lookup that `ResolveReady` builds on, and the rest reads the party and the enemies that
 * others fill in.
 */
#include "World/Game.World/WorldLevelData.h"

#include "Model/Game.Models/Characters/ICharacter.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "World/Game.World/Party/HeroPartyView.h"

namespace Saltwake::World {

WorldLevelData* WorldLevelData::Running() {
    // Shared by all callers, so the resolved registry is remembered between calls.
    static Locator::Resolved<WorldLevelData> running;
    return running.Get();
}

Ref<WorldLevelData> WorldLevelData::ResolveReady() {
    WorldLevelData* level = Running();
    return level && level->HeroParty && level->HeroParty->IsReady() ? level : nullptr;
}

CharacterView* WorldLevelData::Hero() const {
    return HeroParty ? HeroParty->Current().Get() : nullptr;
}

CharacterView* WorldLevelData::FindCharacterView(ICharacter& model) const {
    switch (model.GetFaction()) {
    case Factions::Enemy: return Enemies.GetOr(&model);
    case Factions::Hero: return HeroParty->Heroes().GetOr(&model);
    }
    // Reached by a faction that has no case above; a new one needs its own branch.
    throw ArgumentError("Unknown faction");
}

const CharacterViews& WorldLevelData::SortLivingEnemies() {
    // Without this, enemies that have died since the last call would stay in the map.
    _living.Clear();
    for (const auto& [model, view] : Enemies) {
        if (!model->IsDead()) _living.Add(model, view);
    }
    return _living;
}

} // namespace Saltwake::World
