/*
 * Draws a board's quests at random by weight, settles them when its period ends and hands in
 * finished ones. A draw takes the table for the faction's reputation level, drops triggers that
 * cannot be started or fulfilled now, and picks from the rest. The collection starts draws on load
 * and on entering a map point, but just for boards without quests. `OnInitialize` must run first,
 * since it sets the trigger and faction pointers that the other steps use.
 */
#include "Model/Game.Models/QuestBoards/QuestBoard.h"

#include "Base/Lists.h"
#include "Model/BLFrameworkV3/Essentials/Random.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/Associations/HeroAssociations.h"
#include "Model/Game.Models/Associations/ShipAssociations.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Factions/Faction.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Model/Game.Models/Triggers/Trigger.h"

namespace Saltwake::Models {

namespace {

std::vector<Ref<Hero>> AvailableHeroes(IContext& context) {
    auto heroes = context.GetChild<HeroCollection>(BlEntityId::Heroes).GetSortedCollection().ToVector();
    std::erase_if(heroes, [](const Ref<Hero>& hero) { return !hero->CheckAvailable(); });
    return heroes;
}

bool CanRiseInGrade(const Ref<Hero>& hero) {
    return !hero->IsMaxGrade();
}

// A hero at the level cap still counts while a grade is left: level 10 of 10 passes, unless the
// grade is the highest.
bool CanRiseInLevel(const Ref<Hero>& hero) {
    return hero->Level() != hero->LevelCap() || CanRiseInGrade(hero);
}

bool IsUpgradableSkill(const ItemSlot& slot) {
    using enum ItemSlotType;
    constexpr std::array SkillSlots = {Shield, Magic, Passive, View};
    // An empty slot fails before its next grade is asked for.
    return Contains(SkillSlots, slot.Description().ItemSlotType) && slot.GetItem() && slot.HasNextGrade();
}

bool IsReadyToHandIn(Trigger& trigger) {
    return trigger.CheckTriggerForCompletion() && !trigger.Completed();
}

} // namespace

QuestBoardDescription::QuestBoardDescription(const RawNode& node, IContext& context)
    : DescriptionBase(node, context) {
    // The position in the array is the reputation level at which `GetCandidates` uses the table.
    for (const RawNode& level : node.GetRawNodeArray("triggers")) {
        Triggers.push_back(WeightedKeysFactory::Create(level));
    }
}

void QuestBoardDescription::Initialize() {
    Requirement = RequirementFactory::Create(Node().GetNode("requirement"), GetContext());
}

void QuestBoard::OnInitialize() {
    _triggers = &GetContext().GetChild<TriggerCollection>(BlEntityId::Triggers);
    for (const std::string& key : InitNode().GetStringArray("triggers")) {
        _offered.emplace_back(&_triggers->Item(key));
    }
    _faction = &GetContext().GetChild<FactionCollection>(BlEntityId::Factions)[Description().FactionKey];
}

void QuestBoard::RequireOpen() const {
    if (!Description().Requirement->Check()) throw Error("Requirement.Check()");
}

bool QuestBoard::IsPeriodOver() const {
    // The end itself counts as over: stamped at 1000 with a period of 500, the board is due from
    // 1500 on.
    return GetContext().UtcNow() >= _ts + Description().TimeMs;
}

bool QuestBoard::CheckRefresh() const {
    return Description().Requirement->Check() && IsPeriodOver();
}

void QuestBoard::GenerateQuests() {
    RequireOpen();
    if (!IsPeriodOver()) throw Error("Time to refresh quests not expired");
    // Stamped even when the draw yields nothing, so an empty board also waits out the period.
    _ts = GetContext().UtcNow();

    for (const auto& trigger : Snapshot(_offered)) {
        if (IsReadyToHandIn(*trigger)) trigger->Complete();
        else if (trigger->Activated()) trigger->Dismiss();
        // Covers quests completed just above as well as those handed in earlier by `TakeRewards`.
        if (trigger->Completed()) trigger->Renew();
    }
    _offered.clear();
    for (const Ref<Trigger>& trigger : GetTriggers()) _offered.emplace_back(trigger);
    Call(Categories().Generated);
}

OrderedMap<Ref<Trigger>, int> QuestBoard::GetCandidates() const {
    OrderedMap<Ref<Trigger>, int> candidates;
    for (const auto& [key, weight] : At(Description().Triggers, _faction->ReputationLevel())) {
        Trigger& trigger = _triggers->Item(key);
        if (trigger.Description().ActivationRequirement->Check() &&
            CheckSpecificAssociations(trigger.GetAssociation()))
            candidates.Add(&trigger, weight);
    }
    return candidates;
}

// Draws without replacement: each candidate owns a span as long as its weight. With weights 5, 3
// and 2, a roll of 6 lies in 5 to 8 and takes the second; the next roll is out of 7, over the
// spans 0 to 5 and 5 to 7. A weight of 0 has an empty span and is never taken.
std::vector<Ref<Trigger>> QuestBoard::GetTriggers() {
    IRandom& random = GetContext().GetChild<RandomCollection>(BlEntityId::Random)[Description().Random];
    const auto candidates = GetCandidates();
    int total = 0;
    for (const auto& [trigger, weight] : candidates) total += weight;

    std::vector<Ref<Trigger>> chosen;
    // The stream is drawn from also when no candidate is left, to keep its seed in step with the server's.
    for (int draw = 0; draw < Description().Generate; ++draw) {
        const auto roll = static_cast<float>(random.Range(0, total));
        float passed = 0;
        for (const auto& [trigger, weight] : candidates) {
            if (Contains(chosen, trigger)) continue;
            const float start = std::exchange(passed, passed + static_cast<float>(weight));
            if (roll < start || roll >= passed) continue;
            chosen.push_back(trigger);
            total -= weight;
            break;
        }
    }
    return chosen;
}

// Keeps out tasks that the player has no way to advance at present; kinds not listed here pass.
bool QuestBoard::CheckSpecificAssociations(Association& association) const {
    if (const auto* task = As<UpgradeBuildingAssociation>(&association))
        return task->GetShipBuilding().HasNextGrade();
    if (const auto* task = As<BuildBuildingAssociation>(&association))
        return !task->GetShipBuilding().Built();
    if (As<CharacterLevelUpAssociation>(&association))
        return std::ranges::any_of(AvailableHeroes(GetContext()), &CanRiseInLevel);
    if (As<CharacterUpgradeAssociation>(&association))
        return std::ranges::any_of(AvailableHeroes(GetContext()), &CanRiseInGrade);
    if (As<CharacterSkillUpgradeAssociation>(&association)) {
        // The server asks only the first hero, and must draw the same quests.
        const auto heroes = AvailableHeroes(GetContext());
        // With no hero available this passes, whereas the two checks above fail on an empty list.
        return heroes.empty() ||
               std::ranges::any_of(heroes.front()->ItemSlots().GetSortedCollection(), &IsUpgradableSkill);
    }
    return true;
}

void QuestBoard::TakeRewards() {
    RequireOpen();
    _faction->TakeRewards();
    // Quests handed in here stay on the board; `GenerateQuests` renews them.
    for (const auto& trigger : Snapshot(_offered)) {
        if (IsReadyToHandIn(*trigger)) trigger->Complete();
    }
    Call(Categories().RewardsTook);
}

Json QuestBoard::Serialize() {
    return SerializeUtil::SetArgs({{"triggers", SerializeUtil::GetKeys(_offered)}, {"ts", _ts}});
}

void QuestBoardCollection::OnInitialize() {
    Generate();
    auto& currentMapPoint = GetContext().GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint);
    currentMapPoint.Attach(currentMapPoint.Categories().Entered, this, &QuestBoardCollection::Generate);
}

void QuestBoardCollection::Generate() {
    for (QuestBoard& board : GetSortedCollection()) {
        // `CheckRefresh` tests both conditions on which `GenerateQuests` would throw. A board that
        // still lists quests is passed over, even if its period has ended.
        if (board.Triggers().empty() && board.CheckRefresh()) board.GenerateQuests();
    }
}

} // namespace Saltwake::Models
