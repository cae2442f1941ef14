/*
 * Turns a job's recommendations into markers, with weapon tags resolved by ItemsViewUtil and item
 * paths by HeroesViewUtil through the item's Auto effects.
 */
#include "World/Game.World/Views/JobsViewUtil.h"

#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Items/UseItem.h"
#include "Model/Game.Models/Jobs/JobDescription.h"
#include "World/Game.World/Views/HeroesViewUtil.h"
#include "World/Game.World/Views/ItemsViewUtil.h"

namespace Saltwake::World::JobsViewUtil {

std::vector<SkillMarkerType> GetSkillMarkerTypes(const JobDescription& description) {
    IContext& context = description.GetContext();
    std::vector<SkillMarkerType> markers;
    for (const std::string& recommendation : description.Recommendations) {
        // A dot tells a path from a tag, so a weapon tag must not contain one.
        if (recommendation.find('.') == std::string::npos) {
            markers.push_back(ItemsViewUtil::GetSkillMarkerTypeByTag(recommendation));
            continue;
        }
        const auto item = PathUtil::GetDescription<UseItemDescription>(context, recommendation);
        for (const std::string& path : item->Effects.At(EffectGroupType::Auto)) {
            markers.push_back(HeroesViewUtil::GetSkillMarkerTypeByEffect(context, path));
            // None is an ordinary answer for a hero's passive item, but here it would leave a
            // blank marker, so the whole call fails.
            if (markers.back() == SkillMarkerType::None)
                throw OutOfRangeError(fmt::format("The view of {} has no \"iconType\"", path));
        }
    }
    return markers;
}

} // namespace Saltwake::World::JobsViewUtil
