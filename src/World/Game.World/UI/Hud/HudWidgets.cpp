#include "World/Game.World/UI/Hud/HudWidgets.h"

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Model/Game.Models/Effects/Effect.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "World/Game.World/UI/Hud/BossHealthBarPanelUI.h"
#include "World/Game.World/UI/Hud/BubbleUI.h"
#include "World/Game.World/UI/Hud/HealthBarPanelUI.h"
#include "World/Game.World/UI/Hud/HeroSelectUI.h"
#include "World/Game.World/ViewDescriptions/EffectViewDescription.h"

namespace Saltwake::World {

void RegisterHudWidgetComponents() {
    RegisterComponent<BubbleComponent>("BubbleComponent");
    RegisterComponent<BubbleReplaceTextComponent>("BubbleReplaceTextComponent");

    RegisterUI<HealthBarPanelUI, HealthBarPanelEffectUI, HealthBarEffectsPanelUI,
               HealthBarEffectsPanelEffectUI, AuraDeathEffectUI, BossHealthBarPanelUI, DialogBubbleUI,
               WorldBubbleUI, HeroSelectUI, HeroSelectUISlot>("Game.World");
}

} // namespace Saltwake::World
