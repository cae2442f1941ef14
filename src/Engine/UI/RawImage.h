#pragma once

#include "Engine/UI/Graphic.h"

namespace Saltwake::Engine {

class Texture;

/// Shows a whole texture, such as a camera's picture or a map written pixel by pixel.
class RawImage final : public Graphic {
public:
    RawImage();
    ~RawImage() override;

    const Ref<Texture>& GetTexture() const { return _texture; }
    void SetTexture(Ref<Texture> texture);
    /// Makes the rectangle one unit large for each texel.
    void SetNativeSize();

    Color GetColor() const override { return _color; }
    void SetColor(Color color) override {
        if (color != _color) MarkChanged();
        _color = color;
    }
    bool BlocksPointer() const override { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) override { _blocksPointer = blocks; }

    LayoutSize Measure(LayoutAxis axis) override { return {0, Along(NativeSize(), axis)}; }
    void Describe(Fields& fields) override;

private:
    void PaintContent(UIPainter& painter) override;
    Vector2 NativeSize() const;

    Ref<Texture> _texture;
    Color _color = Color::White();
    bool _blocksPointer = true;
};

} // namespace Saltwake::Engine
