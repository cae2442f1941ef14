#pragma once

#include "Base/Signal.h"
#include "Engine/UI/Theme.h"
#include "Engine/UI/UIElement.h"

namespace Saltwake::Engine {

/// Whether a button shows that it is hovered, pressed or not interactable.
enum class ButtonTransition { None, Animated };
SALTWAKE_ENUM_NAMES(ButtonTransition, None, Animated)

/// Makes its whole rectangle a button. It paints the face that its style gives it, if any, and
/// dims and sinks the objects below it while it is pressed. Disabled, it looks as ever but does
/// nothing; not interactable, it also looks so.
class Button final : public UIElement {
public:
    Button();
    ~Button() override;

    /// On a release over it, while it is interactable.
    Signal<> Clicked;

    /// When it is not, it still keeps the pointer from what lies behind.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) {
        if (isInteractable != _isInteractable) MarkChanged();
        _isInteractable = isInteractable;
    }
    /// Only a look, that of the present tab; it outranks the look of not being interactable.
    bool IsSelected() const { return _isSelected; }
    void SetSelected(bool isSelected);
    const ButtonLook& Look() const { return _look; }
    ButtonTransition Transition() const { return _transition; }
    void SetTransition(ButtonTransition transition) {
        if (transition != _transition) MarkChanged();
        _transition = transition;
    }

    /// Raises `Clicked` if a player could.
    void Click();
    /// The mouse rests on it, so that it is lit.
    bool IsHovered() const { return _isHovered; }

    bool StaysWhenDisabled() const override { return true; }
    void Enter(UIContext& context) override;
    void Paint(UIPainter& painter) override;
    /// Not while it rises after a press.
    bool IsSteady() const override;
    bool BlocksPointer() const override { return true; }
    bool Takes(PointerEventKind kind) const override;
    void OnPointer(PointerEventKind kind, const PointerEvent& event) override;

    void Describe(Fields& fields) override;
    void OnLoaded() override { SetSelected(_isSelected); }
    void OnElementDisabled() override;
    void OnDestroy() override { Clicked.Clear(); }

private:
    bool Reacts() const { return _transition == ButtonTransition::Animated && _isInteractable; }
    bool LooksDisabled() const;
    /// From 0 at rest to 1 while held; it rises again smoothly.
    float Depth() const;

    ButtonLook _look;
    /// Is active exactly while the button is selected.
    Weak<SceneObject> _selectedMark;
    ButtonTransition _transition = ButtonTransition::Animated;
    bool _isInteractable = true;
    bool _isSelected = false;
    bool _isHovered = false;
    bool _isHeld = false;
    float _releaseTime = -Math::Infinity;
};

} // namespace Saltwake::Engine
