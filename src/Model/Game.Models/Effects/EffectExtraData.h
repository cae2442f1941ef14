#pragma once

#include "Base/OrderedMap.h"
#include "Base/Strings.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

/// What the world knows about one hit, for the effects that the hit applies. It is never saved.
///
/// Each class of hit data is an Object with a key of its own:
/// `static constexpr int Hash = Strings::StableHash("ItsClassName");`.
class EffectExtraData final : public Object {
public:
    void SetExtraValue(int hash, Ref<Object> data) { _values.Set(hash, std::move(data)); }
    bool HasValue(int hash) const { return _values.Contains(hash); }

    /// Null when there is none; a value of another class is an InvalidCastError.
    template <class T>
    T* GetExtraValue(int hash = T::Hash) const {
        const Ref<Object>* value = _values.Find(hash);
        return value ? Cast<T>(*value) : nullptr;
    }

private:
    OrderedMap<int, Ref<Object>> _values;
};

/// The hit data of one melee swing.
struct TargetDamageEffectExtraData final : Object {
    static constexpr int Hash = Strings::StableHash("TargetDamageEffectExtraData");

    explicit TargetDamageEffectExtraData(float mod = 0, int mult = 0) : Mod(mod), Mult(mult) {}

    /// The fraction by which this swing is stronger than a plain one.
    float Mod;
    /// How many characters it hit.
    int Mult;
};

} // namespace Saltwake::Models
