#include "World/Game.World/UI/Quests/QuestWindows.h"

#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "World/Game.World/InteractiveObjects/WorldWindows.h"
#include "World/Game.World/UI/Quests/DungeonEntranceWindowUI.h"

namespace Saltwake::World {

void RegisterQuestWindowComponents() {
    RegisterUI<DungeonEntranceWindowUI, DungeonSlotUI>("Game.World");
}

void RegisterQuestWindows() {
    WorldWindows::Register(UiWindowType::DungeonEntranceWindowUI, [](const std::string&) {
        UIManager::Instance().CreateWindow(New<DungeonEntranceWindowUI>(), /*hidePrevWindow=*/true);
    });
}

} // namespace Saltwake::World
