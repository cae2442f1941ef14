/*
 * Gives a drawn element its material, which stays shared until `OwnMaterial` is called.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Scene/Fields.h"
#include "Engine/UI/UIPainter.h"

namespace Saltwake::Engine {

Material& Graphic::OwnMaterial() {
    // The flag is set by the first call, so later calls return the same copy.
    if (!std::exchange(_ownsMaterial, true)) {
        MarkChanged();
        _material.Value = _material.Value ? _material.Value->Clone() : Material::Create("Sprite/Unlit");
    }
    return *_material.Value;
}

void Graphic::Paint(UIPainter& painter) {
    painter.SetMaterial(_material.Value);
    PaintContent(painter);
}

void Graphic::Describe(Fields& fields) {
    fields.Optional("Material", _material);
}

} // namespace Saltwake::Engine
