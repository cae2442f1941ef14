#pragma once

#include "Base/Signal.h"
#include "Engine/UI/UIElement.h"

namespace Saltwake::Engine {

class Image;

/// A value from 0 to 1 that the player drags from left to right. It fills an image and moves a
/// knob across the knob's parent.
class Slider final : public UIElement {
public:
    /// Raised at once by every real change, also by one from code or from a handler.
    Signal<float> Changed;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueSilently(float value);
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) {
        if (isInteractable != _isInteractable) MarkChanged();
        _isInteractable = isInteractable;
    }

    void Enter(UIContext& context) override;
    bool BlocksPointer() const override { return true; }
    bool Takes(PointerEventKind kind) const override { return kind <= PointerEventKind::EndDrag; }
    void OnPointer(PointerEventKind kind, const PointerEvent& event) override;

    void Describe(Fields& fields) override;
    void OnLoaded() override { SetValueSilently(_value); }
    void OnElementFieldChanged(const void*) override { SetValueSilently(_value); }
    void OnDestroy() override { Changed.Clear(); }

private:
    float _value = 0;
    bool _isInteractable = true;
    Weak<Image> _fill;
    Weak<UIRect> _knob;
};

} // namespace Saltwake::Engine
