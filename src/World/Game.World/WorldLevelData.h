#pragma once

#include "Base/OrderedMap.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Models {
class ICharacter;
}

namespace Saltwake::World {

class CharacterView;
class HeroPartyView;

using CharacterViews = OrderedMap<Ref<ICharacter>, Ref<CharacterView>>;

/// The characters of the level that is running. `Locator::Resolve<WorldLevelData>()` finds it from the
/// moment that a play section starts its level, and is empty between levels. It drops nothing: the views
/// belong to the level's view.
class WorldLevelData final : public Object {
public:
    /// Empty until the level's view exists.
    Ref<HeroPartyView> HeroParty;
    /// Dead ones too, until their owner removes them.
    CharacterViews Enemies;
    /// Set first of all when the level shuts down. Whatever reads the hero every frame stops then.
    bool IsDestroying = false;

    /// What `Locator::Resolve<WorldLevelData>()` finds, looked up again only once the registrations have
    /// changed: for whatever asks on each shot or step.
    static WorldLevelData* Running();
    /// The registry, if there is one and its party is ready. Most level components wait for this.
    static Ref<WorldLevelData> ResolveReady();

    /// The hero under the player's control; null while there is none.
    CharacterView* Hero() const;
    /// Null for a character that has no view in this level.
    CharacterView* FindCharacterView(ICharacter& model) const;
    /// The enemies that are alive, in the order of `Enemies`. Each call refills the same map, and a hit can
    /// lead to such a call: whoever applies effects walks a `Snapshot` of it.
    const CharacterViews& SortLivingEnemies();

private:
    CharacterViews _living;
};

} // namespace Saltwake::World
