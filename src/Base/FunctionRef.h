#pragma once

#include <type_traits>
#include <utility>

namespace Saltwake {

template <class Signature>
class FunctionRef;

/// A parameter type for a callback that is used during the call only. It owns and allocates nothing.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class Function>
        requires std::is_invocable_r_v<Result, const Function&, Args...> && std::is_class_v<Function>
    FunctionRef(const Function& function)
        : _function(&function), _call([](const void* erased, Args... args) -> Result {
              return static_cast<Result>(
                  (*static_cast<const Function*>(erased))(std::forward<Args>(args)...));
          }) {}

    Result operator()(Args... args) const { return _call(_function, std::forward<Args>(args)...); }

private:
    const void* _function;
    Result (*_call)(const void*, Args...);
};

} // namespace Saltwake
