#pragma once

#include "Model/BLFrameworkV3/Core/CollectionBase.h"
#include "Model/BLFrameworkV3/Core/ReferentialModelBase.h"
#include "Model/BLFrameworkV3/Core/Sequence.h"

namespace Saltwake::BL {

/// The untyped workings of InstanceReferentialCollection.
class InstanceCollection : public ReferentialModel, public ICollection {
public:
    InstanceCollection(const RawNode& initNode, IDescription& description, IContext& context);

    bool HasKey(std::string_view id) const;
    /// The number of instances, built or not.
    int Count() const { return static_cast<int>(_keys.size()); }
    std::string IncrementAndGetLastCollectionId();

    /// Builds and initialises a saved instance on first access.
    IModel& GetChild(std::string_view id) override;
    void RemoveChild(std::string_view id) override;
    /// `{"c": {id: state}, "lid": last id}`; instances that were never reached are written as they were
    /// loaded.
    Json Serialize() override;

protected:
    void OnInitialize() override;

    IModel& AddInstance(const RawNode& modelNode);
    SequenceSource SortedModels();

private:
    virtual Ref<IModel> CreateModel(const RawNode& partialInitNode) = 0;
    IModel& Adopt(const Ref<IModel>& model, std::string id);

    int _lastId;
    RawNode _collectionNode;
    std::vector<std::string> _keys;
    bool _sorted = false;
    /// Counts additions and removals, so that a walk notices them.
    unsigned _revision = 0;
};

/// The numbered copies of one description. An id is a decimal number as text, and is never used twice.
template <class TModel, class TCategories, class TDescription>
class InstanceReferentialCollection
    : public ReferentialModelBase<TCategories, TDescription, InstanceCollection> {
public:
    using ReferentialModelBase<TCategories, TDescription, InstanceCollection>::ReferentialModelBase;

    using InstanceCollection::AddChild;
    /// Adds an instance under the next id and initialises it.
    TModel& AddChild(const RawNode& modelNode = RawNode::EmptyNode()) {
        return CastTo<TModel>(this->AddInstance(modelNode));
    }

    TModel& Item(std::string_view id) { return CastTo<TModel>(this->GetChild(id)); }
    TModel& operator[](std::string_view id) { return Item(id); }
    /// Every instance, in key order ("10" before "2"). The walk throws when one is added or removed
    /// meanwhile.
    Sequence<TModel> GetSortedCollection() { return Sequence<TModel>(this->SortedModels()); }
    Sequence<TModel> GetSortedCollectionGeneric() { return GetSortedCollection(); }

protected:
    virtual Ref<TModel> Factory(const RawNode& partialInitNode) = 0;

private:
    Ref<IModel> CreateModel(const RawNode& partialInitNode) final { return Factory(partialInitNode); }
};

/// An instance collection whose instances are all plain `TModel`s with the usual constructor.
template <class TModel, class TCategories, class TDescription>
class InstanceCollectionOf : public InstanceReferentialCollection<TModel, TCategories, TDescription> {
public:
    using InstanceReferentialCollection<TModel, TCategories, TDescription>::InstanceReferentialCollection;

protected:
    Ref<TModel> Factory(const RawNode& partialInitNode) override {
        return New<TModel>(partialInitNode, this->Categories(), this->Description(), this->GetContext());
    }
};

} // namespace Saltwake::BL
