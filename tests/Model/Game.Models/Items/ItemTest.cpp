/*
 * Sets up the player that the item tests share and implements their helpers. Begin lays the tests'
 * own items, effects and prices over the shipped data, and a known state over a new player, before
 * the model starts. The other helpers look models up through the current context, so they also
 * work after a reload.
 */
#include "tests/Model/Game.Models/Items/ItemTest.h"

#include "Model/Game.Models/Effects/EffectCollection.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"

namespace Saltwake::Models {
namespace {

// An entry with "::" takes over the named one and changes what it lists: hardier gets its amount
// of 5 from hardy, which has stout's other fields. The mixed case of types and groups, and the
// unknown group of the salve, have to load as well.
constexpr std::string_view TestData = R"({
  "items": {
    "plank": {"type": "inventory", "category": "mats", "stack": true, "desintegration": "desintegrations.seven"},
    "nail": {"::": "plank"},
    "idol": {"type": "Inventory"},
    "plans": {"type": "Recipe"},
    "salve": {"type": "Use", "category": "Consumable", "stack": true, "cooldown": 1000,
              "effects": {"auto": ["effects.mend"], "noSuchGroup": ["effects.mend"]}},
    "band": {"type": "Equip", "category": "Equipment", "slotType": "Ring", "tag": "Ring",
             "desintegration": "desintegrations.seven", "effects": {"Auto": ["effects.stout"]},
             "grades": {"0": {"choicePath": "choices.hardy"},
                        "1": {"::": "0", "price": {"type": "simpleResource", "path": "simple-resources.gold", "amount": 60}},
                        "2": {"::": "1"}}}},
  "effects": {
    "mend": {"::": "baseHealing", "amount": 10},
    "stout": {"::": "baseAddMaxHealth", "permanent": true, "source": "item", "amount": 20},
    "hardy": {"::": "stout", "amount": 5},
    "hardier": {"::": "hardy"}},
  "choices": {"hardy": {"type": "rle", "random": "random.drop", "elements": [["effects.hardy", 1], ["effects.hardier", 1]]}},
  "desintegrations": {"seven": {"reward": {"type": "simpleResource", "path": "simple-resources.gold",
                                           "amount": {"type": "simple", "amount": 7}}}},
  "funcs": {"ItemGrade": {"points": [[0, 0], [5, 0]]}}})";

// The sums in the tests start from these 100 gold, and the ship is the safe place that LeaveSafety
// leaves.
constexpr std::string_view TestState = R"({
  "simple-resources": {"gold": {"amount": 100}},
  "heroes": {"archer": {"status": 1}},
  "hero-parties": {"0": {"set": ["heroes.captain", "heroes.archer", ""]}},
  "current-map-point": {"current": "map-points.ship"}})";

} // namespace

void ItemTest::Begin(std::string_view dataPatch, std::string_view statePatch) {
    using ShippedData::Patched;
    // Later patches win, so a test can change single fields of an entry above and keep the rest.
    StartWith(Patched(Patched(ShippedData::GameData(), TestData), dataPatch),
              Patched(Patched(ShippedData::NewPlayer(), TestState), statePatch));
}

void ItemTest::ExpectSameAfterReload() {
    const std::string before = SavedText();
    SaveAndReload();
    EXPECT_EQ(SavedText(), before);
}

InventoryItemDescription& ItemTest::Kind(std::string_view key) const {
    // Reads the description from the data source, so it also works for an item with no instance
    // yet.
    return CastTo<InventoryItemDescription>(Items().GetDataSource().GetChild(key));
}

int ItemTest::Running(const std::string& effectKey) const {
    return Child<EffectCollection>(BlEntityId::Effects)[effectKey].Count();
}

void ItemTest::LeaveSafety() const {
    Child<CurrentMapPoint>(BlEntityId::CurrentMapPoint).Enter(ModelAt<MapPoint>("map-points.tutorial"));
}

void ItemTest::Watch(IModel& model, const EventCategory& category, const std::string& name) {
    // The name is captured by value because the handler runs after this call has returned.
    model.Attach(category, [this, name] { Events.push_back(name); });
}

} // namespace Saltwake::Models
