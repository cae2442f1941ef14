#pragma once

#include "Engine/UI/Theme.h"

#include <functional>

namespace Saltwake::Engine {

/// What `Text` and `WorldText` share: a string, the locale key of one, or a text composed of locale texts,
/// in a look of the theme. The last two are read again whenever the language changes.
class Caption {
public:
    /// The translation, while it has a key.
    const std::string& GetText() { return Block().Text(); }
    // These two tell whether what is shown has changed. Setting a text lets go of the key.
    bool SetText(std::string_view text);
    bool SetKey(std::string key);
    /// `compose` makes the text, now and again after each change of language; it must stay valid as long as
    /// it is set. Setting a text or a key lets go of it. Whether the text changed.
    bool SetComposed(std::function<std::string()> compose);
    const std::string& Key() const { return _key; }
    /// It has a key or is composed.
    bool FollowsLanguage() const { return !_key.empty() || _compose; }

    /// A change takes effect with the next `Block`.
    TextLook& EditLook();
    const TextLook& Look() const { return _look; }
    void SetTint(Color color) { _look.Tint = color; }
    /// Up to date with the key, the language and the look.
    TextBlock& Block();

    /// Declares "Key", "Value" and the fields of the look.
    void Describe(Fields& fields);

private:
    std::string _key;
    std::string _value;
    std::function<std::string()> _compose;
    TextLook _look;
    TextBlock _block;
    /// The `UISystem`'s language revision at which the block was filled; 0 when it is out of date.
    int _revision = 0;
};

} // namespace Saltwake::Engine
