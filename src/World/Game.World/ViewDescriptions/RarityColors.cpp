/*
 * Holds the single table of rarities, which `Create` fills and the static getters read.
 */
#include "World/Game.World/ViewDescriptions/RarityColors.h"

#include "Base/Numbers.h"
#include "Engine/ApplicationStatic.h"

namespace Saltwake::World {

namespace {

ApplicationStatic<std::optional<RarityColors>> instance;

} // namespace

RarityColors::RarityColors(const RawNode& node) {
    for (const RawNode& rarity : node.GetSortedCollection()) {
        // Keys are text in the data and numbers here: "3" is found as 3.
        _rarity.Add(Numbers::ParseInt(rarity.Key()), New<RarityViewDescription>(rarity));
    }
}

void RarityColors::Create(const RawNode& node) {
    // A later call changes nothing, so references handed out earlier stay valid.
    if (!*instance) instance->emplace(node);
}

const RarityColors* RarityColors::Instance() {
    // The first star reaches the optional, the second the table inside it.
    return *instance ? &**instance : nullptr;
}

const RarityViewDescription& RarityColors::Item(int rarity) {
    return *Deref(Instance())._rarity.At(rarity);
}

std::string RarityColors::GetHexColor(int rarity) {
    return Item(rarity).Grade.ToHexRgba();
}

} // namespace Saltwake::World
