/*
 * Multiplies its alpha into the context and narrows the two input flags there, so a nested group
 * can fade further or switch off, but not undo what a group above it did.
 */
#include "Engine/UI/OpacityGroup.h"

#include "Engine/Scene/Fields.h"
#include "Engine/UI/UIContext.h"

namespace Saltwake::Engine {

void OpacityGroup::SetAlpha(float alpha) {
    alpha = Math::Clamp01(alpha);
    if (alpha != _alpha) MarkChanged();
    _alpha = alpha;
}

void OpacityGroup::SetAnswers(bool answers) {
    if (answers == _answers) return;
    MarkChanged();
    MarkPointerArrangementChanged();
    _answers = answers;
}

void OpacityGroup::OnElementFieldChanged(const void* field) {
    if (field == &_answers || field == &_takesInput) MarkPointerArrangementChanged();
}

void OpacityGroup::Enter(UIContext& context) {
    // Clamped here too, since Describe binds the field without SetAlpha. Two nested groups of 0.5
    // leave 0.25.
    context.Tint.a *= Math::Clamp01(_alpha);
    context.TakesInput &= _takesInput;
    context.Answers &= _answers;
}

void OpacityGroup::Describe(Fields& fields) {
    fields.Optional("Alpha", _alpha);
    fields.Optional("TakesInput", _takesInput);
    fields.Optional("Answers", _answers);
}

} // namespace Saltwake::Engine
