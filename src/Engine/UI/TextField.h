#pragma once

#include "Base/Signal.h"
#include "Engine/UI/UIElement.h"

namespace Saltwake::Engine {

class Text;
struct TextEvent;

/// One line that the player edits. It takes the keyboard on a click and gives it up on Return,
/// Escape, a press elsewhere or when it is disabled. Its label slides within the label's parent.
class TextField final : public UIElement {
public:
    /// Is given the text, the place and the character typed. Returns what to insert, or 0.
    Delegate<char32_t(const std::string&, int, char32_t)> Validator;
    Signal<const std::string&> Changed;
    /// Whether or not the text has changed.
    Signal<const std::string&> FocusLost;

    const std::string& GetText() const { return _text; }
    /// Bypasses the validator and the limit.
    void SetText(std::string_view text);
    /// 0 for none.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit; }

    void Focus();
    void Unfocus();

    void Paint(UIPainter& painter) override;
    bool PaintsOverChildren() const override { return true; }
    /// Its caret blinks.
    bool IsSteady() const override { return false; }
    bool BlocksPointer() const override { return true; }
    bool Takes(PointerEventKind kind) const override { return kind <= PointerEventKind::Click; }
    void OnPointer(PointerEventKind kind, const PointerEvent& event) override;

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnUpdate() override;
    void OnElementDisabled() override { Unfocus(); }
    void OnDestroy() override;

private:
    void Apply(const TextEvent& event);
    void Insert(std::string_view text);
    void MoveCaret(int index);
    void Show();
    /// In the label's own space.
    float CaretX() const;

    std::string _text;
    int _characterLimit = 0;
    Weak<Text> _label;
    /// Is shown while the text is empty.
    Weak<SceneObject> _placeholder;
    Weak<SceneObject> _focusMark;
    bool _isFocused = false;
    /// What Escape goes back to.
    std::string _textBeforeFocus;
    /// In characters.
    int _caret = 0;
    float _caretMoveTime = 0;
};

} // namespace Saltwake::Engine
