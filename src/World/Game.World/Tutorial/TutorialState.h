#pragma once

#include "Base/Math.h"
#include "World/Game.World/Library.h"

#include <string>
#include <utility>
#include <vector>

namespace Saltwake::World {

/// How the tutorial restricts the sea chart: while `CheckTownPositionClick` is set, a voyage may start only
/// towards the chart cell `CheckTownPositionClickPosition`, and starting it completes the quest
/// `CheckTownPositionClickQuest`. Process memory only; a later tutorial step sets it anew.
struct TutorialState {
    static inline bool CheckTownPositionClick = false;
    static inline std::string CheckTownPositionClickQuest;
    static inline Vector2Int CheckTownPositionClickPosition{};
};

/// The argument of `UIManager::UIStateUpdate`: tutorial UI elements by name, and whether each is now shown.
using TutorialUIStates = Box<std::vector<std::pair<std::string, bool>>>;

/// The save-data place of the tutorial UI flags: area "Global", primary key "Tutorial", one key per element.
inline constexpr std::string_view TutorialSaveArea = "Global";
inline constexpr std::string_view TutorialSaveKey = "Tutorial";

} // namespace Saltwake::World
