/*
 * Moves a drop between lying and picked up, and ends it with or without its reward, raising an
 * event at each step.
 */
#include "Model/Game.Models/Items/DropItem.h"

#include "Model/BLFrameworkV3/Essentials/Reward.h"

namespace Saltwake::Models {

void DropItemDescription::Initialize() {
    Reward = RewardFactory::Create(Node().GetNode("reward"), GetContext());
}

void DropItem::PickUp() {
    // The flag is set and its old value tested in one go, so a second call raises no event.
    if (std::exchange(_picked, true)) return;
    Call(Categories().PickedUp, {.Path = GetPath(true), .Key = Key()});
}

void DropItem::DropDown() {
    _picked = false;
    Call(Categories().DroppedDown);
}

void DropItem::Unpack() {
    Call(Categories().Unpacked, {.RewardResult = Description().Reward->Award()});
    Destroy();
}

void DropItem::DestroyWithEvent() {
    Call(Categories().Destroyed);
    Destroy();
}

Json DropItem::Serialize() {
    return SerializeUtil::SetArgs({{"rX", _roomX}, {"rY", _roomY}, {"p", _picked}, {"sp", _spawnPointKey}});
}

} // namespace Saltwake::Models
