/*
 * Follows the current party's stamina and draws it as a filled image that is hidden at the
 * maximum. Stamina changes arrive from the party model and go through `UpdateStamina`, while a
 * refused move arrives as a global event and only plays the animation. Position is independent of
 * both: the caller supplies it, as a world point or as screen pixels.
 */
#include "World/Game.World/UI/Hud/StaminaMeterUI.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Image.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Characters/Player/FsmStates/HeroControllerFsmState.h"

#include <unordered_set>

namespace Saltwake::World {

void StaminaMeterUIView::Describe(Fields& fields) {
    fields.Required("Root", Root);
    fields.Required("LowStaminaAnimation", LowStaminaAnimation);
    fields.Required("Back", Back);
    fields.Required("Image", Image);
}

void StaminaMeterUI::OnInitialize() {
    UIObject::OnInitialize();
    _currentParty = &GlobalState::GetPlayer().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
    // Paired with the removal in `OnDrop`; the party model is not owned by this meter.
    _currentParty->StaminaChanged.Add({this, &StaminaMeterUI::OnStaminaChanged});
    // Starts hidden.
    UpdateStamina(2147483648.f);
    GEvent::Attach(HeroControllerFsmState::NotEnoughStamina, {this, &StaminaMeterUI::OnNotEnoughStamina},
                   this);
}

void StaminaMeterUI::UpdateStamina(float newStamina) {
    UIRect& root = *View().Root;
    constexpr float max = CurrentHeroParty::MaxStamina;
    // At or above the maximum the root is switched off and the fill keeps its last value. Half the
    // maximum gives a fill of 0.5.
    if (newStamina < max) {
        root.GetSceneObject().SetActive(true);
        View().Image->SetFillAmount(newStamina / max);
    } else {
        root.GetSceneObject().SetActive(false);
    }
}

void StaminaMeterUI::UpdatePosition(Vector3 position) {
    const Camera* camera = CameraHelper::Find(CameraHelper::Main);
    // Without a main camera the meter stays where it was last placed.
    if (!camera) return;
    PlaceOnScreen(Vector2(camera->WorldToScreen(position)));
}

void StaminaMeterUI::PlaceOnScreen(Vector2 screen) {
    RectTransform().GetSceneObject().SetPosition({screen.x, screen.y, 0});
}

void StaminaMeterUI::OnStaminaChanged(float, float newStamina) {
    UpdateStamina(newStamina);
}

void StaminaMeterUI::OnNotEnoughStamina() {
    ClipPlayer& animation = *View().LowStaminaAnimation;
    // Refusals that come while the animation runs are ignored, so repeated attempts do not restart
    // it.
    if (!animation.IsPlaying()) {
        animation.Rewind();
        animation.Play();
    }
}

void StaminaMeterUI::OnDrop() {
    // The party is null if the meter is dropped before it was initialized.
    if (_currentParty) _currentParty->StaminaChanged.Remove({this, &StaminaMeterUI::OnStaminaChanged});
    UIObject::OnDrop();
}

} // namespace Saltwake::World
