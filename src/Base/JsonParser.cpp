/*
 * Parses JSON text by letting Boost.JSON's event parser drive a TreeBuilder. Scalars, keys and
 * finished containers go onto one stack; the end of a container takes its entries off the top and
 * pushes the container in their place, so a complete document leaves just its root. Text that
 * arrives in parts is gathered in a token that must be empty again before the next one starts.
 * Parse turns any fault into a FormatError with a position.
 */
#include "Base/Json.h"
#include "Base/Numbers.h"

#include <algorithm>
#include <boost/json/basic_parser_impl.hpp>
#include <fmt/format.h>

namespace Saltwake {
namespace {

namespace json = boost::json;

/// Builds a Json from the parser's events. Values wait on a stack until their container ends.
class TreeBuilder {
public:
    // The parser requires these four limits; at SIZE_MAX they refuse nothing, which leaves nesting
    // depth as the only limit set here.
    static constexpr size_t max_object_size = SIZE_MAX;
    static constexpr size_t max_array_size = SIZE_MAX;
    static constexpr size_t max_key_size = SIZE_MAX;
    static constexpr size_t max_string_size = SIZE_MAX;

    // Valid only after a whole document was parsed without error; before that the stack may be
    // empty or hold loose entries.
    Json TakeRoot() { return std::move(_values.back()); }

    bool on_document_begin(json::error_code&) { return true; }
    bool on_document_end(json::error_code&) { return true; }
    bool on_array_begin(json::error_code&) { return true; }
    bool on_object_begin(json::error_code&) { return true; }
    bool on_comment_part(json::string_view, json::error_code&) { return true; }
    bool on_comment(json::string_view, json::error_code&) { return true; }

    bool on_key_part(json::string_view part, size_t, json::error_code&) { return Gather(part); }
    bool on_string_part(json::string_view part, size_t, json::error_code&) { return Gather(part); }
    bool on_number_part(json::string_view part, json::error_code&) { return Gather(part); }

    bool on_null(json::error_code&) { return Push({}); }
    bool on_bool(bool value, json::error_code&) { return Push(value); }
    // A key waits on the stack as a string just below its value, so a member takes up two entries.
    bool on_key(json::string_view last, size_t, json::error_code&) { return Push(Finish(last)); }
    bool on_string(json::string_view last, size_t, json::error_code&) { return Push(Finish(last)); }

    bool on_int64(int64_t value, json::string_view, json::error_code&) {
        // The value comes ready-made, but parts gathered by on_number_part must go, or they would
        // prefix the next key or string.
        _token.clear();
        return Push(value);
    }

    // Called for integers above the int64_t range. They become floating, so 18446744073709551615
    // turns into about 1.8446744073709552e19.
    bool on_uint64(uint64_t value, json::string_view, json::error_code&) {
        _token.clear();
        return Push(static_cast<double>(value));
    }

    // Read again from the text: the library's own conversion can be off in the last digit.
    bool on_double(double estimate, json::string_view last, json::error_code&) {
        return Push(Numbers::TryParseDouble(Finish(last)).value_or(estimate));
    }

    bool on_array_end(size_t count, json::error_code&) {
        // For [1,[2,3]] the stack reads 1, 2, 3 when the inner array ends; its count of 2 takes
        // the 2 and 3, and the outer count of 2 then takes 1 and [2,3].
        const auto first = _values.end() - static_cast<ptrdiff_t>(count);
        JsonArray array(std::make_move_iterator(first), std::make_move_iterator(_values.end()));
        _values.erase(first, _values.end());
        return Push(std::move(array));
    }

    bool on_object_end(size_t count, json::error_code&) {
        // The count is of members, so {"a":1,"b":2} takes four entries. Repeated keys are counted
        // too, so none stays behind.
        const auto first = _values.end() - static_cast<ptrdiff_t>(count * 2);
        JsonObject object;
        for (auto key = first; key != _values.end(); key += 2) object.Set(key->AsString(), std::move(key[1]));
        _values.erase(first, _values.end());
        return Push(std::move(object));
    }

private:
    bool Gather(json::string_view part) {
        _token.append(part.data(), part.size());
        return true;
    }

    std::string Finish(json::string_view last) {
        Gather(last);
        return std::exchange(_token, {});
    }

    bool Push(Json value) {
        _values.push_back(std::move(value));
        return true;
    }

    std::vector<Json> _values;
    std::string _token;
};

[[noreturn]] void ThrowFault(std::string_view text, size_t offset, std::string_view problem) {
    const std::string_view before = text.substr(0, offset);
    const size_t lineStart = before.rfind('\n') + 1;
    throw FormatError(fmt::format("Invalid JSON at line {}, column {}: {}",
                                  std::ranges::count(before, '\n') + 1, before.size() - lineStart + 1,
                                  problem));
}

} // namespace

Json Json::Parse(std::string_view text) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());

    json::parse_options options;
    options.max_depth = MaxDepth;
    json::basic_parser<TreeBuilder> parser(options);
    json::error_code error;
    // False says that no more text will follow, so a document that breaks off is an error, not a
    // wait for more.
    const size_t consumed = parser.write_some(false, text.data(), text.size(), error);
    if (error) ThrowFault(text, consumed, error.message());
    // The parser stops without an error after one complete document, so a second value shows only
    // as unread bytes.
    if (consumed < text.size()) ThrowFault(text, consumed, "extra data");
    return parser.handler().TakeRoot();
}

} // namespace Saltwake
