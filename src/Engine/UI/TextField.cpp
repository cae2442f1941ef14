/*
 * Edits one line of text at a caret and shows it through a label that slides to keep the caret in
 * view. OnUpdate hands text events to Apply, whose edits end in SetText and whose caret keys end
 * in MoveCaret. MoveCaret updates the label through Show before it measures, because the caret's
 * place comes from the label's text. Focus is recorded both here and in the UISystem, and the two
 * change together in Focus and Unfocus.
 */
#include "Engine/UI/TextField.h"

#include "Base/Strings.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIPainter.h"
#include "Engine/UI/UISystem.h"

namespace Saltwake::Engine {

namespace {

constexpr float CaretWidth = 2;
constexpr float BlinkSeconds = 0.5f;

int LengthOf(std::string_view text) {
    return static_cast<int>(Strings::CharacterCount(text));
}

/// Replaces `count` characters from `index` on.
std::string Spliced(std::string_view text, int index, int count, std::u32string_view inserted = {}) {
    // Works on decoded characters, so an index cannot land inside a multi-byte one. An index equal
    // to the length is valid, and a count that runs past the end is cut short.
    return Strings::Encode(Strings::Decode(text).replace(index, count, inserted));
}

} // namespace

void TextField::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    // The caret keeps its index unless the new text is shorter. This call also shows the text, so
    // it is needed even when the caret stays.
    MoveCaret(_caret);
    // Handlers get a copy, so one that sets the text again does not alter the string being passed
    // around.
    Changed(std::string(_text));
}

void TextField::Focus() {
    if (_isFocused || !IsActiveAndEnabled()) return;
    UISystem::Instance().SetFocus(this);
    _isFocused = true;
    _textBeforeFocus = _text;
    MoveCaret(LengthOf(_text));
}

void TextField::Unfocus() {
    // The flag is cleared first, so a nested call returns at once and FocusLost is raised once for
    // each loss.
    if (!std::exchange(_isFocused, false)) return;
    UISystem::Instance().SetFocus(nullptr);
    MoveCaret(0);
    FocusLost(std::string(_text));
}

void TextField::OnPointer(PointerEventKind kind, const PointerEvent& event) {
    if (kind != PointerEventKind::Click) return;
    const UIRect& label = _label->GetRect();
    // Found before Focus, which moves the caret to the end and may slide the label away from under
    // the pointer.
    const int index = _label->Block().CaretAt(label.WorldToLocal(event.Position).x - label.Area().min.x);
    Focus();
    MoveCaret(index);
}

void TextField::OnUpdate() {
    for (const TextEvent& event : Input::TextEvents()) {
        // Asked for each event, since a Submit or Cancel ends the focus and the events after it
        // must not edit the text.
        if (_isFocused) Apply(event);
    }
}

void TextField::Apply(const TextEvent& event) {
    switch (event.Kind) {
    case TextEventKind::Insert: Insert(event.Text); break;
    case TextEventKind::Backspace:
        // The caret steps back before SetText runs: in "abc" with the caret at 2, it goes to 1 and
        // "b" is removed.
        if (_caret > 0) SetText(Spliced(_text, --_caret, 1));
        break;
    case TextEventKind::Delete: SetText(Spliced(_text, _caret, 1)); break;
    case TextEventKind::Left: MoveCaret(_caret - 1); break;
    case TextEventKind::Right: MoveCaret(_caret + 1); break;
    case TextEventKind::Home: MoveCaret(0); break;
    case TextEventKind::End: MoveCaret(LengthOf(_text)); break;
    // Undoing the edits raises Changed if there were any, and FocusLost then carries the restored
    // text.
    case TextEventKind::Cancel: SetText(_textBeforeFocus); [[fallthrough]];
    case TextEventKind::Submit: Unfocus(); break;
    }
}

void TextField::Insert(std::string_view text) {
    std::string edited = _text;
    int caret = _caret;
    // All characters go into a copy first, so a long insertion raises Changed once. The limit and
    // the validator see the text as it stands after the characters before.
    for (char32_t character : Strings::Decode(text)) {
        if (_characterLimit > 0 && LengthOf(edited) >= _characterLimit) break;
        if (Validator && character >= U' ') character = Validator(edited, caret, character);
        // Drops control characters, such as line breaks, and the 0 by which a validator refuses.
        if (character >= U' ') edited = Spliced(edited, caret++, 0, {&character, 1});
    }
    _caret = caret;
    SetText(edited);
}

void TextField::MoveCaret(int index) {
    _caret = Math::Clamp(index, 0, LengthOf(_text));
    _caretMoveTime = Time::Now();
    Show();

    UIRect& label = _label->GetRect();
    const float caret = _isFocused ? CaretX() : label.Area().min.x;
    // For a label from 0 to 100 and a caret at 130, the slide is held between -130 and -32; from 0
    // it goes to -32, which puts the caret at 98 to 100. Without focus the caret counts as the
    // left edge, which brings the label back to 0.
    const float slide = Math::Clamp(label.AnchoredPosition().x, label.Area().min.x - caret,
                                    label.Area().max.x - CaretWidth - caret);
    label.SetAnchoredPosition({std::min(slide, 0.0f), label.AnchoredPosition().y});
}

void TextField::Show() {
    _label->SetText(_text);
    if (_placeholder) _placeholder->SetActive(_text.empty() && !_isFocused);
    if (_focusMark) _focusMark->SetActive(_isFocused);
}

float TextField::CaretX() const {
    return _label->Block().CaretX(_caret) + _label->GetRect().Area().min.x;
}

void TextField::Paint(UIPainter& painter) {
    // Counted from the last move, so the caret is visible for half a second after each one: shown
    // at 0.3, hidden at 0.7, shown again at 1.2.
    if (!_isFocused || Math::Repeat(Time::Now() - _caretMoveTime, 2 * BlinkSeconds) >= BlinkSeconds) return;
    const Vector2 inLabel{CaretX() + CaretWidth / 2, _label->GetRect().Area().Center().y};
    // Goes through the world because the label slides and need not share this element's space.
    const Vector2 center = GetRect().WorldToLocal(_label->GetSceneObject().WorldTransform().Apply(inLabel));
    const TextFormat& format = _label->Format();
    painter.DrawQuad(nullptr, Bounds::FromCenter(center, {CaretWidth, format.Size * format.LineHeight}), {},
                     _label->GetColor());
}

void TextField::Describe(Fields& fields) {
    fields.Optional("Value", _text);
    fields.Optional("CharacterLimit", _characterLimit);
    fields.Required("Label", _label);
    fields.Optional("Placeholder", _placeholder);
    fields.Optional("FocusMark", _focusMark);
}

void TextField::OnLoaded() {
    // What a player types is never markup.
    TextFormat format = _label->Format();
    // The caret and the slide work along a single line, so wrapping and shrinking are off as well.
    format.ReadsTags = format.Wraps = false;
    format.MinSize = 0;
    _label->SetFormat(format);
    Show();
}

void TextField::OnDestroy() {
    Validator = nullptr;
    Changed.Clear();
    FocusLost.Clear();
}

} // namespace Saltwake::Engine
