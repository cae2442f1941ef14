#pragma once

#include "Model/BLFrameworkV3/Core/ModelBase.h"

namespace Saltwake::BL {

/// Marks a model whose children are its members, as opposed to its parts.
class ICollection {
public:
    virtual ~ICollection() = default;

    virtual IModel& GetChild(std::string_view key) = 0;
    IModel& Item(std::string_view key) { return GetChild(key); }
};

/// The untyped workings of CollectionBase.
class PlainCollection : public ModelBase, public ICollection {
public:
    using ModelBase::ModelBase;

    IModel& GetChild(std::string_view key) override { return ModelBase::GetChild(key); }
    /// The members' states by key, in key order, without those that save nothing.
    Json Serialize() override;
};

/// A collection that fills itself with `AddChild`.
template <class TModel>
class CollectionBase : public PlainCollection {
public:
    using PlainCollection::PlainCollection;

    TModel& Item(std::string_view key) { return CastTo<TModel>(GetChild(key)); }
    TModel& operator[](std::string_view key) { return Item(key); }
};

} // namespace Saltwake::BL
