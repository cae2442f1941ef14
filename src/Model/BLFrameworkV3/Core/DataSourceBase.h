#pragma once

#include "Model/BLFrameworkV3/Core/DescriptionBase.h"
#include "Model/BLFrameworkV3/Core/Sequence.h"

namespace Saltwake::BL {

/// The untyped workings of DataSourceBase.
class DataSource : public DescriptionBase {
public:
    using DescriptionBase::DescriptionBase;

    /// Whether the game data has the entry, built or not.
    bool HasKey(std::string_view key) const { return Node().HasKey(key); }

    /// The entry, built and initialised on first access.
    IDescription& GetChild(std::string_view key) override { return BuildWithInitialization(key); }
    /// Builds the entry on first access and initialises it then.
    IDescription& BuildWithInitialization(std::string_view key);
    /// Builds the entry on first access, and leaves `Initialize` to the caller.
    IDescription& Build(std::string_view key);
    Sequence<IDescription> GetSortedCollection() { return Sequence<IDescription>(SortedDescriptions()); }

protected:
    SequenceSource SortedDescriptions();

private:
    virtual Ref<IDescription> CreateDescription(const RawNode& partialNode) = 0;
    RawNode ResolveInheritance(const RawNode& entry) const;
};

/// One collection of the game data. It builds an entry's description when that is first asked for, merged
/// over the entry that its "::" names, and keeps it.
template <class TDescription>
class DataSourceBase : public DataSource {
public:
    using DataSource::DataSource;

    TDescription& Item(std::string_view key) { return CastTo<TDescription>(GetChild(key)); }
    TDescription& operator[](std::string_view key) { return Item(key); }
    /// Every entry, in key order.
    Sequence<TDescription> GetSortedCollection() { return Sequence<TDescription>(SortedDescriptions()); }
    Sequence<TDescription> GetSortedCollectionGeneric() { return GetSortedCollection(); }

protected:
    virtual Ref<TDescription> Factory(const RawNode& partialNode) = 0;

private:
    Ref<IDescription> CreateDescription(const RawNode& partialNode) final { return Factory(partialNode); }
};

/// A data source whose entries are all plain `TDescription`s with the usual constructor.
template <class TDescription>
class DataSourceOf : public DataSourceBase<TDescription> {
public:
    using DataSourceBase<TDescription>::DataSourceBase;

protected:
    Ref<TDescription> Factory(const RawNode& partialNode) override {
        return New<TDescription>(partialNode, this->GetContext());
    }
};

} // namespace Saltwake::BL
