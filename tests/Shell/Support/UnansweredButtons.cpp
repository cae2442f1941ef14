#include "tests/Shell/Support/UnansweredButtons.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/PointerTrigger.h"
#include "Engine/UI/UISystem.h"

namespace Saltwake::Game {
using namespace Engine;

bool IsVeil(const Button& button) {
    const ButtonLook& look = button.Look();
    return !look.Normal && look.PressedTint == Color::White() && look.Travel == 0;
}

namespace {

/// Whatever else on the button's object hears a press: a trigger with a handler, or a widget of its own
/// kind (a drop-down, a field) that takes the tap.
bool HeardBeside(const Button& button) {
    for (const Weak<UIElement>& element : button.GetRect().Elements()) {
        if (!element || element.Get() == &button || !element->IsActiveAndEnabled()) continue;
        if (const auto* trigger = dynamic_cast<const PointerTrigger*>(element.Get())) {
            if (!trigger->Down.IsEmpty() || !trigger->Up.IsEmpty() || !trigger->Clicked.IsEmpty())
                return true;
        } else if (element->Takes(PointerEventKind::Click) || element->Takes(PointerEventKind::Down)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<Button*> FindUnansweredButtons(const SceneObject& root) {
    std::vector<Button*> found;
    for (Button* button : root.GetComponentsInChildren<Button>()) {
        if (!button->IsActiveAndEnabled() || !button->IsInteractable() || !button->Clicked.IsEmpty())
            continue;
        if (IsVeil(*button)) continue;
        if (HeardBeside(*button)) continue;
        if (UISystem::Instance().FindTapPoint(button->GetSceneObject()).Point) found.push_back(button);
    }
    return found;
}

} // namespace Saltwake::Game
