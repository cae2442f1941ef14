/*
 * Turns markup into plain characters with one Emphasis beside each. MarkupReader walks the text
 * from the front, lets ApplyTag change the state of open tags, and has Append stamp that state on
 * the characters that follow. A tag that ApplyTag refuses goes through Append as it stands.
 */
#include "Engine/Text/RichText.h"

#include "Base/Lists.h"
#include "Base/Strings.h"

namespace Saltwake::Engine {

namespace {

std::string_view Unquoted(std::string_view value) {
    // The size check keeps a lone quote mark from counting as both the opening and the closing
    // one.
    const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

/// Each kind of tag nests by itself, so tags of different kinds may close in any order.
class MarkupReader {
public:
    RichText Read(std::string_view markup) {
        while (!markup.empty()) {
            const size_t end = markup.front() == '<' ? markup.find('>') : std::string_view::npos;
            if (end != std::string_view::npos && ApplyTag(markup.substr(1, end - 1))) {
                markup.remove_prefix(end + 1);
                continue;
            }
            // Searching from 1 takes a refused '<' along as text, so each round consumes
            // something. In "1<2<b>3" the candidate "2<b" is refused, "<2" becomes text, and "<b>"
            // is then read as a tag.
            const std::string_view text = markup.substr(0, markup.find('<', 1));
            Append(text);
            markup.remove_prefix(text.size());
        }
        return std::move(_result);
    }

private:
    void Append(std::string_view text) {
        Emphasis emphasis{.IsBold = _boldDepth > 0, .IsUnderlined = _underlineDepth > 0};
        if (!_colors.empty()) emphasis.Tint = _colors.back();
        if (!_links.empty()) emphasis.Link = _links.back();
        _result.Characters += Strings::Decode(text);
        // Fills in the new places only; earlier characters keep the emphasis they were given.
        _result.Emphases.resize(_result.Characters.size(), emphasis);
    }

    bool ApplyTag(std::string_view tag) {
        if (tag.starts_with('/')) return Close(tag.substr(1));
        if (tag == "br") {
            Append("\n");
        } else if (tag == "b") {
            ++_boldDepth;
        } else if (tag == "u") {
            ++_underlineDepth;
        } else if (tag.starts_with("link=")) {
            // The index is taken before the link is added, so the first link is 0.
            _links.push_back(CountOf(_result.Links));
            _result.Links.emplace_back(Unquoted(tag.substr(5)));
        } else if (const auto color = ColorOf(tag)) {
            _colors.push_back(*color);
        } else {
            return false;
        }
        return true;
    }

    static std::optional<Color> ColorOf(std::string_view tag) {
        return tag.starts_with("color=") ? Color::TryParse(Unquoted(tag.substr(6))) : std::nullopt;
    }

    bool Close(std::string_view name) {
        if (name == "b" && _boldDepth > 0) --_boldDepth;
        else if (name == "u" && _underlineDepth > 0) --_underlineDepth;
        else if (name == "color" && !_colors.empty()) _colors.pop_back();
        else if (name == "link" && !_links.empty()) _links.pop_back();
        else return false;
        return true;
    }

    RichText _result;
    std::vector<Color> _colors;
    std::vector<int> _links;
    int _boldDepth = 0;
    int _underlineDepth = 0;
};

} // namespace

RichText RichText::Parse(std::string_view markup) {
    return MarkupReader().Read(markup);
}

RichText RichText::Plain(std::string_view text) {
    RichText result{.Characters = Strings::Decode(text)};
    // Default emphasis for each character, since readers index both lists alike.
    result.Emphases.resize(result.Characters.size());
    return result;
}

} // namespace Saltwake::Engine
