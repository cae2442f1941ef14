#pragma once

#include <utility>

namespace Saltwake {

/// Runs a function when its scope is left, also by an exception.
template <class Function>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Function function) : _function(std::move(function)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { _function(); }

private:
    Function _function;
};

} // namespace Saltwake
