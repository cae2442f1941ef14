/*
 * Registers the quest board and dungeon entrance windows in two steps: their classes as UI
 * components, and an opener for each window type. An opener builds a new window on each call and
 * hands it to the UI manager, hiding the previous window.
 */
#include "World/Game.World/UI/Quests/QuestWindows.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "World/Game.World/InteractiveObjects/WorldWindows.h"
#include "World/Game.World/UI/CameraScreenshotService.h"
#include "World/Game.World/UI/Quests/DungeonEntranceWindowUI.h"
#include "World/Game.World/UI/Quests/QuestBoardWindowUI.h"

namespace Saltwake::World {

void RegisterQuestWindowComponents() {
    RegisterUI<DungeonEntranceWindowUI, DungeonSlotUI, QuestBoardWindowUI, QuestBoardTaskUI>("Game.World");
    RegisterComponent<CameraScreenshot>("CameraScreenshot");
}

void RegisterQuestWindows() {
    // The board is built from the key the opener receives; the dungeon entrance below ignores its
    // key.
    WorldWindows::Register(UiWindowType::QuestBoardWindowUI, [](const std::string& key) {
        UIManager::Instance().CreateWindow(New<QuestBoardWindowUI>(key), /*hidePrevWindow=*/true);
    });
    WorldWindows::Register(UiWindowType::DungeonEntranceWindowUI, [](const std::string&) {
        UIManager::Instance().CreateWindow(New<DungeonEntranceWindowUI>(), /*hidePrevWindow=*/true);
    });
}

} // namespace Saltwake::World
