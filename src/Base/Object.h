#pragma once

#include "Base/Errors.h"
#include "Base/Lifetime.h"

#include <atomic>
#include <concepts>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <utility>

namespace Saltwake {

template <class T>
class Ref;
template <class T>
class Weak;

template <class T, class... Args>
Ref<T> New(Args&&... args);

/// The root of everything that has an identity. Made with New, held by Ref and Weak.
///
/// An object whose last Ref is gone is freed by the next Collect, at the end of the frame. So
/// `this` and any `T&` or `T*` parameter stay valid for a whole call, whatever the call lets go of.
/// Destructors therefore run late, and hold no game logic.
///
/// Interfaces are plain abstract classes with a virtual destructor; they do not derive from Object.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Frees every object that nothing references. Main thread only, and never inside a callback.
    static void Collect();

    /// How many objects are alive, by class name. Classes without any are left out.
    static std::map<std::string, int> LiveInstances();

    Lifetime& GetLifetime() const { return *_lifetime; }

protected:
    /// Makes every Weak to this object test as empty from now on, while Refs can still read it.
    void ExpireWeakHandles() { _lifetime->_isExpired = true; }

private:
    template <class T, class... Args>
    friend Ref<T> New(Args&&... args);

    using InstanceCount = std::atomic<int>;
    static InstanceCount& InstanceCountOf(const std::type_info& type);
    void Adopt(InstanceCount& count);

    Lifetime* _lifetime;
    InstanceCount* _instanceCount = nullptr;
};

namespace Detail {

[[noreturn]] void ThrowInvalidCast(const std::type_info& from, const std::type_info& to);

template <class T>
Lifetime* LifetimeOf(T* target) {
    if (!target) return nullptr;
    if constexpr (std::derived_from<T, Object>) return &target->Object::GetLifetime();
    else return &dynamic_cast<const Object&>(*target).GetLifetime();
}

template <class From, class To>
concept PointsTo = std::is_convertible_v<From*, To*>;

} // namespace Detail

/// Shares the ownership of an Object, or of an interface that an Object implements.
///
/// Made from a pointer (`this` included, also in a constructor) and converts back to one. Going
/// through an empty Ref throws. T may be incomplete wherever the Ref is only held, copied or read.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <Detail::PointsTo<T> U>
    Ref(U* target) : Ref(target, Detail::LifetimeOf(target)) {}
    template <Detail::PointsTo<T> U>
    Ref(const Ref<U>& other) : Ref(other._target, other._lifetime) {}
    template <Detail::PointsTo<T> U>
    Ref(const Weak<U>& other) : Ref(other.Get(), other ? other._lifetime : nullptr) {}

    Ref(const Ref& other) : Ref(other._target, other._lifetime) {}
    Ref(Ref&& other) noexcept : _target(other._target), _lifetime(other._lifetime) {
        other._target = nullptr;
        other._lifetime = nullptr;
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(_target, other._target);
        std::swap(_lifetime, other._lifetime);
        return *this;
    }
    ~Ref() {
        if (_lifetime) _lifetime->Release();
    }

    T* Get() const { return _lifetime && _lifetime->Exists() ? _target : nullptr; }
    /// The target without asking its lifetime, which is another load: for a holder whose targets were all
    /// fully made before it took them, since only a target whose constructor threw can be gone while a Ref
    /// to it is held.
    T* Held() const { return _target; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_lifetime || !_lifetime->Exists()) ThrowNullReference();
        return _target;
    }

    /// Tells targets apart even after they are gone: it is never reused while this handle exists.
    const void* Identity() const { return _lifetime; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    Ref(T* target, Lifetime* lifetime) : _target(target), _lifetime(lifetime) {
        if (_lifetime) _lifetime->Retain();
    }

    T* _target = nullptr;
    Lifetime* _lifetime = nullptr;
};

/// Points at an Object without owning it. Tests as empty once the object is freed or, for scene
/// objects and components, destroyed. Going through an empty Weak throws. Main thread only.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <Detail::PointsTo<T> U>
    Weak(U* target) : Weak(target, Detail::LifetimeOf(target)) {}
    template <Detail::PointsTo<T> U>
    Weak(const Ref<U>& other) : Weak(other.Get(), other._lifetime) {}
    template <Detail::PointsTo<T> U>
    Weak(const Weak<U>& other) : Weak(other.Get(), other._lifetime) {}

    Weak(const Weak& other) : Weak(other._target, other._lifetime) {}
    Weak(Weak&& other) noexcept : _target(other._target), _lifetime(other._lifetime) {
        other._target = nullptr;
        other._lifetime = nullptr;
    }
    Weak& operator=(Weak other) noexcept {
        std::swap(_target, other._target);
        std::swap(_lifetime, other._lifetime);
        return *this;
    }
    ~Weak() {
        if (_lifetime) _lifetime->ReleaseWeak();
    }

    T* Get() const { return _lifetime && !_lifetime->IsExpired() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_lifetime || _lifetime->IsExpired()) ThrowNullReference();
        return _target;
    }

    /// Tells targets apart even after they are gone: it is never reused while this handle exists.
    const void* Identity() const { return _lifetime; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    Weak(T* target, Lifetime* lifetime) : _target(target), _lifetime(lifetime) {
        if (_lifetime) _lifetime->RetainWeak();
    }

    T* _target = nullptr;
    Lifetime* _lifetime = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Weak(T*) -> Weak<T>;

template <class T, class... Args>
Ref<T> New(Args&&... args) {
    static Object::InstanceCount& count = Object::InstanceCountOf(typeid(T));
    T* object = new T(std::forward<Args>(args)...);
    Ref<T> reference(object);
    static_cast<Object*>(object)->Adopt(count);
    return reference;
}

/// The target as a T, or null when it is none or no T. Takes a pointer, a Ref or a Weak, and also
/// goes sideways between interfaces.
template <class T, class Handle>
auto* As(const Handle& handle) {
    using Source = std::remove_reference_t<decltype(*handle)>;
    using Target = std::conditional_t<std::is_const_v<Source>, const T, T>;
    return dynamic_cast<Target*>(static_cast<Source*>(handle));
}

template <class T, class Handle>
bool Is(const Handle& handle) {
    return As<T>(handle) != nullptr;
}

/// Like As, but a target of another class is an InvalidCastError. None stays none.
template <class T, class Handle>
auto* Cast(const Handle& handle) {
    auto* target = As<T>(handle);
    if (handle && !target) {
        const auto& source = *handle;
        Detail::ThrowInvalidCast(typeid(source), typeid(T));
    }
    return target;
}

/// Lets a plain value travel where an Object is expected, as in the argument of a global event.
template <class T>
struct Box final : Object {
    explicit Box(T initial) : value(std::move(initial)) {}
    T value;
};

template <class T>
const T& Unbox(const Object* object) {
    return Deref(Cast<Box<T>>(object)).value;
}

} // namespace Saltwake

template <class T>
struct std::hash<Saltwake::Ref<T>> {
    size_t operator()(const T* target) const { return std::hash<const T*>{}(target); }
};
