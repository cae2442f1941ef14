#pragma once

#include "Model/BLFrameworkV3/Core/ContextSession.h"
#include "Model/BLFrameworkV3/Core/DataSources.h"
#include "Model/BLFrameworkV3/Core/ModelBase.h"

namespace Saltwake::BL {

/// The top of one player's model tree, and the door to all that the tree needs: the game data, the clock and
/// the top-level models. A new one is made for every load of the player state. It owns the descriptions and
/// the categories, and so must outlive every use of its models.
class ContextBase : public Object {
public:
    ContextBase(const RawNode& initNode, const RawNode& repositories, const ContextSession& contextSession);
    ~ContextBase() override;

    /// The player document as it was loaded.
    const RawNode& InitNode() const { return _initNode; }
    /// The composed game data, one member per collection.
    const RawNode& Repositories() const { return _repositories; }
    ContextSession& GetContextSession() { return _contextSession; }
    DataSources& GetDataSources() { return _dataSources; }
    int64_t UtcNow() const { return _contextSession.UtcNow(); }

    /// A top-level model, initialised on first access.
    IModel& GetChild(std::string_view key);
    template <class T>
    T& GetChild(std::string_view key) {
        return CastTo<T>(GetChild(key));
    }
    bool IsCreated(std::string_view key) const;
    void AddChild(const Ref<IModel>& child);

    /// Not supported.
    [[noreturn]] int ChildCount() const;
    [[noreturn]] void RemoveChild(std::string_view key);

    /// The player document: the children in the order in which they were added.
    virtual Json Serialize();

    /// Takes the tree apart: every model, in the tree or not, loses its subscriptions, its parent and its
    /// children, and every Link to one is cut. No event is raised and no model's `Destroy` runs, because
    /// leaving the game must not change it. Freeing the context does the same.
    void Destroy();

    /// A categories object that lives as long as the context.
    template <class TCategories>
    TCategories& NewCategories() {
        auto* categories = new TCategories();
        _categories.push_back(std::shared_ptr<void>(categories));
        return *categories;
    }

    /// Registers a data source, or a single description, over the game data's member `key`.
    template <class TDataSource>
    TDataSource& AddDataSource(std::string_view key) {
        const auto dataSource = New<TDataSource>(_repositories.GetNode(key), *this);
        _dataSources.AddChild(key, dataSource);
        return *dataSource;
    }

    /// Adds a data source and, with categories of its own, the referential collection over it.
    template <class TCollection, class TDataSource>
    TCollection& AddCollection(std::string_view key) {
        TDataSource& dataSource = AddDataSource<TDataSource>(key);
        auto& categories = NewCategories<typename TCollection::CategoriesType>();
        const auto collection = New<TCollection>(_initNode.GetNode(key), categories, *this, dataSource);
        AddChild(collection);
        return *collection;
    }

protected:
    /// Appends the children to `document`; one that was never opened is written as it was loaded.
    Json SerializeChildren(Json document);

private:
    friend class ModelBase;

    RawNode _initNode;
    RawNode _repositories;
    ContextSession _contextSession;
    DataSources _dataSources;
    std::vector<std::shared_ptr<void>> _categories;
    OrderedMap<std::string, Ref<IModel>> _children;
    /// Every model of this context that is still in memory.
    RingNode _models;
};

} // namespace Saltwake::BL
