/*
 * Rates a crew for a job. CalcChance adds the heroes' levels to the job's base score, takes off a
 * share for each recommendation that CheckRecommendations reports as unmet, and divides by the
 * level needed for certain success. The heroes are dereferenced without a check, so the list must
 * hold no nulls.
 */
#include "Model/Game.Models/Jobs/JobUtil.h"

#include "Base/FunctionRef.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Jobs/JobDescription.h"

namespace Saltwake::Models::JobUtil {

namespace {

/// Takes the first hero with a fitting, filled slot off the list, and tells whether there was one.
bool TakeHero(std::vector<Ref<Hero>>& unusedHeroes, FunctionRef<bool(ItemSlot&)> fits) {
    for (auto hero = unusedHeroes.begin(); hero != unusedHeroes.end(); ++hero) {
        for (ItemSlot& slot : (*hero)->ItemSlots().GetSortedCollection()) {
            if (!slot.GetItem() || !fits(slot)) continue;
            // The erase invalidates the iterator, so the function has to return right after it.
            unusedHeroes.erase(hero);
            return true;
        }
    }
    return false;
}

bool FindAura(std::vector<Ref<Hero>>& unusedHeroes, const ItemDescriptionBase& item) {
    // Compares addresses: the slot must hold an item with this very description object, not merely
    // an equal one.
    return TakeHero(unusedHeroes, [&](ItemSlot& slot) { return &slot.GetItem()->Description() == &item; });
}

bool FindWeaponTag(std::vector<Ref<Hero>>& unusedHeroes, std::string_view tag) {
    return TakeHero(unusedHeroes, [&](ItemSlot& slot) {
        return slot.Description().ItemSlotType == ItemSlotType::Weapon &&
               slot.GetItem()->Description().Tag == tag;
    });
}

} // namespace

int LevelSum(const std::vector<Ref<Hero>>& heroes) {
    int sum = 0;
    // Levels are stored from 0, so heroes at levels 0 and 4 add 1 + 5 = 6.
    for (const Ref<Hero>& hero : heroes) sum += hero->Level() + 1;
    return sum;
}

std::vector<bool> CheckRecommendations(IContext& context, const JobDescription& description,
                                       const std::vector<Ref<Hero>>& heroes) {
    // Separate copies let one hero meet an item and a weapon tag, while two tags need two heroes.
    std::vector<Ref<Hero>> unusedForItems = heroes;
    std::vector<Ref<Hero>> unusedForWeapons = heroes;
    std::vector<bool> flags;
    for (const std::string& recommendation : description.Recommendations) {
        // A dot marks a path to an item; text without one is a weapon tag.
        if (recommendation.find('.') == std::string::npos) {
            flags.push_back(FindWeaponTag(unusedForWeapons, recommendation));
        } else {
            const auto item = PathUtil::GetDescription<ItemDescriptionBase>(context, recommendation);
            flags.push_back(FindAura(unusedForItems, *item));
        }
    }
    return flags;
}

double CalcChance(IContext& context, const JobDescription& description,
                  const std::vector<Ref<Hero>>& heroes) {
    const std::vector<bool> flags = CheckRecommendations(context, description, heroes);
    const auto missed = static_cast<int>(std::count(flags.begin(), flags.end(), false));
    const int score = LevelSum(heroes) + description.KSimplicity;
    // With a score of 20, a modifier of 0.1 and 2 misses the loss is 4; a success level of 40 then
    // gives (20 - 4) / 40 = 0.4.
    const float loss = description.Modifier * static_cast<float>(missed * score);
    return (score - static_cast<double>(loss)) / static_cast<double>(description.SuccessLevel);
}

} // namespace Saltwake::Models::JobUtil
