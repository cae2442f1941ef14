#pragma once

#include "Base/Numbers.h"
#include "Model/BLFrameworkV3/Essentials/Random.h"

#include <vector>

namespace Saltwake::BL {

/// Values with whole-number weights, of which one draw picks one.
template <class T>
class WeightedSet {
public:
    struct Entry {
        T Value;
        int Weight;
    };

    /// Passes over a value whose weight is 0 or less.
    void Add(T value, int weight) {
        if (weight <= 0) return;
        _entries.push_back({std::move(value), weight});
        _totalWeight = Numbers::WrappingAdd(_totalWeight, weight);
    }

    const std::vector<Entry>& Entries() const { return _entries; }
    int TotalWeight() const { return _totalWeight; }

    /// Null when the set is empty; the stream advances all the same.
    const T* Pick(IRandom& random) const {
        int rest = random.Range(0, _totalWeight);
        for (const Entry& entry : _entries) {
            if (rest < entry.Weight) return &entry.Value;
            rest -= entry.Weight;
        }
        return nullptr;
    }

private:
    std::vector<Entry> _entries;
    int _totalWeight = 0;
};

} // namespace Saltwake::BL
