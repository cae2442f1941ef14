/*
 * Keeps data sources and single descriptions in one map of plain objects, which is why fetching an
 * entry casts it to the type asked for. A source can be added under its own key or, like a
 * description, under a given one.
 */
#include "Model/BLFrameworkV3/Core/DataSources.h"

#include "Model/BLFrameworkV3/Core/DataSourceBase.h"

namespace Saltwake::BL {

bool DataSources::IsCreated(std::string_view key) const {
    return _children.Contains(key);
}

Object& DataSources::GetEntry(std::string_view key) const {
    return *_children.At(key);
}

IDataSource& DataSources::GetChild(std::string_view key) const {
    // Suits only keys that hold a data source; a single description has to be fetched through the
    // template with its own type.
    return GetChild<IDataSource>(key);
}

void DataSources::AddChild(const Ref<IDataSource>& child) {
    AddChild(child->Key(), child);
}

void DataSources::AddChild(std::string_view key, const Ref<Object>& child) {
    _children.Add(key, child);
}

int DataSources::ChildCount() const {
    throw NotImplementedError("The data sources cannot be counted");
}

void DataSources::RemoveChild(std::string_view) {
    throw NotImplementedError("A data source cannot be removed");
}

} // namespace Saltwake::BL
