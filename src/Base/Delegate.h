#pragma once

#include "Base/Object.h"
#include "Base/Prefetch.h"

#include <array>
#include <cstring>
#include <type_traits>

namespace Saltwake {

namespace Detail {

/// What a Delegate calls and on what, apart from its signature.
struct Callee {
    using Code = std::array<std::byte, sizeof(void (Object::*)())>;

    template <class Function>
    static Code Encode(Function function) {
        static_assert(sizeof(Function) <= sizeof(Code));
        Code code{};
        std::memcpy(code.data(), &function, sizeof(function));
        return code;
    }

    template <class Function>
    Function Decode() const {
        Function function;
        std::memcpy(&function, code.data(), sizeof(function));
        return function;
    }

    bool IsGone() const { return watched.Identity() && !watched; }
    bool operator==(const Callee& other) const {
        return target == other.target && code == other.code && IsGone() == other.IsGone();
    }

    void* target = nullptr;
    Code code{};
    Ref<const Object> owned;
    Weak<const Object> watched;
    bool isOwning = false;
};

/// Holds a lambda as an Object, so that it outlasts a call that clears its own delegate.
template <class Function>
struct Closure final : Object {
    explicit Closure(Function initial) : function(std::move(initial)) {}
    Function function;
};

template <class Function, class Result, class... Args>
concept Callable =
    std::is_invocable_r_v<Result, Function&, Args...> || std::is_invocable_r_v<Result, Function&>;

} // namespace Detail

template <class Signature>
class Delegate;

/// A callback that can be compared, because handlers are removed by naming them again:
///
///     button.Clicked.Add({this, &ShopWindowUI::OnClose});
///     button.Clicked.Remove({this, &ShopWindowUI::OnClose});
///
/// Two delegates are equal when they call the same method on the same object, or the same free
/// function; one made from a lambda equals its own copies only. The callee may take all of the
/// arguments or none. A delegate keeps an Object target alive unless it was made with Weakly.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    /// Binds a method to a pointer, a Ref or a Weak. A target that is no Object must outlive it.
    template <class Handle, class Class, class Method>
        requires std::is_function_v<Method>
    Delegate(const Handle& target, Method Class::* method) {
        _callee.owned = Bind(&*target, method);
        _callee.isOwning = _callee.owned != nullptr;
    }

    template <class Function>
        requires(!std::same_as<Function, Delegate>) && Detail::Callable<Function, Result, Args...>
    Delegate(Function function) {
        if constexpr (std::is_pointer_v<Function>) {
            _callee.code = Detail::Callee::Encode(function);
            _call = [](const Detail::Callee& callee, Args... args) -> Result {
                return Call(callee.Decode<Function>(), std::forward<Args>(args)...);
            };
        } else {
            const auto closure = New<Detail::Closure<Function>>(std::move(function));
            _callee.owned = closure;
            _callee.target = &closure->function;
            _call = [](const Detail::Callee& callee, Args... args) -> Result {
                return Call(*static_cast<Function*>(callee.target), std::forward<Args>(args)...);
            };
        }
    }

    /// Binds a method without owning its object: once a Weak to it is empty, a call does nothing.
    template <class Handle, class Class, class Method>
    static Delegate Weakly(const Handle& target, Method Class::* method) {
        Delegate delegate;
        delegate._callee.watched = delegate.Bind(&*target, method);
        return delegate;
    }

    Result operator()(Args... args) const {
        if (!_call) ThrowNullReference();
        if (IsTargetGone()) {
            if constexpr (std::is_void_v<Result>) return;
            else ThrowNullReference();
        }
        return _call(_callee, std::forward<Args>(args)...);
    }

    /// True for a weak delegate that lost its target, and for any whose target failed to construct.
    bool IsTargetGone() const { return _callee.isOwning ? !_callee.owned : _callee.IsGone(); }

    /// Asks for the target's lifetime, which a call looks at first, and for the target, without waiting
    /// for either: a walk over many delegates asks for those of the next few while it calls one.
    void Prefetch() const {
        Saltwake::Prefetch(_callee.isOwning ? _callee.owned.Identity() : _callee.watched.Identity(), 1);
        Saltwake::Prefetch(_callee.target, 1);
    }

    explicit operator bool() const { return _call != nullptr; }
    bool operator==(const Delegate& other) const { return _callee == other._callee; }

private:
    template <class Function>
    static Result Call(Function&& function, Args... args) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            return static_cast<Result>(function(std::forward<Args>(args)...));
        } else {
            return static_cast<Result>(function());
        }
    }

    /// Returns the target as an Object, if it is one.
    template <class Target, class Class, class Method>
    const Object* Bind(Target* target, Method Class::* method) {
        _callee.target = const_cast<Class*>(static_cast<const Class*>(&Deref(target)));
        _callee.code = Detail::Callee::Encode(method);
        _call = &CallMethod<Class, Method Class::*>;
        if constexpr (std::is_polymorphic_v<Target>) return dynamic_cast<const Object*>(target);
        else return nullptr;
    }

    template <class Class, class Method>
    static Result CallMethod(const Detail::Callee& callee, Args... args) {
        auto* target = static_cast<Class*>(callee.target);
        const auto method = callee.Decode<Method>();
        if constexpr (requires { (target->*method)(std::forward<Args>(args)...); }) {
            return static_cast<Result>((target->*method)(std::forward<Args>(args)...));
        } else {
            return static_cast<Result>((target->*method)());
        }
    }

    Detail::Callee _callee;
    Result (*_call)(const Detail::Callee&, Args...) = nullptr;
};

using Action = Delegate<void()>;

} // namespace Saltwake
