#pragma once

#include "Base/Color.h"
#include "Engine/Render/Material.h"
#include "Engine/UI/UIElement.h"

namespace Saltwake::Engine {

/// An element that shows something in one colour: an image or a text.
class Graphic : public UIElement {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

    /// Images block the pointer at first, and texts do not.
    virtual void SetBlocksPointer(bool blocks) = 0;

    /// Empty for the plain one.
    const Ref<Material>& SharedMaterial() const { return _material.Value; }
    /// Replaces the shared material with a private copy the first time.
    Material& OwnMaterial();

    void Paint(UIPainter& painter) final;
    /// Declares "Material".
    void Describe(Fields& fields) override;
    void OnElementEnabled() override { GetRect().InvalidateContent(); }
    void OnElementDisabled() override { GetRect().InvalidateContent(); }

protected:
    virtual void PaintContent(UIPainter& painter) = 0;

private:
    MaterialField _material;
    bool _ownsMaterial = false;
};

} // namespace Saltwake::Engine
