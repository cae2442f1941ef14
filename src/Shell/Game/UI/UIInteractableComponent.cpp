/*
 * Turns a scene object, or just its button, on or off by whether a key has been saved, following
 * the settings that Describe ties to named fields.
 */
#include "Shell/Game/UI/UIInteractableComponent.h"

#include "Engine/Scene/Fields.h"
#include "Engine/UI/Button.h"
#include "Shell/Game/UI/UIElementNames.h"

namespace Saltwake::Game {

bool UIInteractableComponent::BelongsTo(std::string_view uiObjectName) const {
    // An unset name matches whichever UI object asks.
    return _uiObjectName.empty() || _uiObjectName == uiObjectName;
}

void UIInteractableComponent::Interact(bool savedInData) {
    // Equality lets one flag serve both directions: with the default false, an unsaved key gives
    // on and a saved one off.
    const bool isOn = savedInData == _onWhenSavedInData;
    switch (_interactionType) {
    case InteractTypeUI::Activate: return GetSceneObject().SetActive(isOn);
    case InteractTypeUI::InteractableButton:
        return Deref(GetSceneObject().GetComponent<Button>()).SetInteractable(isOn);
    // None, the default, ends here too, so an interaction type must be set before the first
    // Interact.
    default: throw OutOfRangeError("intertactionType of " + GetSceneObject().Path() + " is out of range");
    }
}

void UIInteractableComponent::Describe(Fields& fields) {
    UIElementNameAttribute::Optional(fields, "uiElementName", _uiElementName);
    fields.Optional("intertactionType", _interactionType);
    fields.Optional("onWhenSavedInData", _onWhenSavedInData);
    fields.Optional("uiObjectName", _uiObjectName);
}

} // namespace Saltwake::Game
