#include "Base/Strings.h"
#include "Checker/Rules.h"

#include <algorithm>
#include <cctype>

namespace Saltwake::Checker {
namespace {

/// What the game fills in: the arguments ("{0}") and the figures of the data ("[effects.x.amount(P0)]"),
/// which both languages must show alike.
std::set<std::string_view> Placeholders(std::string_view text) {
    std::set<std::string_view> placeholders;
    for (size_t start = text.find_first_of("{["); start != text.npos;
         start = text.find_first_of("{[", start + 1)) {
        const char closing = text[start] == '{' ? '}' : ']';
        placeholders.insert(text.substr(start, text.find(closing, start) - start));
    }
    return placeholders;
}

/// Words that read alike in every language: the game's name and a platform's, the player's ID, and the
/// numerals of levels.
constexpr std::string_view SharedWords[] = {"Google", "ID", "II", "III", "IV", "Saltwake"};
/// What a writer leaves for later.
constexpr std::string_view StandIns[] = {"fixme", "lorem", "tbd", "todo", "xxx"};

bool IsLatin(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
bool IsCyrillic(char32_t c) {
    return c >= 0x400 && c <= 0x4ff;
}

/// The words that the reader sees, as runs of letters of one alphabet: tags, the data that the game fills
/// in ("[effects.x.amount]", "{0}") and the player's name are left out.
std::vector<std::u32string> ShownWords(std::string_view text) {
    std::vector<std::u32string> words;
    std::u32string word;
    char32_t closing = 0;
    for (const char32_t c : Strings::Decode(Strings::Replace(text, "(playerName)", " "))) {
        const bool sameAlphabet = !word.empty() && IsLatin(c) == IsLatin(word.back());
        if (!closing && (IsLatin(c) || IsCyrillic(c)) && (word.empty() || sameAlphabet)) {
            word += c;
            continue;
        }
        if (!word.empty()) words.push_back(std::exchange(word, {}));
        if (closing) {
            if (c == closing) closing = 0;
        } else if (c == U'<' || c == U'[' || c == U'{') {
            closing = c == U'<' ? U'>' : c == U'[' ? U']' : U'}';
        } else if (IsLatin(c) || IsCyrillic(c)) {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

/// What makes a text no finished text of its language, if anything does.
std::optional<std::string> Fault(std::string_view key, std::string_view language, std::string_view text) {
    if (Strings::Trim(text).empty()) return "is empty";
    if (text == key) return "reads as its key";
    const bool isEnglish = language == ContentCheck::Languages[0];
    for (const std::u32string& letters : ShownWords(text)) {
        const std::string word = Strings::Encode(letters);
        std::string lower = word;
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (std::ranges::find(StandIns, lower) != std::end(StandIns))
            return fmt::format("holds the stand-in \"{}\"", word);
        const bool isForeign = isEnglish ? IsCyrillic(letters[0])
                                         : IsLatin(letters[0]) && letters.size() > 1 &&
                                               std::ranges::find(SharedWords, word) == std::end(SharedWords);
        if (isForeign) return fmt::format("holds the word \"{}\" of another language", word);
    }
    return std::nullopt;
}

} // namespace

void CheckLocales(ContentCheck& check) {
    const std::string_view first = ContentCheck::Languages[0];
    for (const std::string_view language : ContentCheck::Languages) {
        const std::string where = fmt::format("Locale/{}.json", language);
        for (const auto& [key, text] : check.Texts(language)) {
            check.RequireText(where, key);
            const Json* original = check.Texts(first).Find(key);
            if (original && Placeholders(original->AsString()) != Placeholders(text.AsString())) {
                check.Report(
                    where, fmt::format("the text \"{}\" has other placeholders than in \"{}\"", key, first));
            }
            if (const auto fault = Fault(key, language, text.AsString()))
                check.Report(where, fmt::format("the text \"{}\" {}", key, *fault));
        }
    }
}

} // namespace Saltwake::Checker
