#pragma once

#include "Base/Log.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Scene/FieldReader.h"

#include <set>

namespace Saltwake::Checker {

/// One run of the checker over the content of the running `Application`: what rules read from and
/// report to. While it exists, every error that is logged counts as a problem, and so does every
/// locale key or address that a loaded field mentions in vain.
class ContentCheck {
public:
    static constexpr std::string_view Languages[] = {"en", "ru"};

    ContentCheck();
    ~ContentCheck();

    /// The files in a folder and all below it whose extension ends as given.
    std::vector<Engine::AssetFile> Files(std::string_view folder, std::string_view extension = "");
    /// The texts of a language by key.
    const JsonObject& Texts(std::string_view language) const { return _texts.At(language); }

    /// `where` is the file's name, followed by the place in it.
    void Report(std::string_view where, std::string_view problem);
    /// Reports whatever `check` throws, so that one fault does not hide the next.
    void Attempt(std::string_view where, FunctionRef<void()> check);

    /// The key must be there in every language.
    void RequireText(std::string_view where, const std::string& key);
    /// The address must load; "<atlas>#<name>" asks for a sprite.
    void RequireAddress(std::string_view where, const std::string& address);

    /// Each once, sorted.
    std::vector<std::string> Problems();

private:
    struct Mention {
        Engine::Meaning Means;
        std::string Text;
        std::string Where;
    };

    void OnMention(Engine::Meaning meaning, const std::string& text, const std::string& where);

    OrderedMap<std::string, JsonObject> _texts;
    /// Checked at the end: an address may lead back to the file that is being loaded.
    std::vector<Mention> _mentions;
    std::set<std::string> _problems;
    LogListener _errors;
};

} // namespace Saltwake::Checker
