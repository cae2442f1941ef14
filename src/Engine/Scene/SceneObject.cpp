#include "Engine/Scene/SceneObject.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Scheduler.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <deque>
#include <numbers>
#include <utility>

namespace Saltwake::Engine {
namespace {

float DivideOrKeep(float value, float divisor) {
    return divisor == 0 ? value : value / divisor;
}

/// Compares the handles alone, so that the walk reads the list and none of the siblings. It looks from
/// both ends at once, four handles at a time: a scene's roots keep the level's objects at the front, and
/// what comes and goes (shots, hits, sparks) joins at the back and leaves from anywhere among those that
/// came with it.
auto PlaceAmong(std::vector<Ref<SceneObject>>& siblings, const SceneObject* object) {
    constexpr std::ptrdiff_t Run = 4;
    auto front = siblings.begin();
    auto back = siblings.end();
    while (back - front >= 2 * Run) {
        for (std::ptrdiff_t step = 0; step < Run; ++step)
            if (front[step].Held() == object) return front + step;
        for (std::ptrdiff_t step = 1; step <= Run; ++step)
            if (back[-step].Held() == object) return back - step;
        front += Run;
        back -= Run;
    }
    for (; front != back; ++front)
        if (front->Held() == object) return front;
    return siblings.end();
}

} // namespace

Ref<SceneObject> SceneObject::Create(std::string name, SceneObject* parent) {
    auto object = New<SceneObject>(std::move(name));
    object->MoveUnder(parent ? *parent : Scenes::Active().RootHolder(), false);
    return object;
}

std::vector<SceneObject*> SceneObject::_staleDrawn;

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() {
    for (const auto& child : _children) {
        child->_parent = nullptr;
        child->_listed = false;
        child->ForgetScales();
    }
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + '/' + _name : _name;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount)
        throw OutOfRangeError("A layer is a number from 0 to 31, not " + std::to_string(layer));
    if (std::exchange(_layer, static_cast<std::uint8_t>(layer)) == layer) return;
    // Colliders are filed by layer, and file themselves again whenever their placement goes stale; one
    // that is stale already hears of the new layer all the same, as it is filed by it.
    if (!_stale) return MarkStale();
    TellWatchers();
}

void SceneObject::SetActive(bool active) {
    if (_active == active) return;
    _active = active;
    RefreshActivity();
    if (_parent) _parent->NotifyChildrenChanged();
}

void SceneObject::RefreshActivity() {
    // A list for each refresh that a hook starts within another, kept from one to the next.
    static std::deque<std::vector<Component*>> lists;
    static std::size_t depth = 0;
    if (lists.size() <= depth) lists.emplace_back();
    std::vector<Component*>& affected = lists[depth];
    affected.clear();
    // Every flag is settled before any hook runs, since hooks look at the tree and change it.
    SpreadActivity(affected);
    ++depth;
    const struct Leave {
        ~Leave() { --depth; }
    } leave;
    for (Component* component : affected) component->Reconcile();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool supported = _parent ? _parent->_activeInHierarchy : _sceneOfRoots != nullptr;
    const bool active = _active && !_doomed && supported;
    if (_activeInHierarchy == active) return;
    _activeInHierarchy = active;
    for (const auto& component : _components) affected.push_back(component.Get());
    for (const auto& child : _children) child->SpreadActivity(affected);
}

void SceneObject::Destroy() {
    if (_doomed) return;
    Scheduler::DestroyAtFrameEnd(*this);
    Doom();
    RefreshActivity();
    // The link upwards stays for the rest of the frame, so that the world placement holds.
    LeaveParent();
}

void SceneObject::Doom() {
    _doomed = true;
    for (const auto& child : _children) child->Doom();
}

void SceneObject::DestroyNow() {
    if (_finished) return;
    Doom();
    RefreshActivity();
    LeaveParent();

    // All hooks run before anything is taken apart: they may still use their neighbours.
    std::vector<Ref<SceneObject>> objects;
    CollectSubtree(objects);
    for (const auto& object : objects) object->_finished = true;
    for (const auto& object : objects)
        for (const auto& component : std::vector(object->_components)) component->Finish();
    for (const auto& object : objects) object->WorldTransform();
    for (const auto& object : objects) {
        while (!object->_components.empty()) object->Forget(*object->_components.back());
        object->_children.clear();
        object->_freshChildren = 0;
        object->_parent = nullptr;
        object->_listed = false;
        object->_sceneOfRoots = nullptr;
        object->_holdsRoots = false;
        object->ExpireWeakHandles();
    }
}

void SceneObject::CollectSubtree(std::vector<Ref<SceneObject>>& objects) {
    objects.emplace_back(this);
    for (const auto& child : _children) child->CollectSubtree(objects);
}

void SceneObject::DestroyChildren() {
    for (const auto& child : std::vector(_children)) child->Destroy();
}

Scene* SceneObject::GetScene() const {
    return _parent ? _parent->GetScene() : _sceneOfRoots;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    if (!parent) parent = &(GetScene() ? *GetScene() : Scenes::Active()).RootHolder();
    MoveUnder(*parent, keepWorldPlacement);
}

void SceneObject::MoveToScene(Scene& scene) {
    MoveUnder(scene.RootHolder(), true);
}

void SceneObject::MoveUnder(SceneObject& parent, bool keepWorldPlacement) {
    if (&parent == _parent || _doomed) return;
    if (parent.IsWithin(*this))
        throw InvalidOperationError("\"" + Path() + "\" cannot become a child of itself");
    if (parent._finished) {
        Destroy();
        throw InvalidOperationError("The new parent of \"" + _name + "\" has been destroyed");
    }
    const Vector3 position = Position();
    const float rotation = Rotation();
    const Vector3 scale = Scale();

    parent._children.emplace_back(this);
    LeaveParent();
    ListUnder(parent);
    if (parent._doomed) Doom();
    MarkStale();
    NotifyParentChanged();
    if (keepWorldPlacement) {
        const Vector3 outer = parent.Scale();
        SetLocalScale(
            {DivideOrKeep(scale.x, outer.x), DivideOrKeep(scale.y, outer.y), DivideOrKeep(scale.z, outer.z)});
        SetRotation(rotation);
        SetPosition(position);
    }
    parent.NotifyChildrenChanged();
    RefreshActivity();
}

void SceneObject::ListUnder(SceneObject& parent) {
    _parent = &parent;
    _listed = true;
    if (!_stale) ++parent._freshChildren;
}

void SceneObject::Unlist() {
    if (!_listed) return;
    _listed = false;
    if (!_stale) --_parent->_freshChildren;
}

void SceneObject::LeaveParent() {
    if (!_parent || !_listed) return;
    Unlist();
    const auto place = PlaceAmong(_parent->_children, this);
    if (place == _parent->_children.end()) return;
    _parent->_children.erase(place);
    _parent->NotifyChildrenChanged();
}

void SceneObject::NotifyParentChanged() {
    for (std::size_t index = 0; index < _components.size(); ++index)
        _components[index]->Call(&Component::OnParentChanged);
    for (std::size_t index = 0; index < _children.size(); ++index) _children[index]->NotifyParentChanged();
}

void SceneObject::NotifyChildrenChanged() {
    for (std::size_t index = 0; index < _components.size(); ++index)
        _components[index]->Call(&Component::OnChildrenChanged);
}

int SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    return static_cast<int>(PlaceAmong(_parent->_children, this) - _parent->_children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent || _doomed) return;
    auto& siblings = _parent->_children;
    const auto from = PlaceAmong(siblings, this);
    const auto to = siblings.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    if (from == to) return;
    if (from < to) std::rotate(from, from + 1, to + 1);
    else std::rotate(to, from, from + 1);
    _parent->NotifyChildrenChanged();
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    for (const auto& child : _children) {
        if (child->_name != name) continue;
        if (slash == std::string_view::npos) return child.Get();
        if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void SceneObject::SetLocalRotation(float degrees) {
    if (std::exchange(_rotation, degrees) == degrees) return;
    const double radians = degrees * std::numbers::pi / 180;
    _direction = {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
    MarkStale();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (IsSame(scale, _scale)) return;
    _scale = scale;
    MarkStale();
}

void SceneObject::SetPosition(Vector3 position) {
    if (!Parent()) return SetLocalPosition(position);
    // The way back through the parent's inverse is not exact: an object put back where it stands would
    // move by a rounding, and mark everything below it stale.
    if (IsSame(Position(), position) && !_driven) return;
    SetLocalPosition(_parent->WorldTransform().Inverse().Apply(position));
}

float SceneObject::Rotation() const {
    if (!Parent()) return _rotation;
    return _parent->Rotation() + (_parent->WorldTransform().IsMirrored() ? -_rotation : _rotation);
}

void SceneObject::SetRotation(float degrees) {
    if (!Parent()) return SetLocalRotation(degrees);
    const float turn = degrees - _parent->Rotation();
    SetLocalRotation(_parent->WorldTransform().IsMirrored() ? -turn : turn);
}

Vector3 SceneObject::Scale() const {
    // Asked of the same objects many times a frame, below parents that mostly stay where they are.
    const bool keeps = !_stale && !_doomed;
    if (keeps && _scaleVersion == _transformVersion) return _worldScale;
    Vector3 scale = _scale;
    if (const SceneObject* parent = Parent()) {
        const Vector3 outer = parent->Scale();
        scale = {outer.x * _scale.x, outer.y * _scale.y, outer.z * _scale.z};
    }
    if (keeps) {
        _worldScale = scale;
        _scaleVersion = _transformVersion;
    }
    return scale;
}

void SceneObject::ForgetScales() {
    // One short of the placement's version never matches it.
    _scaleVersion = _transformVersion - 1;
    for (const auto& child : _children) child->ForgetScales();
}

void SceneObject::MarkStale() {
    if (_stale) return;
    if (_listed) --_parent->_freshChildren;
    MarkSubtreeStale();
}

void SceneObject::MarkSubtreeStale() {
    _stale = true;
    if (_drawn && !_told) {
        _told = true;
        _staleDrawn.push_back(this);
    }
    // A stale child has nothing fresh below it, so the walk ends with the last fresh child. The count is
    // read afresh, as a hook that a child's mark calls may work any of them out again. Children are held
    // whole, so their lifetimes need no look.
    for (std::size_t index = 0; _freshChildren != 0 && index < _children.size(); ++index) {
        SceneObject& child = *_children[index].Held();
        if (child._stale) continue;
        --_freshChildren;
        child.MarkSubtreeStale();
    }
    if (_transformWatchers != 0) TellWatchers();
}

namespace {

constexpr std::size_t WatcherPlaces = 64;

bool Watches(const Component& component) {
    return component.IsActiveAndEnabled() && component.GetType().Uses(Hook::TransformChanged);
}

} // namespace

void SceneObject::TellWatchers() {
    // Components are held whole, so their lifetimes need no look. Those that a call adds are not told of
    // this change, and the list is read by place, as a call may also destroy one.
    const std::size_t count = _components.size();
    const auto tell = [&](std::size_t place) {
        Component& component = *_components[place].Held();
        if (Watches(component)) component.Call(&Component::OnTransformChanged);
    };
    if (count > WatcherPlaces) {
        for (std::size_t place = 0; place < std::min(count, _components.size()); ++place) tell(place);
        return;
    }
    // The places are read afresh after each call, which may switch a later component on or off.
    for (std::size_t place = 0; place < count; ++place) {
        const std::uint64_t ahead = _watcherPlaces >> place;
        if (ahead == 0) return;
        place += static_cast<std::size_t>(std::countr_zero(ahead));
        if (place >= count) return;
        tell(place);
    }
}

void SceneObject::SetWatching(bool watching) {
    _transformWatchers = static_cast<std::int16_t>(_transformWatchers + (watching ? 1 : -1));
    FindWatcherPlaces();
}

void SceneObject::FindWatcherPlaces() {
    _watcherPlaces = 0;
    for (std::size_t place = 0; place < std::min(_components.size(), WatcherPlaces); ++place)
        if (Watches(*_components[place].Held())) _watcherPlaces |= std::uint64_t{1} << place;
}

void SceneObject::RefreshTransform() const {
    const Transform local{{_direction.x * _scale.x, _direction.y * _scale.x},
                          {-_direction.y * _scale.y, _direction.x * _scale.y},
                          _position};
    _world = _parent ? _parent->WorldTransform() * local : local;
    _stale = false;
    // The parent's first line has just been read.
    if (_listed) ++_parent->_freshChildren;
    ++_transformVersion;
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    if (_finished)
        throw InvalidOperationError("\"" + _name + "\" has been destroyed and takes no components");
    Component& component = Hold(type);
    component.OnAttach();
    component.Reconcile();
    return component;
}

Component& SceneObject::Hold(const ComponentType& type) {
    Component& component = *_components.emplace_back(type.Create());
    component._type = &type;
    component._sceneObject = Ref<SceneObject>(this);
    return component;
}

void SceneObject::Forget(Component& component) {
    if (_positionDriver && _positionDriver == dynamic_cast<PositionDriver*>(&component))
        SetPositionDriver(nullptr);
    component._doomed = true;
    component.ExpireWeakHandles();
    std::erase_if(_components, [&](const auto& held) { return held.Get() == &component; });
    // Those after it have moved up a place.
    if (_transformWatchers != 0) FindWatcherPlaces();
}

Component* SceneObject::GetComponent(const ComponentType& type) const {
    for (const auto& component : _components)
        if (component->_type == &type && !component->_doomed) return component.Get();
    return nullptr;
}

void* SceneObject::Search(Reach reach, Caster cast, std::vector<void*>* all) const {
    for (const auto& component : _components) {
        void* match = component->_doomed ? nullptr : cast(component.Get());
        if (match && !all) return match;
        if (match) all->push_back(match);
    }
    if (reach == Reach::Self) return nullptr;
    if (reach == Reach::Ancestors) return _parent ? _parent->Search(reach, cast, all) : nullptr;
    for (const auto& child : _children)
        if (child->_active || reach == Reach::Descendants)
            if (void* match = child->Search(reach, cast, all)) return match;
    return nullptr;
}

} // namespace Saltwake::Engine
