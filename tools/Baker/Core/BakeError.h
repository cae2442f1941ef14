#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace Saltwake::Baker {

/// A fault in a source file, or in a tool that was run on one.
class BakeError : public std::runtime_error {
public:
    template <class... Arguments>
    explicit BakeError(fmt::format_string<Arguments...> format, Arguments&&... arguments)
        : std::runtime_error(fmt::format(format, std::forward<Arguments>(arguments)...)) {}
};

/// Runs `action` and puts `place` before the message of whatever it throws, so that an error
/// reads from the outside in: file, then sprite, then attribute.
template <class Action>
auto Within(std::string_view place, Action&& action) {
    try {
        return action();
    } catch (const std::exception& error) {
        throw BakeError("{}: {}", place, error.what());
    }
}

} // namespace Saltwake::Baker
