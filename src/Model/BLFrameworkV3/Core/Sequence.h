#pragma once

#include "Model/BLFrameworkV3/Library.h"

#include <functional>
#include <iterator>
#include <vector>

namespace Saltwake::BL {

/// The untyped workings of a Sequence.
struct SequenceSource {
    size_t Count = 0;
    std::function<Object&(size_t index)> At;
    /// Optional; runs after every step and throws when the walk cannot go on.
    std::function<void()> CheckStep = nullptr;
};

/// Models or descriptions that are built only as a walk reaches them: `for (Hero& hero : sequence)`.
template <class T>
class Sequence {
public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const SequenceSource& source) : _source(&source) {}

        T& operator*() const { return CastTo<T>(_source->At(_index)); }
        bool operator==(std::default_sentinel_t) const { return _index == _source->Count; }
        void operator++(int) { ++*this; }

        Iterator& operator++() {
            if (_source->CheckStep) _source->CheckStep();
            ++_index;
            return *this;
        }

    private:
        const SequenceSource* _source = nullptr;
        size_t _index = 0;
    };

    explicit Sequence(SequenceSource source) : _source(std::move(source)) {}

    Iterator begin() const { return Iterator(_source); }
    std::default_sentinel_t end() const { return {}; }
    int Count() const { return static_cast<int>(_source.Count); }

    /// Builds every element. Walk this copy where the walk changes the collection.
    std::vector<Ref<T>> ToVector() const {
        std::vector<Ref<T>> elements;
        for (T& element : *this) elements.emplace_back(&element);
        return elements;
    }

private:
    SequenceSource _source;
};

} // namespace Saltwake::BL
