#pragma once

#include "Engine/UI/UIElement.h"

namespace Saltwake::Engine {

/// Fades its object and all below it. What has faded out still takes input, unless it is told
/// to let the pointer through. Told not to answer, it still stops the pointer, but nothing below
/// it is pressed, clicked, hovered or scrolled.
class OpacityGroup final : public UIElement {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool TakesInput() const { return _takesInput; }
    bool Answers() const { return _answers; }
    void SetAnswers(bool answers);

    void Enter(UIContext& context) override;
    void Describe(Fields& fields) override;
    bool ArrangesPointer() const override { return true; }
    void OnElementFieldChanged(const void* field) override;

private:
    float _alpha = 1;
    bool _takesInput = true;
    bool _answers = true;
};

} // namespace Saltwake::Engine
