/*
 * Indexes an entry's controller states by the hash of their key, so that a lookup needs only the
 * number.
 */
#include "World/Game.World/ViewDescriptions/CharacterViewDescription.h"

#include "Base/Strings.h"

namespace Saltwake::World {

CharacterViewDescription::CharacterViewDescription(const RawNode& node) : ViewDescription(node) {
    for (const RawNode& state : node.GetNode("states").GetSortedCollection()) {
        _states.Add(Strings::StableHash(state.Key()), state);
    }
}

const RawNode& CharacterViewDescription::GetStateSettings(int hash) const {
    const RawNode* settings = _states.Find(hash);
    // An unknown hash gives the empty node, so callers need no null test.
    return settings ? *settings : RawNode::EmptyNode();
}

} // namespace Saltwake::World
