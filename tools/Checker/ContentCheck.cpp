/*
 * Gathers the problems of one run of the rules. They arrive by three ways: rules report them
 * directly or by throwing inside `Attempt`, the log listener adds each logged error, and mentions
 * from loaded fields wait in a queue until `Problems` looks them up. The set that holds them sorts
 * them and drops repeats. `Problems` has to come after the rules, since what they load fills the
 * queue.
 */
#include "Checker/ContentCheck.h"

namespace Saltwake::Checker {

using namespace Engine;

// The log listener and the mention handler both keep `this`, so the object must stay at one
// address while it lives. `_errors` is declared last so that `_problems` is there before the first
// message can come in, and outlives the listener.
ContentCheck::ContentCheck()
    : _errors([this](LogLevel level, std::string_view message) {
          if (level == LogLevel::Error) _problems.emplace(message);
      }) {
    FieldReader::Mentioned().Add({this, &ContentCheck::OnMention});
    for (const std::string_view language : Languages) {
        // The entry is made before the file is read. A language whose file is missing or broken
        // thus stays as an empty table, and every key asked for is reported as missing in it.
        JsonObject& texts = _texts[language];
        const std::string address = fmt::format("Locale/{}", language);
        Attempt(address, [&] {
            if (const auto file = Assets::FindFile(address)) texts = file->ReadJson().AsObject();
        });
    }
}

ContentCheck::~ContentCheck() {
    // The pair must equal the one added in the constructor. Left behind, it would call a destroyed
    // object at the next mention.
    FieldReader::Mentioned().Remove({this, &ContentCheck::OnMention});
}

std::vector<AssetFile> ContentCheck::Files(std::string_view folder, std::string_view extension) {
    std::vector<AssetFile> files;
    for (const std::string& address : Assets::List(folder)) {
        Attempt(address, [&] {
            // An address that is listed but not found throws here, which becomes a problem of that
            // address while the loop goes on. The empty default extension fits every file.
            AssetFile file = Assets::FindFile(address).value();
            if (file.Extension.ends_with(extension)) files.push_back(std::move(file));
        });
    }
    return files;
}

void ContentCheck::Report(std::string_view where, std::string_view problem) {
    // The loaders' own errors open with the file's name already.
    _problems.insert(problem.starts_with(where) ? std::string(problem)
                                                : fmt::format("{}: {}", where, problem));
}

void ContentCheck::Attempt(std::string_view where, FunctionRef<void()> check) {
    try {
        check();
    } catch (const std::exception& error) {
        Report(where, error.what());
    }
}

void ContentCheck::RequireText(std::string_view where, const std::string& key) {
    for (const auto& [language, texts] : _texts) {
        if (!texts.Contains(key))
            Report(where, fmt::format("the text \"{}\" is missing in \"{}\"", key, language));
    }
}

void ContentCheck::RequireAddress(std::string_view where, const std::string& address) {
    // The loaded asset is dropped, as only a throw matters. Loading may itself queue more
    // mentions.
    Attempt(where, [&] { Assets::Load(address); });
}

void ContentCheck::OnMention(Meaning meaning, const std::string& text, const std::string& where) {
    _mentions.push_back({meaning, text, where});
}

std::vector<std::string> ContentCheck::Problems() {
    // Checking an address can load a file whose fields mention more. The queue is therefore
    // swapped for an empty one before each round, since adding to the vector being walked would
    // break the loop. It ends when a round brings in nothing new.
    while (!_mentions.empty()) {
        for (const Mention& mention : std::exchange(_mentions, {})) {
            if (mention.Means == Meaning::LocaleKey) RequireText(mention.Where, mention.Text);
            else RequireAddress(mention.Where, mention.Text);
        }
    }
    return {_problems.begin(), _problems.end()};
}

} // namespace Saltwake::Checker
