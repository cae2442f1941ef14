/*
 * Turns the weighted keys of the "choice" node into the group's rooms, one entry per key, with the
 * weight as proportion.
 */
#include "Model/Game.Models/Levels/RoomGroupDescription.h"

#include "Model/Game.Models/Common/WeightedKey.h"

namespace Saltwake::Models {

RoomGroupDescription::RoomGroupDescription(const RawNode& node, IContext& context)
    : DescriptionBase(node, context) {
    for (const WeightedKey& room : WeightedKeysFactory::Create(node.GetNode("choice")))
        Rooms.push_back({room.Key, room.Weight});
}

} // namespace Saltwake::Models
