/*
 * Composes the game data once, with the repository's own composer, and answers questions about its
 * collections. Each question wraps the collection in a new `PlainEntries`, which merges every
 * entry with those it inherits from, and hands out the resulting nodes. Text that cannot be found
 * throws out of the constructor, so a rule that needs the data breaks off instead of checking half
 * of it.
 */
#include "Checker/GameData.h"

#include "Base/Strings.h"
#include "Model/BLFrameworkV3/Core/DataSourceBase.h"
#include "Model/Game.Models/Repository.h"

namespace Saltwake::Checker {
namespace {

/// Resolves inheritance and interprets nothing.
class PlainEntries final : public BL::DataSourceBase<BL::DescriptionBase> {
public:
    using DataSourceBase::DataSourceBase;

private:
    // The base description is enough, since the callers only take its node back. Collections of
    // every kind can so be read without their own models.
    Ref<BL::DescriptionBase> Factory(const RawNode& node) override { return New<BL::DescriptionBase>(node); }
};

std::string ReadText(const std::string& address) {
    const std::optional<std::string> text = Engine::Assets::ReadText(address);
    if (!text) throw ArgumentError("There is no content at " + address);
    return *text;
}

Json Compose(ContentCheck& check) {
    std::vector<std::string> supplements;
    // Supplements are found by listing their folder, so a new file there takes part without being
    // named in the code.
    for (const Engine::AssetFile& file : check.Files(Models::Repository::SupplementFolder)) {
        supplements.push_back(file.Address);
    }
    return Models::Repository::ComposeRepo([](const std::string& address) { return ReadText(address); },
                                           supplements);
}

} // namespace

GameData::GameData(ContentCheck& check) : _root(Compose(check)) {}

std::vector<RawNode> GameData::Entries(std::string_view collection) const {
    return EntriesOf(_root.GetNode(collection));
}

std::vector<RawNode> GameData::EntriesOf(const RawNode& collection) {
    const auto source = New<PlainEntries>(collection);
    std::vector<RawNode> entries;
    for (const BL::DescriptionBase& entry : source->GetSortedCollection()) entries.push_back(entry.Node());
    return entries;
}

RawNode GameData::Entry(std::string_view path) const {
    const std::vector<std::string> keys = Strings::Split(path, '.');
    // The path "items.rope" opens the collection "items" and asks it for "rope". A path with one
    // part or with three gives a node without data, as does an unknown key. The count is tested
    // first, because `keys[1]` may not exist.
    const auto source = New<PlainEntries>(_root.GetNode(keys[0]));
    return keys.size() == 2 && source->HasKey(keys[1]) ? source->Item(keys[1]).Node() : RawNode();
}

} // namespace Saltwake::Checker
