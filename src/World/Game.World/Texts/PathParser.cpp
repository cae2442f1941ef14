/*
 * Replaces square-bracket placeholders with values from the game data: `Parse` picks out the
 * dotted ones, and `ParsePath` walks the node tree key by key and formats what it reaches.
 */
#include "World/Game.World/Texts/PathParser.h"

#include "Base/Log.h"
#include "Base/Strings.h"
#include "Runtime/JsonRawNode/RawNode.h"
#include "Shell/Game/Common/GlobalState.h"
#include "World/Game.World/Texts/BaseParser.h"

namespace Saltwake::World::PathParser {

std::string Parse(std::string_view text) {
    return BaseParser::ReplacePlaceholders(text, '[', ']', [](std::string_view placeholder) {
        return placeholder.find('.') == std::string_view::npos ? std::string(placeholder)
                                                               : ParsePath(placeholder);
    });
}

std::string ParsePath(std::string_view rawPath) {
    try {
        RawNode node = GlobalState::RawNodeRepositories();
        for (const std::string& key : Strings::Split(BaseParser::RemoveFormat(rawPath), '.'))
            node = node.GetNode(key);
        // An uninitialized node at the end of the walk becomes an error here, so it leaves by the
        // same catch as an unreadable format.
        if (!node.Initialized()) throw KeyNotFoundError("The game data has no such value");
        return BaseParser::ApplyFormatString(rawPath, node.ToString());
    } catch (const Error& error) {
        Log::Error("Cannot fill the placeholder [{}]: {}", rawPath, error.what());
        return "???";
    }
}

} // namespace Saltwake::World::PathParser
