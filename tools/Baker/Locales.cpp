/*
 * Collects the entries of a folder's JSON files in one table, then writes a flat file for each
 * language. Texts are quoted into finished lines as they are read, so the last step only joins
 * them.
 */
#include "Baker/Locales.h"

#include "Baker/Core/BakeError.h"
#include "Baker/Core/JsonText.h"

#include <array>

namespace Saltwake::Baker {

namespace {

// The order matters: a language's position here is also that of its text in each entry.
constexpr std::array<std::string_view, 2> Languages = {"en", "ru"};

/// The texts gathered so far, as the lines of each language's file.
class LocaleTable {
public:
    void AddFile(const Path& file, std::string_view text) {
        const JsonObject entries = ParseObject(text);
        // Keys must be unique across the files; `_origins` remembers where each was first defined,
        // for the message.
        for (const std::string& key : WrittenKeys(text)) {
            if (const auto [first, isNew] = _origins.emplace(key, file); !isNew) {
                throw BakeError("\"{}\" is already defined in {}", key, first->second.string());
            }
        }
        for (const auto& entry : entries) {
            Within(entry.key(), [&] { Add(entry.key(), AsArray(entry.value())); });
        }
    }

    std::string File(size_t language) const {
        // Doubled braces print as single ones. Without entries the result is still a valid, empty
        // object.
        return fmt::format("{{\n{}\n}}\n", fmt::join(_lines[language], ",\n"));
    }

private:
    void Add(std::string_view key, const JsonArray& texts) {
        if (texts.size() != Languages.size()) {
            throw BakeError("needs one text for each of {}", fmt::join(Languages, ", "));
        }
        for (size_t language = 0; language < Languages.size(); ++language) {
            _lines[language].push_back(fmt::format("{}: {}", Quoted(key), Quoted(AsText(texts[language]))));
        }
    }

    std::map<std::string, Path> _origins;
    // Add appends to each list in step, so one index means the same key in both languages.
    std::array<std::vector<std::string>, Languages.size()> _lines;
};

} // namespace

Products BakeLocales(Sources& sources, const Path& folder) {
    LocaleTable table;
    for (const Path& file : sources.List(folder, ".json")) {
        Within(file.native(), [&] { table.AddFile(file, sources.Read(file)); });
    }
    Products products;
    for (size_t language = 0; language < Languages.size(); ++language) {
        products[folder / fmt::format("{}.json", Languages[language])] = table.File(language);
    }
    return products;
}

} // namespace Saltwake::Baker
