#pragma once

#include "Engine/Scene/Fields.h"
#include "Runtime/FSM.Runtime/Fsm.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// What "go!list" holds.
using FsmSceneObjectList = Box<std::vector<Weak<SceneObject>>>;

/// Puts values from the template into the machine of the FsmComponent on its object.
class FsmBindingComponent : public Component {
public:
    virtual void Bind(Fsm& fsm) const = 0;
};

template <class T>
struct FsmKeyValuePair {
    std::string Key;
    T Value{};

    void Describe(Fields& fields) {
        fields.Required("key", Key);
        fields.Required("value", Value);
    }
};

/// Binds its list as "<prefix>list" and each pair as "<prefix><key>". All but a scene object goes in a Box.
template <class T>
class FsmBindingBase : public FsmBindingComponent {
public:
    void Bind(Fsm& fsm) const final {
        fsm.BindObject(_prefix + "list", New<Box<std::vector<T>>>(_list));
        for (const auto& [key, value] : _keyValues) {
            if constexpr (std::same_as<T, Weak<SceneObject>>) fsm.BindObject(_prefix + key, value);
            else fsm.BindObject(_prefix + key, New<Box<T>>(value));
        }
    }

    /// The named values, in their order.
    const std::vector<FsmKeyValuePair<T>>& KeyValues() const { return _keyValues; }

    void Describe(Fields& fields) final {
        fields.Optional("keyValues", _keyValues);
        fields.Optional("list", _list);
    }

protected:
    explicit FsmBindingBase(std::string prefix) : _prefix(std::move(prefix)) {}

private:
    std::string _prefix;
    std::vector<FsmKeyValuePair<T>> _keyValues;
    std::vector<T> _list;
};

struct FsmSceneObjectBinding final : FsmBindingBase<Weak<SceneObject>> {
    FsmSceneObjectBinding() : FsmBindingBase("go!") {}
};

struct FsmIntBinding final : FsmBindingBase<int> {
    FsmIntBinding() : FsmBindingBase("i!") {}
};

struct FsmStringsBinding final : FsmBindingBase<std::string> {
    FsmStringsBinding() : FsmBindingBase("s!") {}
};

} // namespace Saltwake::Game
