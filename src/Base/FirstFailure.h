#pragma once

#include <exception>

namespace Saltwake {

/// Runs each of several steps, whether or not the ones before it failed, and then passes the first failure
/// on. For letting go of many things, none of which may keep the others:
///
///     FirstFailure failure;
///     for (Panel* panel : panels) failure.Run([&] { panel->Drop(); });
///     failure.Rethrow();
class FirstFailure {
public:
    template <class Step>
    void Run(Step&& step) {
        try {
            step();
        } catch (...) {
            if (!_failure) _failure = std::current_exception();
        }
    }

    explicit operator bool() const { return _failure != nullptr; }
    void Rethrow() const {
        if (_failure) std::rethrow_exception(_failure);
    }

private:
    std::exception_ptr _failure;
};

} // namespace Saltwake
