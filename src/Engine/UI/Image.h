#pragma once

#include "Engine/UI/Graphic.h"
#include "Engine/UI/Theme.h"

namespace Saltwake::Engine {

/// The side from which an image fills, or the way it turns from the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Counterclockwise };
SALTWAKE_ENUM_NAMES(FillFrom, Left, Right, Bottom, Top, Clockwise, Counterclockwise)

/// Shows a sprite over its rectangle, sliced if the sprite has a border. Without a sprite it shows
/// nothing, but still blocks the pointer.
class Image final : public Graphic {
public:
    Image();
    ~Image() override;

    const Ref<Sprite>& GetSprite() const { return _look.Picture; }
    void SetSprite(Ref<Sprite> sprite);
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    /// How much of it is shown, from 0 to 1.
    float FillAmount() const { return _fill; }
    void SetFillAmount(float amount);

    Color GetColor() const override { return _look.Tint; }
    void SetColor(Color color) override;
    bool BlocksPointer() const override { return _look.BlocksPointer; }
    void SetBlocksPointer(bool blocks) override { _look.BlocksPointer = blocks; }

    LayoutSize Measure(LayoutAxis axis) override;
    void Describe(Fields& fields) override;

private:
    void PaintContent(UIPainter& painter) override;
    Bounds PictureArea() const;
    Bounds FilledPart(const Bounds& area) const;
    void PaintSector(UIPainter& painter, const Bounds& area) const;

    ImageLook _look;
    float _fill = 1;
    FillFrom _fillFrom = FillFrom::Left;
    /// It adds its light to what lies behind.
    bool _isAdditive = false;
};

} // namespace Saltwake::Engine
