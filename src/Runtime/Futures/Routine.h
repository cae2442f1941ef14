#pragma once

#include "Runtime/Futures/IFuture.h"

#include <coroutine>
#include <exception>
#include <string_view>

namespace Saltwake::Futures {

/// What a step routine returns. The routine yields running futures and goes on when each has ended,
/// done or cancelled:
///
///     Routine Door::Open(float seconds) {
///         co_yield New<WaitFuture>(seconds)->Run();
///         _isOpen = true;
///     }
///
/// Calling it runs nothing; a CoroutineFuture does. It keeps its own object alive. It may be
/// discarded at any yield, so the destructors of its locals hold no game logic.
class [[nodiscard]] Routine {
public:
    class Promise {
    public:
        Promise() = default;
        template <std::derived_from<Object> Self, class... Args>
        explicit Promise(Self& self, Args&...) : _self(&self) {}

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Ref<IFuture> future) {
            _yielded = std::move(future);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { _failure = std::current_exception(); }

    private:
        friend class Routine;

        Ref<const Object> _self;
        Ref<IFuture> _yielded;
        std::exception_ptr _failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    /// Runs to the next yield. False when the routine has returned instead; its failure is rethrown.
    bool Advance();
    /// The future of the last yield.
    Ref<IFuture> Current() const { return _handle.promise()._yielded; }

private:
    using Handle = std::coroutine_handle<Promise>;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// An argument that is still valid after the routine's caller has returned.
template <class T>
concept RoutineArgument = !std::is_reference_v<T> && !std::same_as<T, std::string_view>;

/// The first argument may also be the routine's own object.
template <class T>
concept RoutineOwner = RoutineArgument<T> || std::is_base_of_v<Object, std::remove_cvref_t<T>>;

} // namespace Saltwake::Futures

template <>
struct std::coroutine_traits<Saltwake::Futures::Routine> {
    using promise_type = Saltwake::Futures::Routine::Promise;
};

template <class First, class... Rest>
struct std::coroutine_traits<Saltwake::Futures::Routine, First, Rest...> {
    static_assert(Saltwake::Futures::RoutineOwner<First> && (Saltwake::Futures::RoutineArgument<Rest> && ...),
                  "A step routine outlives its call: it takes its arguments by value, is no lambda, "
                  "and is a method of an Object if it is a method at all");
    using promise_type = Saltwake::Futures::Routine::Promise;
};
