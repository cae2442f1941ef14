/*
 * Wears down the health of a breakable, announces each hit that counts, and turns its drop groups
 * into one list of drops.
 */
#include "Model/Game.Models/Destructibles/DestructibleObject.h"

#include "Base/Numbers.h"
#include "Model/Game.Models/Levels/LevelPopulation.h"

namespace Saltwake::Models {

void DestructibleObjectDescription::Initialize() {
    DamageRequirement = RequirementFactory::Create(Node().GetNode("damageRequirement"), GetContext());
}

void DestructibleObject::Damage(int amount) {
    // Without the test for 0, a hit on a broken object would announce `Destroyed` again.
    if (_health == 0 || !Description().DamageRequirement->Check()) return;
    // Health 5 and a hit of 8 give -3, which is held at 0.
    _health = std::max(Numbers::WrappingSubtract(_health, amount), 0);
    Call(_health == 0 ? Categories().Destroyed : Categories().Damaged);
}

std::vector<Ref<DropItem>> DestructibleObject::CalcDrop() {
    std::vector<Ref<DropItem>> drops;
    for (const std::string& path : Description().DropPath) {
        for (const Ref<DropItem>& drop : LevelPopulation::AwardDropGroup(path, Description(), GetContext()))
            drops.push_back(drop);
    }
    return drops;
}

Json DestructibleObject::Serialize() {
    return SerializeUtil::SetArgs({{"sp", _spawnPointKey}, {"h", _health}});
}

} // namespace Saltwake::Models
