#pragma once

#include "Base/Signal.h"
#include "Model/BLFrameworkV3/Core/Event.h"
#include "Model/BLFrameworkV3/Core/Ring.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Saltwake::BL {

/// One piece of player state: a node in the tree under the context, with a key among its siblings, the saved
/// state that it was built from, children and events.
///
/// Its parent owns it. `Destroy` takes it out of the tree; whoever still holds it can go on reading it.
class ModelBase : public Object, private RingNode {
public:
    ModelBase(std::string key, const RawNode& initNode, IContext& context);
    ~ModelBase() override;

    /// Fired once, at the end of `Destroy`.
    Signal<IModel&> Destroyed;

    const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }
    const RawNode& InitNode() const { return _initNode; }
    IContext& GetContext() const { return _context; }

    /// Runs `OnInitialize` unless that has been done, or is being done.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }

    /// An unavailable model is passed over by path selectors, and no event can be raised on or below it.
    virtual bool CheckAvailable() { return true; }
    /// The state to save; null when there is none.
    virtual Json Serialize() { return {}; }
    /// Drops the subscriptions, destroys the children in key order and leaves the parent. Safe to repeat.
    virtual void Destroy();

    /// Null for a child of the context, and for a model outside the tree.
    IModel* GetParent() const { return _parent.Get(); }
    void SetParent(IModel* parent) { _parent = parent; }
    /// This model, then its ancestors.
    std::vector<Ref<IModel>> GetModelPath(bool checkAvailable);
    /// The dotted keys from the top. With `onlyEven`, a model at an odd depth gives the path of its holder.
    std::string GetPath(bool onlyEven);

    int ChildCount() const;
    bool IsCreated(std::string_view key) const { return FindCreated(key) != nullptr; }
    virtual IModel& GetChild(std::string_view key);
    virtual void AddChild(const Ref<IModel>& child);
    /// Takes the child out of the tree without destroying it.
    virtual void RemoveChild(std::string_view key);
    /// The children built so far, in key order.
    std::vector<Ref<IModel>> GetSortedChildren();

    /// Subscribes to a category as raised by this model or any below it; see EventHandler for the signatures.
    /// `owner` is `this`, or another pointer to an Object.
    template <class TCategory, class TOwner, class TMethod>
    EventBinder Attach(const TCategory& category, const TOwner& owner, TMethod method) {
        return Attach(category, EventHandler::ForMethod<typename TCategory::Args>(*owner, method));
    }
    /// A function can be detached only through its binder.
    template <class TCategory, class TFunction>
        requires(!std::is_same_v<TFunction, EventHandler>)
    EventBinder Attach(const TCategory& category, TFunction function) {
        return Attach(category, EventHandler::ForFunction<typename TCategory::Args>(std::move(function)));
    }
    EventBinder Attach(const EventCategory& category, const EventHandler& handler);

    template <class TCategory, class TOwner, class TMethod>
    void Detach(const TCategory& category, const TOwner& owner, TMethod method) {
        Detach(category, EventHandler::ForMethod<typename TCategory::Args>(*owner, method));
    }
    void Detach(const EventCategory& category, const EventHandler& handler);

    /// Raises an event on this model and its ancestors.
    void Call(const EventCategory& category) { Raise(category, nullptr); }
    template <class TArgs>
    void Call(const EventCategoryOf<TArgs>& category, const std::type_identity_t<TArgs>& args) {
        Raise(category, &args);
    }
    template <class TArgs>
    void Call(const EventCategoryOf<TArgs>& categoryThatNeedsArguments) = delete;

    Event& GetEvent();

protected:
    /// The place to build sub-models and to look other models up: by now this one is in the tree.
    virtual void OnInitialize() {}

    IModel* FindCreated(std::string_view key) const;

private:
    friend class ContextBase;
    friend class Event;
    struct Children;

    /// Made by the first look-up or addition. Until then `RemoveChild` has nothing to look in.
    Children& GetChildren() const;
    void Raise(const EventCategory& category, const void* args);
    void OnChildDestroyed(IModel& child);
    void ClearEvent();
    /// Lets go of everything without telling anybody.
    void TearDown();

    std::string _key;
    RawNode _initNode;
    IContext& _context;
    Weak<IModel> _parent;
    // Both are made on first use: most models are leaves that nobody listens to.
    Ref<Event> _event;
    mutable std::unique_ptr<Children> _children;
    bool _isInitialized = false;
};

} // namespace Saltwake::BL
