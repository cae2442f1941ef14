#pragma once

#include <optional>

namespace Saltwake::Engine {

/// What all ApplicationStatics share: a place in the list that the ending application walks.
class ApplicationStaticBase {
public:
    ApplicationStaticBase(const ApplicationStaticBase&) = delete;
    ApplicationStaticBase& operator=(const ApplicationStaticBase&) = delete;

protected:
    ApplicationStaticBase();
    ~ApplicationStaticBase() = default;

private:
    friend class Application;

    static void ResetAll();
    virtual void Reset() = 0;

    ApplicationStaticBase* _next;
};

/// A static variable that is made anew when the `Application` ends, after its scenes and before its
/// assets. Every mutable static above the engine is one, so that a process can run game after game.
///
///     ApplicationStatic<std::vector<Weak<Lamp>>> litLamps;
///     litLamps->push_back(this);
///
/// For static storage only. Starting values other than zero go into a struct's member initialisers.
template <class T>
class ApplicationStatic final : ApplicationStaticBase {
public:
    ApplicationStatic() { Reset(); }

    T& operator*() { return *_value; }
    T* operator->() { return &*_value; }

private:
    void Reset() override { _value.emplace(); }

    std::optional<T> _value;
};

} // namespace Saltwake::Engine
