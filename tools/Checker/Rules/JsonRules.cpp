/*
 * Parses each JSON file and then scans its raw text for keys that occur twice in one object. The
 * parse comes first because the scan takes well-formed text for granted.
 */
#include "Checker/Rules.h"

namespace Saltwake::Checker {
namespace {

// Maps the index of an opening quote to that of its closing quote. A backslash skips the next
// character too: in "a\"b", from 0, the position goes 1, 2, 4 and stops at 5.
size_t EndOfString(std::string_view json, size_t opening) {
    size_t position = opening + 1;
    while (json[position] != '"') position += json[position] == '\\' ? 2 : 1;
    return position;
}

/// Takes valid JSON, in which whatever stands before a colon is a key of the innermost open object.
void ReportRepeatedKeys(ContentCheck& check, const std::string& fileName, std::string_view json) {
    // The innermost object is last, so the same key may recur in a nested or a neighbouring
    // object.
    std::vector<std::set<std::string_view>> openObjects;
    std::string_view lastString;
    int line = 1;
    for (size_t position = 0; position < json.size(); ++position) {
        const char character = json[position];
        if (character == '\n') ++line;
        else if (character == '{') openObjects.emplace_back();
        else if (character == '}') openObjects.pop_back();
        else if (character == '"') {
            // Jumps to the closing quote and keeps the old position, so braces and colons inside a
            // string never count as structure.
            const size_t opening = std::exchange(position, EndOfString(json, position));
            lastString = json.substr(opening, position + 1 - opening);
        } else if (character == ':' && !openObjects.back().insert(lastString).second) {
            check.Report(fileName, fmt::format("line {}: the key {} is repeated", line, lastString));
        }
    }
}

} // namespace

void CheckJsonFiles(ContentCheck& check) {
    for (const Engine::AssetFile& file : check.Files("", ".json")) {
        check.Attempt(file.Name(), [&] {
            file.ReadJson();
            ReportRepeatedKeys(check, file.Name(), file.ReadText());
        });
    }
}

} // namespace Saltwake::Checker
