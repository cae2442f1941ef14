/*
 * Looks up the enemies and items that the chart forecasts for a location or an encounter. The four
 * getters differ only in the collection they start from and in the array they read at the end,
 * while Forecast does the walk through the nested nodes for all of them. Nothing is cached here,
 * so each call walks the entry again.
 */
#include "Shell/Game/ViewDescriptions/MapPointViewDescription.h"

namespace Saltwake::Game {

std::vector<std::string> MapPointViewDescription::GetLocationPossibleEnemies(std::string_view locationKey,
                                                                             int difficulty) const {
    return Forecast("locations", locationKey, difficulty).GetStringArray("enemies");
}

std::vector<std::string> MapPointViewDescription::GetLocationPossibleItems(std::string_view locationKey,
                                                                           int difficulty) const {
    return Forecast("locations", locationKey, difficulty).GetStringArray("items");
}

std::vector<std::string> MapPointViewDescription::GetEncounterPossibleEnemies(std::string_view encounterKey,
                                                                              int difficulty) const {
    return Forecast("encounters", encounterKey, difficulty).GetStringArray("enemies");
}

std::vector<std::string> MapPointViewDescription::GetEncounterPossibleItems(std::string_view encounterKey,
                                                                            int difficulty) const {
    return Forecast("encounters", encounterKey, difficulty).GetStringArray("items");
}

RawNode MapPointViewDescription::Forecast(std::string_view collection, std::string_view key,
                                          int difficulty) const {
    // Difficulties are keyed by their decimal text, so difficulty 2 of "cave" in "locations" is
    // read from locations, cave, difficulty, "2".
    return Node().GetNode(collection).GetNode(key).GetNode("difficulty").GetNode(std::to_string(difficulty));
}

} // namespace Saltwake::Game
