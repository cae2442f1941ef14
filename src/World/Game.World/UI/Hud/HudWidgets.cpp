/*
 * Registers the HUD's small widgets with the engine and the UI system, and hands the world screen
 * the factories for three of its parts.
 */
#include "World/Game.World/UI/Hud/HudWidgets.h"

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Model/Game.Models/Effects/Effect.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectsUI.h"
#include "World/Game.World/UI/Hud/BossHealthBarPanelUI.h"
#include "World/Game.World/UI/Hud/BubbleComponent.h"
#include "World/Game.World/UI/Hud/BubbleUI.h"
#include "World/Game.World/UI/Hud/HealthBarEffectsPanelUI.h"
#include "World/Game.World/UI/Hud/HealthBarPanelUI.h"
#include "World/Game.World/UI/Hud/HeroSelectUI.h"
#include "World/Game.World/UI/Hud/HudLinks.h"
#include "World/Game.World/ViewDescriptions/EffectViewDescription.h"

namespace Saltwake::World {

// Registers the two bubble components by name, and then the widget classes together under
// "Game.World".
void RegisterHudWidgetComponents() {
    RegisterComponent<BubbleComponent>("BubbleComponent");
    RegisterComponent<BubbleReplaceTextComponent>("BubbleReplaceTextComponent");

    RegisterUI<HealthBarPanelUI, HealthBarPanelEffectUI, HealthBarEffectsPanelUI,
               HealthBarEffectsPanelEffectUI, AuraDeathEffectUI, BossHealthBarPanelUI, DialogBubbleUI,
               WorldBubbleUI, HeroSelectUI, HeroSelectUISlot>("Game.World");
}

// Stores factories, not widgets: nothing is built here, and each call of a factory makes a new
// object. The parts must be in place before the world screen asks for them. Other flags in the map
// are left to the features that own them.
void RegisterHudWidgetParts() {
    OrderedMap<WorldScreenTypes, HudLinks::PartFactory>& parts = HudLinks::Instance().Parts;
    parts.Set(WorldScreenTypes::HeroSelect, [] { return Ref<UIObjectBase>(New<HeroSelectUI>()); });
    parts.Set(WorldScreenTypes::InteractiveObjects,
              [] { return Ref<UIObjectBase>(New<InteractiveObjectsUI>()); });
    parts.Set(WorldScreenTypes::HealthBarPanel, [] { return Ref<UIObjectBase>(New<HealthBarPanelUI>()); });
}

} // namespace Saltwake::World
