/*
 * Keeps a slot's link to an inventory item during play and across saves: equipping sets the link,
 * unequipping clears it, and both then raise their event. Emptiness is worked out on request from
 * the linked item's amount, so using up the item needs no call here.
 */
#include "Model/Game.Models/Parties/ConsumableSlot.h"

#include "Model/BLFrameworkV3/Core.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/Items/UseItem.h"

namespace Saltwake::Models {

void ConsumableSlotDescription::Initialize() {
    Requirement = RequirementFactory::Create(Node().GetNode("requirement"), GetContext());
}

void ConsumableSlot::OnInitialize() {
    const std::string path = InitNode().GetString("p");
    if (path.empty()) return;
    // `p` gives the model that holds the item, and `k` the item's key there.
    _item =
        &CastTo<UseItem>(PathUtil::GetModel<IModel>(GetContext(), path).GetChild(InitNode().GetString("k")));
}

Json ConsumableSlot::Serialize() {
    return _item ? SerializeUtil::SetArgs({{"p", _item->GetPath(true)}, {"k", _item->Key()}}) : Json();
}

bool ConsumableSlot::IsEmpty() const {
    return !_item || _item->GetAmount() == 0;
}

bool ConsumableSlot::IsAvailable() const {
    return Description().Requirement->Check();
}

void ConsumableSlot::EquipItem(UseItem& item) {
    if (!IsAvailable()) return;
    _item = &item;
    Call(Categories().EquipItem);
}

void ConsumableSlot::UnEquipItem() {
    _item = nullptr;
    Call(Categories().UnEquipItem);
}

} // namespace Saltwake::Models
