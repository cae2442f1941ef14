/*
 * Derives a hero's markers from the default contents of the item slots. The skill marker goes from
 * a passive slot to its item, to each effect path and on to the icon type in that effect's view;
 * the weapon marker needs only the slot's tag. GetSkillMarkerTypeByEffect is the shared last step,
 * which JobsViewUtil calls as well.
 */
#include "World/Game.World/Views/HeroesViewUtil.h"

#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Effects/EffectDescription.h"
#include "Model/Game.Models/Heroes/HeroDescription.h"
#include "Model/Game.Models/Items/UseItem.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/ViewDescriptions/EffectViewDescription.h"
#include "World/Game.World/Views/ItemsViewUtil.h"

namespace Saltwake::World::HeroesViewUtil {

SkillMarkerType GetSkillMarkerTypeBySkill(const HeroDescription& heroDescription) {
    IContext& context = heroDescription.GetContext();
    SkillMarkerType result = SkillMarkerType::None;
    for (const ItemSlotDescription& slot : heroDescription.ItemSlots->GetSortedCollection()) {
        if (slot.ItemSlotType != ItemSlotType::Passive || slot.Default.empty()) continue;
        const auto item = PathUtil::GetDescription<UseItemDescription>(context, slot.Default);
        for (const auto& [group, paths] : item->Effects) {
            for (const std::string& path : paths) {
                const SkillMarkerType marker = GetSkillMarkerTypeByEffect(context, path);
                // Effects without a marker are passed over, so they cannot erase one found
                // earlier. Markers SoaringSkill, None, AirDash in slot order would leave AirDash.
                if (marker != SkillMarkerType::None) result = marker;
            }
        }
    }
    return result;
}

SkillMarkerType GetSkillMarkerTypeByWeapon(const HeroDescription& heroDescription) {
    for (const ItemSlotDescription& slot : heroDescription.ItemSlots->GetSortedCollection()) {
        // The first weapon slot decides, and only by its first tag. A tag that has no weapon
        // marker makes GetSkillMarkerTypeByTag throw.
        if (slot.ItemSlotType == ItemSlotType::Weapon)
            return ItemsViewUtil::GetSkillMarkerTypeByTag(At(slot.ItemTags, 0));
    }
    return SkillMarkerType::None;
}

SkillMarkerType GetSkillMarkerTypeByEffect(IContext& context, std::string_view effectPath) {
    const auto effect = PathUtil::GetDescription<EffectDescription>(context, effectPath);
    switch (ViewBag::Get<EffectViewDescription>(*effect).IconType) {
    case EffectIconTypes::None: return SkillMarkerType::None;
    case EffectIconTypes::HeroLanding: return SkillMarkerType::SkillHeroLanding;
    case EffectIconTypes::ClimbingWall: return SkillMarkerType::SkillClimbingWall;
    case EffectIconTypes::DoubleJump: return SkillMarkerType::SkillDoubleJump;
    case EffectIconTypes::Soaring: return SkillMarkerType::SkillSoaring;
    case EffectIconTypes::AirDash: return SkillMarkerType::SkillAirDash;
    }
    // The switch has no default, so an icon type outside its cases ends here rather than passing
    // for None.
    throw OutOfRangeError(fmt::format("The \"iconType\" of {} is out of range", effectPath));
}

} // namespace Saltwake::World::HeroesViewUtil
