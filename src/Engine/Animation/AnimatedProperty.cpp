/*
 * Resolves a track to two closures that read and write its numbers on a live scene object. Find
 * follows the track's path to the object, splits the property text at its first dot, and tries the
 * head as a property of the object itself before it takes it for a component type. What does not
 * fit throws here, while binding, so playing a track needs no further lookup by name.
 */
#include "Engine/Animation/AnimatedProperty.h"

#include "Base/Strings.h"
#include "Engine/Animation/Track.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldBinding.h"
#include "Engine/Scene/SceneObject.h"

namespace Saltwake::Engine {
namespace {

/// What a track can change on an object itself, rather than on one of its components.
struct ObjectProperty {
    std::string_view Name;
    int Width;
    Vector3 (*Get)(const SceneObject&);
    void (*Set)(SceneObject&, Vector3);
};

constexpr ObjectProperty ObjectProperties[] = {
    {"position", 3, [](const SceneObject& object) { return object.LocalPosition(); },
     [](SceneObject& object, Vector3 value) { object.SetLocalPosition(value); }},
    {"scale", 3, [](const SceneObject& object) { return object.LocalScale(); },
     [](SceneObject& object, Vector3 value) { object.SetLocalScale(value); }},
    {"rotation", 1, [](const SceneObject& object) { return Vector3(object.LocalRotation()); },
     [](SceneObject& object, Vector3 value) { object.SetLocalRotation(value.x); }},
    {"active", 1, [](const SceneObject& object) { return Vector3(object.IsActive() ? 1.0f : 0.0f); },
     [](SceneObject& object, Vector3 value) { object.SetActive(value.x >= 0.5f); }},
};

AnimatedProperty OfObject(Weak<SceneObject> object, const ObjectProperty& property, std::string_view axis,
                          int width) {
    constexpr std::string_view Axes = "xyz";
    // An unknown axis gives npos, which the cast turns into -1 for the check below. "position.y"
    // with width 1 starts at 1 and fits; "position.z" with width 2 would need four places and
    // throws.
    const int first = axis.empty() ? 0 : static_cast<int>(Axes.find(axis));
    if (first < 0 || first + width > property.Width) throw ContentError("The values do not fit the property");
    // One number scales both ways.
    const bool isUniform = property.Name == "scale" && axis.empty() && width == 1;

    // Captured by value, table entry included, so the closures can outlive this call. The weak
    // reference lets them notice that the object is gone.
    const auto read = [=] {
        Vector4 numbers;
        for (int i = 0; object && i < width; ++i) numbers[i] = property.Get(*object)[first + i];
        return numbers;
    };
    const auto write = [=](Vector4 numbers) {
        if (!object) return;
        // Starts from the present value, so that a track of "position.y" leaves x and z as they
        // are.
        Vector3 value = property.Get(*object);
        for (int i = 0; i < width; ++i) value[first + i] = numbers[i];
        if (isUniform) value.y = value.x;
        property.Set(*object, value);
    };
    return {read, write};
}

AnimatedProperty OfComponent(const SceneObject& object, std::string_view type, std::string_view field,
                             int width) {
    const ComponentType* registered = FindComponentType(type);
    // A type that is not registered and an object without that component end in the same error.
    Component* component = registered ? object.GetComponent(*registered) : nullptr;
    if (!component) throw ContentError(fmt::format("There is no component \"{}\"", type));
    const FieldBinding binding = FieldBinding::Find(*component, field);
    if (!binding) throw ContentError(fmt::format("{} declares no field \"{}\"", type, field));
    // A narrower track is accepted, and drives the first numbers of the field.
    if (width > binding.NumberCount()) throw ContentError("The values do not fit the field");

    const auto read = [=] {
        Vector4 numbers;
        for (int i = 0; binding && i < width; ++i) numbers[i] = binding.Number(i);
        return numbers;
    };
    const auto write = [=](Vector4 value) {
        const float numbers[] = {value.x, value.y, value.z, value.w};
        binding.SetNumbers({numbers, static_cast<size_t>(width)});
    };
    return {read, write};
}

} // namespace

AnimatedProperty AnimatedProperty::Find(SceneObject& root, const Track& track) {
    SceneObject* object = track.ObjectPath().empty() ? &root : root.Find(track.ObjectPath());
    if (!object) throw ContentError("There is no such object");

    const std::string_view text = track.Property();
    // Without a dot, the head is the whole text and one past its size would lie beyond the end,
    // where substr throws; hence the min below. "scale.x" gives "scale" and "x", "scale" gives
    // "scale" and an empty rest.
    const std::string_view head = text.substr(0, text.find('.'));
    const std::string_view rest = text.substr(std::min(head.size() + 1, text.size()));
    for (const ObjectProperty& property : ObjectProperties) {
        if (property.Name == head) return OfObject(object, property, rest, track.Width());
    }
    return OfComponent(*object, head, rest, track.Width());
}

} // namespace Saltwake::Engine
