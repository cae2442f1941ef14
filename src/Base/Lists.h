#pragma once

#include <algorithm>
#include <vector>

namespace Saltwake {

/// The position of the first equal element, or -1.
template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
    int index = 0;
    for (const auto& element : list) {
        if (element == value) return index;
        ++index;
    }
    return -1;
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return IndexOf(list, value) >= 0;
}

/// Removes the first equal element and tells whether there was one.
template <class T, class Value>
bool RemoveFirst(std::vector<T>& list, const Value& value) {
    const int index = IndexOf(list, value);
    if (index >= 0) list.erase(list.begin() + index);
    return index >= 0;
}

/// A copy to walk while the handlers that the walk calls may change the original.
template <class List>
List Snapshot(const List& list) {
    return list;
}

/// The size as the signed number that game rules count in.
template <class List>
int CountOf(const List& list) {
    return static_cast<int>(list.size());
}

/// Every sort in the game is stable, so that ties never depend on the standard library.
template <class T, class Less>
void StableSort(std::vector<T>& list, Less less) {
    std::stable_sort(list.begin(), list.end(), less);
}

template <class T, class KeyOf>
void StableSortBy(std::vector<T>& list, KeyOf keyOf) {
    StableSort(list, [&](const T& a, const T& b) { return keyOf(a) < keyOf(b); });
}

} // namespace Saltwake
