#pragma once

#include "Base/Object.h"
#include "Runtime/JsonRawNode/RawNode.h"
#include "Shell/Game/Library.h"

#include <string>
#include <string_view>
#include <vector>

namespace Saltwake::Engine {
class Text;
}

namespace Saltwake::Game {

/// The id of a text. Calling it gives that text in the language of the moment.
struct LocalizedText {
    /// Valid until the language changes.
    const std::string& operator()() const;
    /// Shows it in `text`, which then follows the language.
    void ShowIn(Engine::Text& text) const;

    std::string Id;
    /// An undefined or blank text reads as empty, rather than as a complaint.
    bool IsOptional = false;
};

/// How a piece of game data looks: an immutable record read from its presentation entry. The ViewBag builds
/// one for each description, and keeps it until the application ends.
class ViewDescription : public Object {
public:
    explicit ViewDescription(RawNode node) : _node(std::move(node)) {}

protected:
    const RawNode& Node() const { return _node; }

    LocalizedText ReadText(std::string_view key) const { return {_node.GetString(key), false}; }
    LocalizedText ReadOptionalText(std::string_view key) const { return {_node.GetString(key), true}; }

    /// By its exact name, which must be there.
    template <NamedEnum Enum>
    Enum ReadEnum(std::string_view key) const {
        return ParseEnum<Enum>(_node.GetString(key), NameMatch::Exact);
    }

    template <NamedEnum Enum>
    std::vector<Enum> ReadEnums(std::string_view key) const {
        std::vector<Enum> values;
        for (const std::string& name : _node.GetStringArray(key))
            values.push_back(ParseEnum<Enum>(name, NameMatch::Exact));
        return values;
    }

private:
    RawNode _node;
};

} // namespace Saltwake::Game
