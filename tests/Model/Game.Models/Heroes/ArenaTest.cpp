/*
 * Builds the small world that the fight tests reckon with. Start lays the data and state below
 * over the shipped ones, lays the test's own patches over those, and then fixes the gold. The
 * other helpers look models up in the running game, so they need Start first. Because the shipped
 * data stays underneath, anything not declared here, such as the map points, is still found there.
 */
#include "tests/Model/Game.Models/Heroes/ArenaTest.h"

#include "Base/Strings.h"
#include "Model/Game.Models/Items/UseItem.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/Resources/SimpleResource.h"

namespace Saltwake::Models {

namespace {

// Numbers are chosen so that results can be worked out by hand. A starting knight's hit with the
// sword is 20: 10 from "tSlash" and 10 from "meleeAttack". An entry with "::" takes over its base
// and states the differences, so "tFang" is the sword with venom in place of the shove, and
// "tSling" keeps the sword's effects but sends them through an emitter. The "late" slot stays shut
// until the knight reaches grade 1, so its spikes do not act at the start, for the scout either.
// Changing a value here shifts the expected numbers of the tests built on it.
constexpr std::string_view Data = R"({
  "funcs": {
    "Exp": {"startY": 0, "points": [[0, 0], [8, 1024]]},
    "GoldCost": {"startY": 0, "points": [[0, 0], [8, 80]]},
    "Health": {"startY": 1, "points": [[0, 0], [8, 2]]},
    "GradeHealth": {"startY": 0, "points": [[0, 0], [2, 1]]},
    "MeleeAttack": {"startY": 1, "points": [[0, 0], [8, 4]]},
    "GradeMeleeAttack": {"startY": 0, "points": [[0, 0], [2, 2]]},
    "RangeAttack": {"startY": 1, "points": [[0, 0]]},
    "MeleeResist": {"startY": 1, "points": [[0, 0]]},
    "CritChanceRating": {"startY": 0, "points": [[0, 0], [100, 1]]},
    "CritPowerRating": {"startY": 1, "points": [[0, 0]]},
    "StaminaConsumptionRating": {"startY": 0, "points": [[0, 0], [64, 1]]},
    "ManaRestoreRating": {"startY": 3, "points": [[0, 0], [64, 64]]},
    "ItemGrade": {"startY": 0, "points": [[0, 0]]},
    "ItemEnchant": {"startY": 0, "points": [[0, 0]]},
    "DifficultyK": {"startY": 1, "points": [[0, 0]]}},
  "effects": {
    "tSlash": {"type": "Damage", "calc": "Damage", "damageType": "Melee", "amount": 10},
    "tShove": {"type": "Impulse", "calc": "Impulse", "power": 6},
    "tVenom": {"type": "DOT", "calc": "DOT", "status": "Poison", "amount": 3, "tick": 1000, "duration": 4000},
    "tSpikes": {"type": "ThornDamageMult", "calc": "ThornDamageMult", "permanent": true, "amount": 0.5},
    "tBanner": {"type": "AddMaxHealth", "calc": "AddMaxHealth", "permanent": true, "party": true, "amount": 20},
    "tThrift": {"type": "AddStaminaConsumption", "calc": "AddStaminaConsumption", "duration": 9000, "amount": 16},
    "tGrit": {"type": "StaminaByDamage", "calc": "StaminaByDamage", "permanent": true, "amount": 5},
    "tMend": {"type": "Healing", "calc": "Healing", "amount": 25},
    "tRevive": {"type": "Resurrection", "calc": "Resurrection", "amount": 30},
    "tLore": {"type": "Experience", "calc": "Experience", "amount": 128}},
  "projectiles": {"tDart": {"effects": ["effects.tSlash", "effects.tShove"]}},
  "emitters": {"tDart": {"type": "simple", "projectile": "projectiles.tDart", "moving": {"type": "Linear"}}},
  "items": {
    "tSword": {"type": "Equip", "slotType": "Weapon", "effects": {"Auto": ["effects.tSlash", "effects.tShove"]}},
    "tFang": {"::": "tSword", "effects": {"Auto": ["effects.tSlash", "effects.tVenom"]}},
    "tSling": {"::": "tSword", "emitter": "emitters.tDart"},
    "tBanner": {"type": "Equip", "slotType": "Passive", "effects": {"Auto": ["effects.tBanner"]}},
    "tSpikes": {"::": "tBanner", "effects": {"Auto": ["effects.tSpikes"]}},
    "tGrit": {"::": "tBanner", "effects": {"Auto": ["effects.tGrit"]}},
    "tPrayer": {"type": "Equip", "slotType": "Magic", "cost": 12, "effects": {"Auto": ["effects.tMend"]}},
    "tBook": {"type": "Use", "category": "HeroUpgrade", "stack": true, "effects": {"Auto": ["effects.tLore"]}},
    "tFeather": {"::": "tBook", "category": "Consumable", "effects": {"Auto": ["effects.tRevive"]}}},
  "heroes": {
    "knight": {"health": 100, "meleeAttack": 10, "rangeAttack": 7,
      "slots": {
        "weapon": {"slotType": "Weapon", "default": "items.tSword"},
        "skill": {"slotType": "Magic", "default": "items.tPrayer"},
        "late": {"slotType": "Passive", "default": "items.tSpikes",
                 "requirement": {"type": "grade", "heroPath": "heroes.knight", "grade": 1}}},
      "grades": {
        "0": {"levelCap": 2},
        "1": {"levelCap": 4, "requirement": {"type": "level", "heroPath": "heroes.knight", "level": 2},
              "price": {"type": "simpleResource", "path": "simple-resources.gold", "amount": 50}}}},
    "scout": {"::": "knight", "slots": {"weapon": {"default": "items.tSling"}}},
    "page": {"grades": {"0": {"levelCap": 2}}},
    "squire": {"::": "knight"}},
  "enemies": {
    "dummy": {"health": 100, "meleeAttack": 10, "slots": {"default": {"slotType": "Weapon", "default": "items.tSword"}}}},
  "hero-parties": {"0": {"slots": {"0": {"requirement": null}, "2": {"requirement": {"type": "false"}}}}},
  "hospital": {"period": 60000, "free": {"type": "false"},
               "price": {"type": "simpleResource", "path": "simple-resources.gold", "amount": 10}}
})";

// The scout stands third in the party's list, not second, so the place in this list differs from
// the order among the heroes present. "squire" is left out on purpose of being a declared hero who
// is not opened.
constexpr std::string_view State = R"({
  "heroes": {"knight": {"status": 1}, "scout": {"status": 1}, "page": {"status": 1}},
  "hero-parties": {"0": {"set": ["heroes.knight", "", "heroes.scout"]}},
  "current-map-point": {"current": "map-points.ship"}
})";

} // namespace

Player& ArenaTest::Start(std::string_view dataPatch, std::string_view statePatch) {
    using ShippedData::Patched;
    // The later patch wins, so a test can override the shared data as well as the shipped data.
    // Both patches default to an empty object, which changes nothing.
    Player& player = StartWith(Patched(Patched(ShippedData::GameData(), Data), dataPatch),
                               Patched(Patched(ShippedData::NewPlayer(), State), statePatch));
    // Change takes a difference, so the current amount is subtracted to end at exactly 100
    // whatever the new player owned: 30 would get +70, and 130 would get -30.
    Gold().Change(100 - Gold().GetAmount());
    return player;
}

SimpleResource& ArenaTest::Gold() const {
    return ModelAt<SimpleResource>("simple-resources.gold");
}

UseItem& ArenaTest::Give(std::string_view key, int amount) {
    const std::string path = fmt::format("items.{}", key);
    // The items arrive as a reward, the way the game itself hands them out, so they are stacked by
    // the inventory's own rules.
    RewardFactory::Create(RawNode(JsonObject{{"type", "item"}, {"path", path}, {"amount", amount}}),
                          Context())
        ->Award();
    // Child "1" is the first stack, so this suits stackable "Use" items such as "tBook" or
    // "tFeather". The key of an "Equip" item would fail the cast.
    return CastTo<UseItem>(ModelAt<IModel>(path).GetChild("1"));
}

void ArenaTest::GoAshore() {
    Child<CurrentMapPoint>(BlEntityId::CurrentMapPoint).Enter(ModelAt<MapPoint>("map-points.tutorial"));
}

} // namespace Saltwake::Models
