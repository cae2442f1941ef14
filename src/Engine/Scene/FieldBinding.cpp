/*
 * Resolves a dotted path to an address inside a component, then reads and writes through that
 * address. Find lists the declared fields one level at a time, and Classify picks the form that
 * Number and SetNumbers switch on. Writes are bracketed by the component's field hooks, except for
 * the enabled flag, which goes through SetEnabled. The stored addresses are raw, so they are used
 * only while the weak pointer to the component still tests true.
 */
#include "Engine/Scene/FieldBinding.h"

#include "Base/Numbers.h"
#include "Base/Strings.h"
#include "Base/TypeName.h"
#include "Engine/Scene/Fields.h"

#include <algorithm>

namespace Saltwake::Engine {

FieldBinding FieldBinding::Find(Component& component, std::string_view path) {
    FieldBinding binding;
    binding._component = &component;
    if (path == "enabled") {
        binding._form = Form::Enabled;
        binding._count = 1;
        return binding;
    }
    std::vector<Field> fields = ListFields([&](Fields& declared) { component.Describe(declared); });
    for (const std::string& name : Strings::Split(path, '.')) {
        const auto found = std::ranges::find(fields, name, &Field::Name);
        if (found == fields.end()) {
            // A name that is no field may still pick a channel of the value reached so far. If it
            // does not, a fresh binding is returned, without the component set above, so it tests
            // as empty.
            if (!binding.PickChannel(name)) return {};
            continue;
        }
        const Field field = *found;
        // Stays at the outermost field: for "Shape.Radius" the hooks get the address of Shape,
        // while _value moves on to Radius.
        if (!binding._field) binding._field = field.Value;
        binding._value = field.Value;
        binding._class = &field.Type.Class;
        binding.Classify();
        fields = ListFields([&](Fields& declared) { field.Type.Describe(field.Value, declared); });
    }
    return binding;
}

void FieldBinding::Classify() {
    const auto take = [this](bool matches, Form form, int count) {
        if (matches) std::tie(_form, _count) = std::pair(form, count);
    };
    // Starts from no numbers, since this runs again at each field along the path and must clear
    // the form of the one before.
    take(true, Form::Other, 0);
    take(Holds<bool>(), Form::Bool, 1);
    take(Holds<int>(), Form::Int, 1);
    take(Holds<float>(), Form::Floats, 1);
    take(Holds<Vector2>(), Form::Floats, 2);
    take(Holds<Vector3>(), Form::Floats, 3);
    take(Holds<Vector4>() || Holds<Color>(), Form::Floats, 4);
}

bool FieldBinding::PickChannel(std::string_view name) {
    const size_t index = std::string_view(Holds<Color>() ? "rgba" : "xyzw").find(name);
    // For a Vector3 the count is 3, so "z" at index 2 passes and "w" at 3 fails. The length test
    // stops "xy", which the search would place at 0.
    if (name.size() != 1 || _count < 2 || index >= static_cast<size_t>(_count)) return false;
    _value = static_cast<float*>(_value) + index;
    _class = &typeid(float);
    _count = 1;
    return true;
}

float FieldBinding::Number(int index) const {
    if (!_component || index < 0 || index >= _count) return 0;
    switch (_form) {
    case Form::Floats: return static_cast<const float*>(_value)[index];
    case Form::Int: return static_cast<float>(*static_cast<const int*>(_value));
    case Form::Bool: return *static_cast<const bool*>(_value) ? 1 : 0;
    default: return _component->IsEnabled() ? 1 : 0;
    }
}

void FieldBinding::SetNumbers(std::span<const float> numbers) const {
    if (!_component || numbers.empty() || _form == Form::Other) return;
    if (_form == Form::Enabled) return _component->SetEnabled(numbers[0] >= 0.5f);
    _component->OnFieldWriting(_field);
    switch (_form) {
    case Form::Bool: *static_cast<bool*>(_value) = numbers[0] >= 0.5f; break;
    case Form::Int: *static_cast<int*>(_value) = Numbers::RoundAwayFromZero(numbers[0]); break;
    case Form::Floats:
        std::copy_n(numbers.begin(), std::min<size_t>(numbers.size(), _count), static_cast<float*>(_value));
        break;
    default: break;
    }
    _component->OnFieldChanged(_field);
}

void* FieldBinding::ValueOf(const std::type_info& wanted) const {
    if (!_class || *_class != wanted) throw InvalidCastError("The field is no " + FullTypeName(wanted));
    return _value;
}

} // namespace Saltwake::Engine
