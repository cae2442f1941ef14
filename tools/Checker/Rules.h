#pragma once

#include "Checker/ContentCheck.h"

namespace Saltwake::Checker {

// A rule is a function in a file of Rules/, declared here and listed in Rules.cpp.

/// Every file is of a known kind and loads with the game's own loader.
void CheckEveryAssetLoads(ContentCheck& check);
/// Every JSON file parses, and repeats no key: the parser would quietly drop the first value.
void CheckJsonFiles(ContentCheck& check);
/// Every text is there in each language, with the same placeholders.
void CheckLocales(ContentCheck& check);
/// Ship parts, buildings, jobs and shops have the shapes that their models and windows rely on.
void CheckEconomy(ContentCheck& check);
/// Every clip of an animator or a clip player finds its frames and the targets of its tracks.
void CheckClipsFit(ContentCheck& check);
/// The curves start at 0, and heroes and enemies have what the rules and the windows count on.
void CheckCharacters(ContentCheck& check);
/// Every path in the game data, such as "items.rope", names an entry that is there.
void CheckDataPaths(ContentCheck& check);
/// Every effect has a calculator that lists its source, and the keys that its kind cannot work without.
void CheckEffects(ContentCheck& check);
/// Items, slots, drops and recipes are of kinds that fit together, and whatever is paid by the amount stacks.
void CheckItems(ContentCheck& check);
/// The chart's grids and tiles, the map points on it, their dungeons, and where a new player starts.
void CheckChart(ContentCheck& check);
/// Every room is whole, and a hero can get to each of its doors and marks, and back.
void CheckRooms(ContentCheck& check);
/// Room groups, level graphs, encounters, locations and destructibles fit together.
void CheckLevels(ContentCheck& check);
/// Quests can be activated and completed, and factions, boards and stages fit together.
void CheckQuests(ContentCheck& check);
/// Whatever the view bag is asked for has a presentation entry that reads, and whose texts exist.
void CheckViews(ContentCheck& check);

/// Every sound source of a template plays through a group of the mixer, which the player's volumes set.
void CheckSoundsHaveGroups(ContentCheck& check);

/// The template that each UI class names exists, and has the view and the canvas that the class needs.
void CheckUIClasses(ContentCheck& check);
/// Every state-machine graph names known actions, and states that it has.
void CheckGraphs(ContentCheck& check);

/// Runs every rule on the content of the running `Application`, and returns the problems found.
std::vector<std::string> CheckContent();

} // namespace Saltwake::Checker
