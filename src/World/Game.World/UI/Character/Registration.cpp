/*
 * Registers the windows, cells and view components of the character screens, mostly under one
 * module name, and offers two functions that open the hero window and the comics window.
 */
#include "World/Game.World/UI/Character/Registration.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "World/Game.World/UI/Character/CharacterWindowUI.h"
#include "World/Game.World/UI/Character/ComicsWindowUI.h"
#include "World/Game.World/UI/Character/EquipmentWindowUI.h"
#include "World/Game.World/UI/Character/HeroUpgradeUI.h"
#include "World/Game.World/UI/Character/MoreHeroInfoUI.h"
#include "World/Game.World/UI/Character/SkillsUpgradeUI.h"

namespace Saltwake::World {

void RegisterCharacterWindows() {
    constexpr std::string_view module = "Game.World";
    RegisterUI<CharacterWindowUI, ItemSlotUI, EquipmentWindowUI, HeroUpgradeUI, HeroUpgradeOverlayUI,
               HeroUpgradeParameterUI, HeroUpgradeParameterRarityUI, MoreHeroInfoUI, ParameterHelpUI>(module);
    RegisterUI<ComicsWindowUI, ComicsCardUI, EndCardComicsUI>(module);
    RegisterUI<SkillsUpgradeUI, SkillUI, SkillInfoUI, SkillUpgradeOverlayUI>(module);
    // These views are registered singly, each under its own type name written out as a string, so
    // a renamed struct needs its string changed too.
    RegisterComponent<HeroLevelUpInfoUIView>("HeroLevelUpInfoUIView");
    RegisterComponent<HeroUpgradeInfoUIView>("HeroUpgradeInfoUIView");
    RegisterComponent<AdditionalParameterUIView>("AdditionalParameterUIView");
}

// Each call makes a new window object and keeps no reference to it. The result is true whatever
// CreateWindow does, so callers cannot read success from it.
bool OpenCharacterWindow() {
    UIManager::Instance().CreateWindow(New<CharacterWindowUI>(), true, false);
    return true;
}

bool OpenComicsWindow() {
    UIManager::Instance().CreateWindow(New<ComicsWindowUI>(), true, false);
    return true;
}

} // namespace Saltwake::World
