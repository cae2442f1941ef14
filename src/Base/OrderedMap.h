#pragma once

#include "Base/Errors.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Saltwake {

namespace Detail {
[[noreturn]] void ThrowKeyNotFound(std::string_view key);
[[noreturn]] void ThrowDuplicateKey(std::string_view key);
} // namespace Detail

/// A hash map that is walked in insertion order. Setting a key again keeps its place.
///
/// Entries lie in one vector: look-ups take constant time, removal is linear, and adding or
/// removing invalidates iterators and references. Walk a copy where the walk may change the map.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;
    /// Text keys are looked up without building a string.
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) Set(entry.first, entry.second);
    }

    const Value* Find(const KeyView& key) const {
        const size_t position = PositionOf(key);
        return position == Absent ? nullptr : &_entries[position].second;
    }
    Value* Find(const KeyView& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const KeyView& key) const { return PositionOf(key) != Absent; }

    /// Throws KeyNotFoundError for a missing key.
    const Value& At(const KeyView& key) const {
        const Value* value = Find(key);
        if (!value) Detail::ThrowKeyNotFound(Printable(key));
        return *value;
    }
    Value& At(const KeyView& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    Value GetOr(const KeyView& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    /// The value of the key, which is added with a default value when missing.
    Value& operator[](const KeyView& key) {
        Value* value = Find(key);
        return value ? *value : Append(key, Value{});
    }

    Value& Set(const KeyView& key, Value value) {
        Value* held = Find(key);
        return held ? *held = std::move(value) : Append(key, std::move(value));
    }

    /// Throws ArgumentError for a key that is already there.
    Value& Add(const KeyView& key, Value value) {
        if (Contains(key)) Detail::ThrowDuplicateKey(Printable(key));
        return Append(key, std::move(value));
    }

    bool Remove(const KeyView& key) {
        const size_t position = PositionOf(key);
        if (position == Absent) return false;
        _entries.erase(_entries.begin() + static_cast<ptrdiff_t>(position));
        Reindex();
        return true;
    }

    void Clear() {
        _entries.clear();
        _slots.clear();
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const Entry& entry : _entries) keys.push_back(entry.first);
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const Entry& entry : _entries) values.push_back(entry.second);
        return values;
    }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }

private:
    static constexpr size_t Absent = SIZE_MAX;
    static constexpr size_t LargestUnindexed = 8;

    static std::string_view Printable(const KeyView& key) {
        if constexpr (std::is_same_v<KeyView, std::string_view>) return key;
        else return {};
    }

    size_t FirstSlot(const KeyView& key) const {
        // Multiplied, because the standard hashes of pointers and integers are the values themselves.
        return (std::hash<KeyView>{}(key) * 0x9E3779B97F4A7C15ull >> 32) & (_slots.size() - 1);
    }
    size_t NextSlot(size_t slot) const { return (slot + 1) & (_slots.size() - 1); }

    size_t PositionOf(const KeyView& key) const {
        if (_slots.empty()) {
            for (size_t i = 0; i < _entries.size(); ++i) {
                if (_entries[i].first == key) return i;
            }
            return Absent;
        }
        for (size_t slot = FirstSlot(key); _slots[slot] != 0; slot = NextSlot(slot)) {
            if (_entries[_slots[slot] - 1].first == key) return _slots[slot] - 1;
        }
        return Absent;
    }

    Value& Append(const KeyView& key, Value value) {
        _entries.emplace_back(Key(key), std::move(value));
        if (_entries.size() * 2 > _slots.size()) Reindex();
        else Index(_entries.size() - 1);
        return _entries.back().second;
    }

    void Reindex() {
        _slots.clear();
        if (_entries.size() <= LargestUnindexed) return;
        _slots.resize(std::bit_ceil(_entries.size() * 3));
        for (size_t i = 0; i < _entries.size(); ++i) Index(i);
    }

    void Index(size_t position) {
        size_t slot = FirstSlot(_entries[position].first);
        while (_slots[slot] != 0) slot = NextSlot(slot);
        _slots[slot] = static_cast<uint32_t>(position + 1);
    }

    std::vector<Entry> _entries;
    std::vector<uint32_t> _slots; // Open addressing: an entry's position plus one, or 0 when free.
};

} // namespace Saltwake
