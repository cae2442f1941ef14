#pragma once

#include "Checker/ContentCheck.h"
#include "Runtime/JsonRawNode/RawNode.h"

namespace Saltwake::Checker {

using JsonRawNode::RawNode;

/// The game data, composed as the game does it, for the rules that check it.
class GameData {
public:
    explicit GameData(ContentCheck& check);

    const RawNode& Root() const { return _root; }
    /// The entries of a collection in key order, each merged over those that it inherits from.
    std::vector<RawNode> Entries(std::string_view collection) const;
    /// The same for a collection inside an entry, such as its recipes.
    static std::vector<RawNode> EntriesOf(const RawNode& collection);
    /// The same for one entry, given as "collection.key"; without data when there is none.
    RawNode Entry(std::string_view path) const;

private:
    RawNode _root;
};

} // namespace Saltwake::Checker
