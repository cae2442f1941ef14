/*
 * Blends a weighted colour change into the grading that the caller passes in, so several can be
 * applied in turn; it is in the stage's list only between enabling and disabling.
 */
#include "Engine/Render/ColorGrade.h"

#include "Engine/Render/Graphics.h"
#include "Engine/Scene/Fields.h"

namespace Saltwake::Engine {

void ColorGrade::ApplyTo(Grading& grading) const {
    // Each factor starts from its neutral value, so weight 0 changes nothing: a saturation of 0.5
    // at weight 0.5 multiplies by 0.75.
    grading.Tint = grading.Tint * Math::Lerp(Color::White(), _grading.Tint, _weight);
    grading.Saturation *= Math::Lerp(1.0f, _grading.Saturation, _weight);
    grading.Contrast *= Math::Lerp(1.0f, _grading.Contrast, _weight);
    grading.Vignette += Math::Lerp(0.0f, _grading.Vignette, _weight);
}

void ColorGrade::Describe(Fields& fields) {
    fields.Optional("Weight", _weight);
    fields.Optional("Tint", _grading.Tint);
    fields.Optional("Saturation", _grading.Saturation);
    fields.Optional("Contrast", _grading.Contrast);
    fields.Optional("Vignette", _grading.Vignette);
}

void ColorGrade::OnEnable() {
    Graphics::Instance().GetStage().Grades.push_back(this);
}

void ColorGrade::OnDisable() {
    std::erase(Graphics::Instance().GetStage().Grades, this);
}

} // namespace Saltwake::Engine
