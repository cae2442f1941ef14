#pragma once

#include "Engine/Scene/Component.h"

#include <span>
#include <string_view>

namespace Saltwake::Engine {

/// One declared field of one component, looked up by name once and then written cheaply, as clips
/// do every frame. Each write begins with the component's `OnFieldWriting` and ends with its
/// `OnFieldChanged`. It tests as empty when there is no such field or the component has been
/// destroyed, and then ignores writes.
class FieldBinding {
public:
    /// `path` is a field's name, which may go on into a record ("Shape.Radius") and may end in one
    /// of x, y, z, w or r, g, b, a. "enabled" is the component's own flag.
    static FieldBinding Find(Component& component, std::string_view path);

    explicit operator bool() const { return _component; }

    /// From 1 for a bool, an int or a float to 4 for a colour; 0 when it is not made of numbers.
    int NumberCount() const { return _count; }
    float Number(int index) const;
    /// Given fewer numbers than it has, it keeps the rest. A bool is true from 0.5 up.
    void SetNumbers(std::span<const float> numbers) const;

    template <class T>
    bool Holds() const {
        return _class && *_class == typeid(T);
    }

    /// Throws unless the field is exactly a `T`.
    template <class T>
    void Set(const T& value) const {
        if (!_component) return;
        T* const target = static_cast<T*>(ValueOf(typeid(T)));
        _component->OnFieldWriting(_field);
        *target = value;
        _component->OnFieldChanged(_field);
    }

private:
    enum class Form { Other, Floats, Int, Bool, Enabled };

    void Classify();
    bool PickChannel(std::string_view name);
    void* ValueOf(const std::type_info& wanted) const;

    Weak<Component> _component;
    /// The component's own member, which `_value` is or lies in.
    const void* _field = nullptr;
    void* _value = nullptr;
    const std::type_info* _class = nullptr;
    Form _form = Form::Other;
    int _count = 0;
};

} // namespace Saltwake::Engine
