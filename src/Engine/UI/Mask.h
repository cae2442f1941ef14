#pragma once

#include "Engine/UI/UIElement.h"

namespace Saltwake::Engine {

class Material;
class RawImage;
class Sprite;
class Texture;

/// Shows the objects below it only inside its rectangle and, when it has a shape, only as far as
/// that is opaque. Under a shape, they are painted without their own materials.
class Mask final : public UIElement {
public:
    Mask();
    ~Mask() override;

    /// The shape is stretched over the rectangle.
    void SetShape(Ref<Sprite> sprite);

    /// What the objects below are painted with; null without a shape.
    Material* GetMaterial() const { return _material; }

    void EnterChildren(UIContext& context) override;
    /// Not while its shape is the texture of an image elsewhere, whose changes it would not hear of.
    bool IsSteady() const override;
    void Describe(Fields& fields) override;
    void OnLoaded() override;

private:
    void UseShape(Texture* texture, const Bounds& uv);

    Ref<Sprite> _sprite;
    /// Whichever texture it shows is the shape.
    Weak<RawImage> _shapeImage;
    Insets _inset;
    Ref<Material> _material;
};

} // namespace Saltwake::Engine
