#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace Saltwake::Engine {

/// Gives an environment variable another value for as long as it lives.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const std::string& value) : _name(name) {
        if (const char* previous = std::getenv(name)) _previous = previous;
        ::setenv(name, value.c_str(), 1);
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;
    ~EnvironmentVariable() { _previous ? ::setenv(_name, _previous->c_str(), 1) : ::unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _previous;
};

} // namespace Saltwake::Engine
