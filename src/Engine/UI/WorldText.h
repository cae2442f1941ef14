#pragma once

#include "Engine/Render/Renderer.h"
#include "Engine/UI/Caption.h"

namespace Saltwake::Engine {

/// A text among the sprites of the world, such as a count over a stack or the lettering of a comic.
/// It is set in a box around its object; the box and the style's sizes are in design pixels.
class WorldText final : public Renderer {
public:
    const std::string& GetText() { return _caption.GetText(); }
    void SetText(std::string_view text) { _caption.SetText(text); }
    void SetKey(std::string key) { _caption.SetKey(std::move(key)); }
    Color GetColor() const { return _caption.Look().Tint; }
    void SetColor(Color color) { _caption.SetTint(color); }

    Bounds WorldBounds() const override;
    void Draw(Batcher& batcher) override;
    void Describe(Fields& fields) override;
    void OnAttach() override;
    void OnDrawnFieldChanged(const void*) override { _caption.EditLook(); }

private:
    Transform BoxToWorld() const;

    Caption _caption;
    Vector2 _box{256, 64};
    float _pixelsPerUnit = 64;
};

} // namespace Saltwake::Engine
