/*
 * Ties the healing station to the HUD: the object hands out a button while no cooldown is left,
 * and a click on it runs `ZakZak::Heal`.
 */
#include "World/Game.World/Level/ZakZakInteractiveObject.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Model/Game.Models/Heroes/HeroHospital.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Level/ZakZakComponents.h"
#include "World/Game.World/UI/Shared/SharedIcons.h"

namespace Saltwake::World {

void ZakZakInteractiveObject::Initialize() {
    InteractiveObjectBase::Initialize();
    // Must run before `CreateButton`, which uses the hospital without a check.
    _heroHospital = &ZakZak::Hospital();
}

Ref<InteractiveObjectButtonUIBase> ZakZakInteractiveObject::CreateButton() {
    if (_heroHospital->LastMs() > 0) return nullptr;
    return New<ZakZakInteractiveObjectButtonUI>();
}

void ZakZakInteractiveObjectButtonUI::OnInitialize() {
    InteractiveObjectButtonUIBase::OnInitialize();
    View().Name->SetKey("IO_Heal");
    View().Icon->SetSprite(SharedIcons::Find("Glyph_Heart"));
}

void ZakZakInteractiveObjectButtonUI::InnerOnClick() {
    // The button closes only after a healing that helped somebody; otherwise it stays for another
    // try.
    if (ZakZak::Heal()) GetUIManager().CloseUiObject(this);
}

} // namespace Saltwake::World
