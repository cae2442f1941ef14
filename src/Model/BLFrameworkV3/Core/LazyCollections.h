#pragma once

#include "Model/BLFrameworkV3/Core/DescriptionBase.h"

#include <map>
#include <utility>

namespace Saltwake::BL {

/// Descriptions inside another description's node, each built and initialised when it is first read. A member
/// of that description; a default-constructed one is empty.
template <class TKey, class TValue>
class LazyCollectionBase {
public:
    using Factory = Ref<TValue> (*)(const RawNode& node, IContext& context);

    LazyCollectionBase() = default;
    LazyCollectionBase(const RawNode& node, IContext& context, Factory factory = &Construct)
        : _node(node), _context(&context), _factory(factory) {}

    const RawNode& GetNode() const { return _node; }
    IContext& GetContext() const { return *_context; }
    int Count() const { return _node.NodesCount(); }

    TValue& operator[](const TKey& key) const { return Get(key); }

    TValue& Get(const TKey& key) const {
        if (const auto found = _items.find(key); found != _items.end()) return *found->second;
        const Ref<TValue> item = _factory ? _factory(_node.GetNode(key), *_context) : nullptr;
        TValue& built = *item;
        // Stored first, so that an `Initialize` that reads this collection finds itself.
        _items.emplace(key, item);
        built.Initialize();
        return built;
    }

    /// Yields (index, element) of an array; (key, element) of a dictionary, in key order.
    class Iterator {
    public:
        Iterator(const LazyCollectionBase& collection, int position)
            : _collection(&collection), _position(position) {}

        std::pair<TKey, TValue&> operator*() const {
            const TKey key = _collection->KeyAt(_position);
            return {key, _collection->Get(key)};
        }

        void operator++() { ++_position; }
        bool operator==(const Iterator&) const = default;

    private:
        const LazyCollectionBase* _collection;
        int _position;
    };

    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, Count()}; }

private:
    static Ref<TValue> Construct(const RawNode& node, IContext& context) {
        return New<TValue>(node, context);
    }

    TKey KeyAt(int position) const {
        if constexpr (std::is_same_v<TKey, int>) return position;
        else return _node.GetSortedKeys()[static_cast<size_t>(position)];
    }

    RawNode _node;
    IContext* _context = nullptr;
    Factory _factory = nullptr;
    mutable std::map<TKey, Ref<TValue>> _items;
};

/// Over a JSON array. An index out of range throws.
template <class T>
using LazyArray = LazyCollectionBase<int, T>;
/// Over a JSON object. A missing key gives an element that reads all its defaults.
template <class T>
using LazyDictionary = LazyCollectionBase<std::string, T>;

} // namespace Saltwake::BL
