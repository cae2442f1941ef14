#pragma once

#include "Checker/GameData.h"

namespace Saltwake::Checker {

/// The game data together with the check that it reports to, for rules that are mostly lists of demands.
class DataCheck : public GameData {
public:
    struct PlacedEntry : RawNode {
        /// How a report names the entry.
        std::string Where;
    };

    explicit DataCheck(ContentCheck& check) : GameData(check), _check(check) {}

    std::vector<PlacedEntry> PlacedEntries(std::string_view collection) const;
    /// Reads the document of a new player.
    static RawNode StartState();

    /// The path must name an entry of the collection. Gives that entry, which has no data otherwise.
    RawNode RequirePath(std::string_view where, const std::string& path, std::string_view collection) const;
    /// The node must be a path choice with something to choose, all of it in the collection. Gives the
    /// entries.
    std::vector<RawNode> RequireChoice(std::string_view where, const RawNode& choice,
                                       std::string_view collection) const;
    /// Reports the problem unless the condition holds, and gives the condition.
    bool Require(bool condition, std::string_view where, std::string_view problem) const;

private:
    ContentCheck& _check;
};

} // namespace Saltwake::Checker
