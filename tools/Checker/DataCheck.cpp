/*
 * Gives rules the demands they have in common, all of which end in `Require`. A demand that fails
 * is reported and the rule goes on, with a node without data or a shorter list in place of what it
 * asked for.
 */
#include "Checker/DataCheck.h"

#include "Model/Game.Models/Common/WeightedKey.h"

namespace Saltwake::Checker {

// The entry "rope" of "items" is placed at "_Data/items: rope".
std::vector<DataCheck::PlacedEntry> DataCheck::PlacedEntries(std::string_view collection) const {
    std::vector<PlacedEntry> entries;
    for (const RawNode& entry : Entries(collection))
        entries.push_back({entry, fmt::format("_Data/{}: {}", collection, entry.Key())});
    return entries;
}

RawNode DataCheck::StartState() {
    return RawNode(Json::Parse(Engine::Assets::ReadText("_Data/mock/init-data").value_or("{}")));
}

RawNode DataCheck::RequirePath(std::string_view where, const std::string& path,
                               std::string_view collection) const {
    // The dot belongs to the test: without it "items2.rope" would pass as an entry of "items". An
    // empty path fails here too and is never looked up.
    const RawNode entry = path.starts_with(std::string(collection) + '.') ? Entry(path) : RawNode();
    Require(entry.Initialized(), where, fmt::format("\"{}\" names no entry of \"{}\"", path, collection));
    return entry;
}

std::vector<RawNode> DataCheck::RequireChoice(std::string_view where, const RawNode& choice,
                                              std::string_view collection) const {
    std::vector<RawNode> entries;
    // A choice of any other type adds nothing and is caught by the last demand. A wrong path still
    // adds its node without data, so it is reported once as a bad path and not again as an empty
    // choice.
    if (choice.GetString("type") == "simple")
        entries.push_back(RequirePath(where, choice.GetString("path"), collection));
    if (choice.GetString("type") == "rle") {
        RequirePath(where, choice.GetString("random"), "random");
        for (const auto& [path, weight] : Models::WeightedKeysFactory::Create(choice.GetNode("elements"))) {
            // Elements without a positive weight are passed over: of "cove" at 3 and "reef" at 0,
            // only "cove" must exist. If no weight is positive, the choice counts as empty.
            if (weight > 0) entries.push_back(RequirePath(where, path, collection));
        }
    }
    Require(!entries.empty(), where, fmt::format("\"{}\" has nothing to choose", choice.Key()));
    return entries;
}

bool DataCheck::Require(bool condition, std::string_view where, std::string_view problem) const {
    if (!condition) _check.Report(where, problem);
    return condition;
}

} // namespace Saltwake::Checker
