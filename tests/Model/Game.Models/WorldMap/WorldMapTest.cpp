/*
 * Holds a small world as JSON and starts the player in it, laid over the shipped game data. Its
 * entries refer to each other by path: a map point names an encounter, which reaches its rooms
 * through a level graph and a room group. The rooms hold only spawn names, and the encounter or
 * the location decides which enemy or jar a name stands for.
 */
#include "tests/Model/Game.Models/WorldMap/WorldMapTest.h"

#include "Model/Game.Models/Resources/SimpleResource.h"

namespace Saltwake::Models {
namespace {

// Of the names in the box, "vermin" is a rat, "nobody" is the empty enemy, and "unlisted" has no
// entry in the encounter. The graph joins two such boxes, 0:0 and 1:0. The cellar and the isle
// skip the position check, so tests can enter them with the ship elsewhere, while the port keeps
// it. The probabilities of -1 and 0 keep islands and weather from changing by chance; tests that
// want them patch these values. Tile 9 refuses the ship but is not on the chart until a test puts
// it there.
constexpr std::string_view SmallWorld = R"({
  "drop": {
    "testPurse": {"type": "Drop", "reward": {"type": "simpleResource", "path": "simple-resources.gold", "amount": {"type": "simple", "amount": 10}}},
    "testCoin": {"::": "testPurse", "unpack": true, "reward": {"amount": {"amount": 1}}},
    "testBlank": {"type": "Drop", "empty": true}},
  "drop-groups": {
    "rat": {"reward": {"type": "composite", "rewards": [{"type": "drop", "path": "drop.testPurse"}, {"type": "drop", "path": "drop.testBlank"}]}},
    "jar": {"reward": {"type": "drop", "path": "drop.testCoin"}}},
  "enemies": {"rat": {"::": "deckhand", "health": 20, "drop": ["drop-groups.rat"]}},
  "destructibles": {"jar": {"health": 12, "drop": ["drop-groups.jar"]}},
  "rooms": {
    "box": {"w": 2, "h": 2, "map": [1, 1, 1, 1],
            "spawns": {"b": "vermin", "a": "nobody", "c": "unlisted"}, "dSpawns": {"d": "pottery"},
            "doors": {"left": [{"x": 0, "y": 0}], "right": [{"x": 1, "y": 0}], "up": [{"x": 0, "y": 0}], "down": [{"x": 0, "y": 1}]}}},
  "room-groups": {"box": {"random": "random.rooms", "choice": [["rooms.box", 1]]}},
  "level-graphs": {"cellar": {"graph": {"0:0": {"rg": "room-groups.box", "r": "1:0"}, "1:0": {"rg": "room-groups.box"}}}},
  "level-graph-groups": {"cellar": {"choice": {"type": "simple", "path": "level-graphs.cellar"}}},
  "encounters": {
    "cellar": {"random": "random.encounter", "levelGraphGroup": "level-graph-groups.cellar", "time": 1000,
               "spawnPoints": {"vermin": {"type": "simple", "path": "enemies.rat"}, "nobody": {"type": "simple", "path": "enemies.empty"}},
               "destructibles": {"pottery": {"type": "simple", "path": "destructibles.jar"}}}},
  "locations": {
    "isle": {"sMap": {"vermin": ["a", "b"], "unlisted": ["c"]}, "dMap": {"pottery": ["d"]},
             "choice": {"type": "simple", "path": "map-points.cellar"},
             "difficulty": {
               "0": {"spawnPoints": {"vermin": {"type": "simple", "path": "enemies.rat"}},
                     "destructibles": {"pottery": {"type": "simple", "path": "destructibles.jar"}}},
               "3": {"spawnPoints": {"vermin": {"type": "simple", "path": "enemies.empty"}}}}}},
  "map-points": {
    "cellar": {"type": "Encounter", "encounter": "encounters.cellar", "difficulty": 0, "checkMapPosition": false},
    "isle": {"type": "Location", "path": "locations.isle", "x": 1.5, "y": 1.5, "difficulty": 0, "checkMapPosition": false},
    "port": {"type": "Town", "x": 20.5, "y": 20.5}},
  "map0": [2500, 0],
  "difficulty": [2500, 0],
  "map-tiles": {"9": {"requirement": {"type": "false"}}},
  "traveling": {"speed": 1, "probability": -1, "changeWeatherProbability": 0}
})";

} // namespace

void WorldMapTest::StartWorld(std::string_view dataPatch, std::string_view statePatch) {
    using ShippedData::Patched;
    // The order matters: the small world goes over the shipped data and the test's patch over
    // both, so a patch can change entries of either. The save has its own patch, laid over a new
    // player.
    StartWith(Patched(Patched(ShippedData::GameData(), SmallWorld), dataPatch),
              Patched(ShippedData::NewPlayer(), statePatch));
}

int WorldMapTest::Gold() const {
    return ModelAt<SimpleResource>("simple-resources.gold").GetAmount();
}

} // namespace Saltwake::Models
