#pragma once

#include "Base/Enum.h"
#include "Engine/Scene/Component.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

enum class InteractTypeUI {
    None,
    /// Switches the object.
    Activate,
    /// Locks the object's button, and leaves it in view.
    InteractableButton
};
SALTWAKE_ENUM_NAMES(InteractTypeUI, None, Activate, InteractableButton)

/// Gives a part of a template one of the UIElementNames, by which the tutorial switches it wherever it is.
class UIInteractableComponent final : public Component {
public:
    const std::string& UIElementName() const { return _uiElementName; }
    bool BelongsTo(std::string_view uiObjectName) const;

    /// `savedInData` says whether the tutorial has saved the element's key.
    void Interact(bool savedInData);

    void Describe(Fields& fields) override;

private:
    std::string _uiElementName;
    InteractTypeUI _interactionType = InteractTypeUI::None;
    bool _onWhenSavedInData = false;
    /// Where UI objects nest: the class of the only one that may collect it.
    std::string _uiObjectName;
};

} // namespace Saltwake::Game
