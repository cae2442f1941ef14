/*
 * Holds a text, a locale key or a composing function, and fills its text block only when Block is
 * called. A _revision of 0 marks the block as out of date; Block refills it whenever that number
 * differs from the UISystem's language revision.
 */
#include "Engine/UI/Caption.h"

#include "Engine/Scene/Fields.h"
#include "Engine/UI/UISystem.h"

namespace Saltwake::Engine {

bool Caption::SetText(std::string_view text) {
    if (_key.empty() && !_compose && text == _value) return false;
    _value = text;
    _key.clear();
    _compose = nullptr;
    _revision = 0;
    return true;
}

bool Caption::SetKey(std::string key) {
    if (key == _key && !_compose) return false;
    _key = std::move(key);
    _compose = nullptr;
    _revision = 0;
    return true;
}

bool Caption::SetComposed(std::function<std::string()> compose) {
    // Composing again each frame, as a timer does, shapes nothing while the words stay the same.
    std::string text = compose();
    // With a key set, _value is not what is shown, and at revision 0 the block has yet to be
    // filled, so neither counts as the same.
    const bool same = _key.empty() && _revision != 0 && text == _value;
    _compose = std::move(compose);
    _key.clear();
    if (same) return false;
    _value = std::move(text);
    _revision = 0;
    return true;
}

TextLook& Caption::EditLook() {
    _revision = 0;
    return _look;
}

TextBlock& Caption::Block() {
    const UISystem& system = UISystem::Instance();
    if (_revision != system.LanguageRevision()) {
        _block.SetFormat(_look.Format);
        if (_compose) _value = _compose();
        _block.SetText(_key.empty() ? _value : system.Translate(_key));
        _revision = system.LanguageRevision();
    }
    return _block;
}

void Caption::Describe(Fields& fields) {
    fields.Optional("Key", _key, Meaning::LocaleKey);
    fields.Optional("Value", _value);
    // EditLook rather than _look, so that the next Block applies the loaded fields.
    EditLook().Describe(fields);
}

} // namespace Saltwake::Engine
