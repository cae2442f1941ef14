#pragma once

#include "Model/BLFrameworkV3/Core/EventCategory.h"
#include "Model/BLFrameworkV3/Core/ModelPath.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>

namespace Saltwake::BL {

/// What a handler learns of an event besides its arguments.
struct CoreParams {
    IContext& Context;
    /// From the top of the tree down to the model that raised the event.
    BL::ModelPath ModelPath;
    const EventCategory& Category;
};

/// A method of an object, or a function, that takes what it needs of an event: `(const CoreParams&, const
/// Args&)`, either one of the two, or nothing.
///
/// Two handlers of the same object and method are equal. The object is held weakly: a subscription keeps
/// nobody alive, and falls silent when its owner is gone. A function equals only its own copies.
class EventHandler {
public:
    template <class TArgs, class TOwner, class TMethod>
    static EventHandler ForMethod(TOwner& owner, TMethod method) {
        static_assert(std::is_member_function_pointer_v<TMethod> && sizeof(TMethod) == sizeof(MethodBytes));
        EventHandler handler;
        handler._owner = static_cast<Object*>(&owner);
        handler._target = &owner;
        std::memcpy(&handler._method, &method, sizeof(TMethod));
        handler._invoke = [](const EventHandler& self, const CoreParams& params, const void* args) {
            TMethod stored;
            std::memcpy(&stored, &self._method, sizeof(TMethod));
            Invoke<TArgs>(stored, params, args, static_cast<TOwner*>(self._target));
        };
        return handler;
    }

    template <class TArgs, class TFunction>
    static EventHandler ForFunction(TFunction function) {
        EventHandler handler;
        handler._function = std::shared_ptr<void>(new TFunction(std::move(function)));
        handler._invoke = [](const EventHandler& self, const CoreParams& params, const void* args) {
            Invoke<TArgs>(*static_cast<TFunction*>(self._function.get()), params, args);
        };
        return handler;
    }

    bool IsOrphaned() const { return !_function && !_owner; }
    void operator()(const CoreParams& params, const void* args) const;
    bool operator==(const EventHandler& other) const;

private:
    using MethodBytes = std::array<std::byte, sizeof(void (Object::*)())>;

    EventHandler() = default;

    template <class TArgs, class TCallable, class... TOwner>
    static void Invoke(TCallable& callable, const CoreParams& params, const void* args, TOwner*... owner) {
        if constexpr (std::is_invocable_v<TCallable&, TOwner*...>) std::invoke(callable, owner...);
        else if constexpr (std::is_invocable_v<TCallable&, TOwner*..., const CoreParams&>)
            std::invoke(callable, owner..., params);
        else if constexpr (std::is_invocable_v<TCallable&, TOwner*..., const TArgs&>)
            std::invoke(callable, owner..., *static_cast<const TArgs*>(Require(args)));
        else {
            static_assert(std::is_invocable_v<TCallable&, TOwner*..., const CoreParams&, const TArgs&>,
                          "The handler's parameters do not fit the arguments of this category");
            std::invoke(callable, owner..., params, *static_cast<const TArgs*>(Require(args)));
        }
    }

    static const void* Require(const void* args);

    void (*_invoke)(const EventHandler&, const CoreParams&, const void*) = nullptr;
    Weak<Object> _owner;
    void* _target = nullptr;
    MethodBytes _method{};
    std::shared_ptr<void> _function;
};

} // namespace Saltwake::BL
