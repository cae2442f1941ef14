#pragma once

#include "Model/BLFrameworkV3/Library.h"

#include <string_view>

namespace Saltwake::BL {

/// The context's data sources by collection key; a few keys hold a single description instead. Filled once,
/// and never shrinks.
class DataSources {
public:
    bool IsCreated(std::string_view key) const;
    IDataSource& GetChild(std::string_view key) const;
    template <class T>
    T& GetChild(std::string_view key) const {
        return CastTo<T>(GetEntry(key));
    }

    void AddChild(const Ref<IDataSource>& child);
    void AddChild(std::string_view key, const Ref<Object>& child);

    /// Not supported.
    [[noreturn]] int ChildCount() const;
    [[noreturn]] void RemoveChild(std::string_view key);

private:
    Object& GetEntry(std::string_view key) const;

    OrderedMap<std::string, Ref<Object>> _children;
};

} // namespace Saltwake::BL
