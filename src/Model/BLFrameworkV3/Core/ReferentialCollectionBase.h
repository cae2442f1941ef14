#pragma once

#include "Model/BLFrameworkV3/Core/CollectionBase.h"
#include "Model/BLFrameworkV3/Core/DataSourceBase.h"
#include "Model/BLFrameworkV3/Core/ReferentialModelBase.h"

namespace Saltwake::BL {

/// The untyped workings of ReferentialCollectionBase.
class ReferentialCollection : public ReferentialModel, public ICollection {
public:
    /// Takes its key from `initNode`.
    ReferentialCollection(const RawNode& initNode, IContext& context, IDataSource& dataSource);

    IDataSource& GetDataSource() const { return _dataSource; }

    /// Builds and initialises the model on first access.
    IModel& GetChild(std::string_view key) override;
    Sequence<IModel> GetSortedCollection() { return Sequence<IModel>(SortedModels()); }

    /// Entries that were never reached are written as they were loaded. Saved members that are no entry of
    /// the game data are dropped: that is how retired content leaves a save.
    Json Serialize() override;

protected:
    SequenceSource SortedModels();

private:
    virtual Ref<IModel> CreateModel(const RawNode& modelInitNode, IDescription& description) = 0;
    void BuildModel(std::string_view key);

    IDataSource& _dataSource;
};

/// One model for each entry of a data source, built when it is first reached.
template <class TModel, class TCategories, class TDescription>
class ReferentialCollectionBase : public ReferentialCollection {
public:
    using CategoriesType = TCategories;

    ReferentialCollectionBase(const RawNode& initNode, TCategories& categories, IContext& context,
                              IDataSource& dataSource)
        : ReferentialCollection(initNode, context, dataSource), _categories(categories) {}

    TCategories& Categories() const { return _categories; }

    TModel& Item(std::string_view key) { return CastTo<TModel>(GetChild(key)); }
    TModel& operator[](std::string_view key) { return Item(key); }
    /// Every entry's model, in key order.
    Sequence<TModel> GetSortedCollection() { return Sequence<TModel>(SortedModels()); }
    Sequence<TModel> GetSortedCollectionGeneric() { return GetSortedCollection(); }

protected:
    virtual Ref<TModel> Factory(const RawNode& modelInitNode, TDescription& description) = 0;

private:
    Ref<IModel> CreateModel(const RawNode& modelInitNode, IDescription& description) final {
        return Factory(modelInitNode, CastTo<TDescription>(description));
    }

    TCategories& _categories;
};

/// A referential collection whose models are all plain `TModel`s with the usual constructor.
template <class TModel, class TCategories, class TDescription>
class ReferentialCollectionOf : public ReferentialCollectionBase<TModel, TCategories, TDescription> {
public:
    using ReferentialCollectionBase<TModel, TCategories, TDescription>::ReferentialCollectionBase;

protected:
    Ref<TModel> Factory(const RawNode& modelInitNode, TDescription& description) override {
        return New<TModel>(modelInitNode, this->Categories(), description, this->GetContext());
    }
};

} // namespace Saltwake::BL
