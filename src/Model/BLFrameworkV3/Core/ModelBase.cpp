/*
 * Implements the model tree: keyed children, a parent link, events and destruction. A parent
 * subscribes to the Destroyed signal of each child it adds, and so a destroyed child removes
 * itself from its parent's map. Events travel the other way, along the path from the raiser up to
 * the top. The event object and the child map appear on demand, so code here must expect either to
 * be null.
 */
#include "Model/BLFrameworkV3/Core/ModelBase.h"

#include "Base/Strings.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"

#include <algorithm>
#include <utility>

namespace Saltwake::BL {

struct ModelBase::Children {
    OrderedMap<std::string, Ref<IModel>> ByKey;
    /// Emptied by every change and filled again on demand.
    std::vector<Ref<IModel>> Sorted;
};

ModelBase::ModelBase(std::string key, const RawNode& initNode, IContext& context)
    : RingNode(&context._models), _key(std::move(key)), _initNode(initNode), _context(context) {}

ModelBase::~ModelBase() = default;

void ModelBase::Initialize() {
    // The flag is set before the call, so a nested Initialize returns at once; it also stays set
    // if OnInitialize throws.
    if (!std::exchange(_isInitialized, true)) OnInitialize();
}

void ModelBase::Destroy() {
    ClearEvent();
    _parent = nullptr;
    if (_children) {
        // Walks a returned copy of the list, because each destroyed child calls back into
        // OnChildDestroyed and changes the map.
        for (const Ref<IModel>& child : GetSortedChildren()) child->Destroy();
    }
    // Taken first, so that a subscriber who destroys this model again is not called again.
    Signal<IModel&> subscribers = std::exchange(Destroyed, {});
    subscribers(*this);
    // Drops handlers that were added while the subscribers ran.
    Destroyed.Clear();
}

void ModelBase::TearDown() {
    ClearEvent();
    Destroyed.Clear();
    _parent = nullptr;
    _children.reset();
}

std::vector<Ref<IModel>> ModelBase::GetModelPath(bool checkAvailable) {
    constexpr size_t UsualDepth = 4;
    std::vector<Ref<IModel>> models;
    models.reserve(UsualDepth);
    for (IModel* model = this; model; model = model->GetParent()) {
        // One unavailable ancestor is enough to throw, so Raise fails before any handler has run.
        if (checkAvailable && !model->CheckAvailable()) throw Error("Check available failed");
        models.emplace_back(model);
    }
    return models;
}

std::string ModelBase::GetPath(bool onlyEven) {
    std::vector<Ref<IModel>> models = GetModelPath(false);
    // The list starts with this model, so the erased element is the deepest: a, b, c has three
    // models and gives "a.b".
    if (onlyEven && models.size() % 2 != 0) models.erase(models.begin());
    ModelPath path;
    path.Set(std::move(models), true);
    return path.ToString();
}

ModelBase::Children& ModelBase::GetChildren() const {
    if (!_children) _children = std::make_unique<Children>();
    return *_children;
}

int ModelBase::ChildCount() const {
    return _children ? static_cast<int>(_children->ByKey.size()) : 0;
}

IModel* ModelBase::FindCreated(std::string_view key) const {
    const Ref<IModel>* child = GetChildren().ByKey.Find(key);
    return child ? child->Get() : nullptr;
}

IModel& ModelBase::GetChild(std::string_view key) {
    const Ref<IModel>* child = GetChildren().ByKey.Find(key);
    if (!child)
        throw KeyNotFoundError(fmt::format("The model \"{}\" has no child \"{}\"", GetPath(false), key));
    return **child;
}

void ModelBase::AddChild(const Ref<IModel>& child) {
    Children& children = GetChildren();
    // The key must be set by now and stay the same while the child is here, since OnChildDestroyed
    // looks it up by its current key.
    children.ByKey.Add(child->Key(), child);
    children.Sorted.clear();
    child->SetParent(this);
    child->Destroyed.Add(Signal<IModel&>::Handler::Weakly(this, &ModelBase::OnChildDestroyed));
}

void ModelBase::RemoveChild(std::string_view key) {
    if (!_children) return;
    IModel& child = GetChild(key);
    // The child is unlinked before its map entry goes, as that entry may hold the last reference
    // to it.
    child.SetParent(nullptr);
    child.Destroyed.Remove({this, &ModelBase::OnChildDestroyed});
    _children->ByKey.Remove(key);
    _children->Sorted.clear();
}

void ModelBase::OnChildDestroyed(IModel& child) {
    RemoveChild(child.Key());
}

std::vector<Ref<IModel>> ModelBase::GetSortedChildren() {
    std::vector<Ref<IModel>>& sorted = GetChildren().Sorted;
    // Empty means out of date or childless; in the second case the refill does nothing.
    if (sorted.empty()) {
        for (const auto& [key, child] : _children->ByKey) sorted.push_back(child);
        std::ranges::sort(sorted, [](const Ref<IModel>& left, const Ref<IModel>& right) {
            return Strings::KeyLess()(left->Key(), right->Key());
        });
    }
    return sorted;
}

Event& ModelBase::GetEvent() {
    if (!_event) _event = New<Event>(_context.GetContextSession());
    return *_event;
}

void ModelBase::ClearEvent() {
    if (_event) _event->Clear();
    _event = nullptr;
}

EventBinder ModelBase::Attach(const EventCategory& category, const EventHandler& handler) {
    return GetEvent().Attach(category, handler);
}

void ModelBase::Detach(const EventCategory& category, const EventHandler& handler) {
    // Does not create an event object just to find nothing in it.
    if (_event) _event->Detach(category, handler);
}

void ModelBase::Raise(const EventCategory& category, const void* args) {
    // The path holds references, so the raiser and its ancestors stay alive until the handlers
    // have finished.
    Event::Call(category, GetModelPath(true), args, _context);
}

} // namespace Saltwake::BL
