#pragma once

#include "Base/Color.h"
#include "Engine/Scene/Component.h"

namespace Saltwake::Engine {

/// A change to the colours of the whole picture. The initial values change nothing.
struct Grading {
    Color Tint = Color::White();
    float Saturation = 1;
    float Contrast = 1;
    /// How dark the corners get.
    float Vignette = 0;

    bool operator==(const Grading&) const = default;
};

/// Grades the screen under the overlay, as far as its weight says. Several compound. It costs a
/// pass over the screen unless its weight is 0.
class ColorGrade final : public Component {
public:
    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = weight; }

    void ApplyTo(Grading& grading) const;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float _weight = 1;
    Grading _grading;
};

} // namespace Saltwake::Engine
