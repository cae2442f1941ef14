/*
 * Joins an NPC to its dialog: the object finds the dialog when it is created, makes a button when
 * the HUD asks for one, and a tap on that button starts the dialog.
 */
#include "World/Game.World/InteractiveObjects/DialogInteractiveObject.h"

#include "Engine/Scene/Fields.h"
#include "Engine/UI/Text.h"
#include "World/Game.World/InteractiveObjects/DialogComponentBase.h"

namespace Saltwake::World {

void DialogInteractiveObject::Describe(Fields& fields) {
    InteractiveObjectBase::Describe(fields);
    fields.Optional("dialog", _dialog);
    fields.Optional("buttonTextId", _buttonTextId, Meaning::LocaleKey);
}

void DialogInteractiveObject::OnCreate() {
    InteractiveObjectBase::OnCreate();
    // A dialog set in the scene wins; the component on the same scene object is only the fallback.
    if (!_dialog) _dialog = GetSceneObject().GetComponent<DialogComponentBase>();
}

Ref<InteractiveObjectButtonUIBase> DialogInteractiveObject::CreateButton() {
    // The HUD then shows nothing, though the object still raises its zone events.
    if (!_createButton) return nullptr;
    return New<DialogInteractiveObjectButtonUI>(*this);
}

void DialogInteractiveObjectButtonUI::OnInitialize() {
    InteractiveObjectButtonUIBase::OnInitialize();
    // The key replaces the template's own, and follows the language as that did.
    if (const std::string& textId = _interactiveObject->ButtonTextId(); !textId.empty())
        View().Name->SetKey(textId);
}

void DialogInteractiveObjectButtonUI::InnerOnClick() {
    // The name of a state in the dialog's graph, not the `DialogComponentBase::Start` event.
    Deref(_interactiveObject->Dialog()).StartDialog("Start");
}

} // namespace Saltwake::World
