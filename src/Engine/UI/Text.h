#pragma once

#include "Engine/UI/Caption.h"
#include "Engine/UI/Graphic.h"

namespace Saltwake::Engine {

/// Shows a text in its rectangle, wrapped and shrunk to fit as its style says. See `RichText` for
/// the tags. A text that has a locale key, or is composed of locale texts, follows the language by itself.
class Text final : public Graphic {
public:
    const std::string& GetText() { return _caption.GetText(); }
    /// Costs nothing when it is the text already shown.
    void SetText(std::string_view text);
    const std::string& Key() const { return _caption.Key(); }
    void SetKey(std::string key);
    /// For a text made of locale texts and values, such as "Level 3": `compose` makes it now and again after
    /// each change of language. It must not outlive what it reads; a model it reads goes by a `Weak`.
    void SetComposed(std::function<std::string()> compose);
    bool FollowsLanguage() const { return _caption.FollowsLanguage(); }

    const TextFormat& Format() const { return _caption.Look().Format; }
    void SetFormat(const TextFormat& format);
    void SetAlignment(Alignment alignment);

    /// Tags do not count.
    int CharacterCount() { return _caption.Block().CharacterCount(); }
    /// The rest keep their places but are not shown. Negative for no limit.
    int MaxVisibleCharacters() const { return _maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) {
        if (count != _maxVisibleCharacters) MarkChanged();
        _maxVisibleCharacters = count;
    }

    // These bring the layout up to date first.
    float PreferredWidth() { return Block().PreferredWidth(); }
    /// For the rectangle's width.
    float PreferredHeight();
    /// The id of the link under a point of the canvas's world.
    std::optional<std::string> LinkAt(Vector2 point);
    TextBlock& Block();

    Color GetColor() const override { return _caption.Look().Tint; }
    void SetColor(Color color) override {
        if (color != GetColor()) MarkChanged();
        _caption.SetTint(color);
    }
    bool BlocksPointer() const override { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) override { _blocksPointer = blocks; }

    LayoutSize Measure(LayoutAxis axis) override;
    void Describe(Fields& fields) override;
    void OnAttach() override;
    void OnElementFieldChanged(const void* field) override;

private:
    void PaintContent(UIPainter& painter) override;

    Caption _caption;
    int _maxVisibleCharacters = -1;
    bool _blocksPointer = false;
};

} // namespace Saltwake::Engine
