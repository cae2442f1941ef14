#include "Checker/Rules.h"

namespace Saltwake::Checker {
namespace {

std::set<std::string_view> Placeholders(std::string_view text) {
    std::set<std::string_view> placeholders;
    for (size_t start = text.find('{'); start != text.npos; start = text.find('{', start + 1)) {
        placeholders.insert(text.substr(start, text.find('}', start) - start));
    }
    return placeholders;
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
        }
    }
}

} // namespace Saltwake::Checker
