#include "Engine/Scene/TreeAssembly.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Time.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace Saltwake::Engine {

/// The copies of one node of a template that were put back, as the children of an object that
/// belongs to no scene, so that they are inactive and out of every walk.
struct TreeAssembly::Pool {
    static constexpr std::size_t Most = 256;

    Ref<SceneObject> Spares;
    /// Every component below the node is of a reusable class.
    bool Reusable = false;
    /// Those put back in this frame are last, and wait for the next: whoever ended them may still
    /// read them, as it may read what it destroys.
    std::int64_t RecentFrame = -1;
    std::size_t Recent = 0;
    /// What each copy of the node leads its references by, kept from one copy to the next.
    Twins Copies;
    /// Whether a copy of the node is being made, so that one taken from its hooks lists its own.
    bool Copying = false;

    void NoteRecent() {
        const std::int64_t frame = Time::FrameCount();
        if (std::exchange(RecentFrame, frame) != frame) Recent = 0;
        ++Recent;
    }

    /// The one put back the longest ago, out of the pool; null if none waits from an earlier frame.
    Ref<SceneObject> TakeSpare() {
        auto& spares = Spares->_children;
        const std::size_t waiting = RecentFrame == Time::FrameCount() ? Recent : 0;
        if (spares.size() <= waiting) return nullptr;
        Ref<SceneObject> spare = spares.front();
        spares.erase(spares.begin());
        spare->Unlist();
        spare->_parent = nullptr;
        return spare;
    }
};

namespace {

std::unordered_map<const SceneObject*, TreeAssembly::Pool*>& Pools() {
    // Never destroyed: templates that outlive the program's statics still forget theirs.
    static auto* pools = new std::unordered_map<const SceneObject*, TreeAssembly::Pool*>();
    return *pools;
}

bool IsReusable(const SceneObject& original) {
    return std::ranges::all_of(original.Components(),
                               [](const auto& component) { return component->GetType().Reusable; }) &&
           std::ranges::all_of(original.Children(), [](const auto& child) { return IsReusable(*child); });
}

} // namespace

/// Copies the shape of a tree first, so that every reference has a twin to be led to.
struct TreeAssembly::Cloning {
    struct Pair {
        const Component* Original;
        Component* Twin;
        /// Taken again rather than made.
        bool Reused;
    };

    explicit Cloning(Twins& copies) : Copies(copies) { Copies.Clear(); }

    Twins& Copies;
    std::vector<Pair> Components;
    /// The copies remember their nodes, so that they can be put back.
    bool Pooled = false;

    void CopyShape(const SceneObject& original, SceneObject& copy) {
        Copies.Add(&original, &copy);
        CopyPlacement(original, copy);
        if (Pooled) copy._original = const_cast<SceneObject*>(&original);
        for (const auto& component : original._components) {
            if (component->IsDoomed()) continue;
            Component& twin = copy.Hold(component->GetType());
            twin.SetEnabled(component->IsEnabled());
            Copies.Add(component.Get(), &twin);
            Components.push_back({component.Get(), &twin, false});
        }
        copy._children.reserve(original._children.size());
        for (const auto& child : original._children) CopyShape(*child, AddChild(copy, child->_name));
    }

    static void CopyPlacement(const SceneObject& original, SceneObject& copy) {
        copy._active = original._active;
        copy._layer = original._layer;
        copy._position = original._position;
        copy._rotation = original._rotation;
        copy._direction = original._direction;
        copy._scale = original._scale;
    }

    /// Brings a copy that was put back to the shape of its node, as `CopyShape` would have made
    /// it: its own components, in their order, and its node's children in theirs, those that were
    /// taken away from it taken or made anew. False if it has lost a component of its node.
    bool Reuse(const SceneObject& original, SceneObject& copy) {
        Copies.Add(&original, &copy);
        CopyPlacement(original, copy);
        // Its placement was worked out where it waited, with another parent or none.
        copy.MarkStale();
        std::size_t next = 0;
        const auto skipDoomed = [&] {
            while (next < copy._components.size() && copy._components[next]->IsDoomed()) ++next;
        };
        for (const auto& component : original._components) {
            if (component->IsDoomed()) continue;
            skipDoomed();
            if (next == copy._components.size() ||
                &copy._components[next]->GetType() != &component->GetType())
                return false;
            Component& twin = *copy._components[next++];
            // Where a copy would construct it, so that whatever counts the components made sees it.
            twin.OnReuse();
            twin.SetEnabled(component->IsEnabled());
            Copies.Add(component.Get(), &twin);
            Components.push_back({component.Get(), &twin, true});
        }
        for (; next < copy._components.size(); ++next) copy._components[next]->Destroy();

        for (std::size_t index = 0; index < original._children.size(); ++index) {
            const SceneObject& node = *original._children[index];
            auto& children = copy._children;
            const auto found =
                std::find_if(children.begin() + static_cast<std::ptrdiff_t>(index), children.end(),
                             [&](const auto& child) { return child->_original.Get() == &node; });
            if (found != children.end()) {
                std::rotate(children.begin() + static_cast<std::ptrdiff_t>(index), found, found + 1);
                if (!Reuse(node, *children[index])) return false;
                continue;
            }
            Pool* pool = PoolOf(node, false);
            Ref<SceneObject> part = pool ? pool->TakeSpare() : nullptr;
            if (part && !Reuse(node, *part)) {
                part->DestroyNow();
                part = nullptr;
            }
            if (!part) {
                part = New<SceneObject>(node._name);
                CopyShape(node, *part);
            }
            part->ListUnder(copy);
            children.insert(children.begin() + static_cast<std::ptrdiff_t>(index), part);
        }
        // What was put under it since goes, as it would with the copy.
        while (copy._children.size() > original._children.size()) {
            const Ref<SceneObject> extra = copy._children.back();
            if (extra->_doomed) {
                extra->Unlist();
                copy._children.pop_back();
            } else {
                extra->Destroy();
            }
        }
        return true;
    }

    void CopyValues() const {
        Copies.Seal();
        for (const Pair& pair : Components) {
            if (!pair.Reused) pair.Twin->OnAttach();
        }
        for (const Pair& pair : Components) {
            CopyFields([&](Fields& fields) { const_cast<Component*>(pair.Original)->Describe(fields); },
                       [&](Fields& fields) { pair.Twin->Describe(fields); }, Copies);
        }
        for (const Pair& pair : Components) pair.Twin->OnLoaded();
    }
};

Ref<SceneObject> TreeAssembly::Clone(const SceneObject& original) {
    Twins copies;
    return Assemble(original, copies, false);
}

Ref<SceneObject> TreeAssembly::Assemble(const SceneObject& original, Twins& copies, bool pooled) {
    Ref<SceneObject> root = New<SceneObject>(original._name);
    try {
        Cloning cloning(copies);
        cloning.Pooled = pooled;
        cloning.CopyShape(original, *root);
        cloning.CopyValues();
    } catch (...) {
        root->DestroyNow();
        throw;
    }
    return root;
}

TreeAssembly::Pool* TreeAssembly::PoolOf(const SceneObject& original, bool make) {
    auto& pools = Pools();
    if (const auto found = pools.find(&original); found != pools.end()) return found->second;
    if (!make) return nullptr;
    auto* pool = new Pool{New<SceneObject>("Spares of " + original._name), IsReusable(original)};
    pools.emplace(&original, pool);
    return pool;
}

Ref<SceneObject> TreeAssembly::Renew(const SceneObject& original, Pool& pool) {
    // A copy that the hooks of another one of the node take lists its own twins.
    Twins own;
    Twins& copies = pool.Copying ? own : pool.Copies;
    const bool outermost = !std::exchange(pool.Copying, true);
    const struct Done {
        Pool& pool;
        bool outermost;
        ~Done() {
            if (outermost) pool.Copying = false;
        }
    } done{pool, outermost};
    while (const Ref<SceneObject> spare = pool.TakeSpare()) {
        Cloning cloning(copies);
        cloning.Pooled = true;
        try {
            if (cloning.Reuse(original, *spare)) {
                cloning.CopyValues();
                return spare;
            }
        } catch (...) {
            spare->DestroyNow();
            throw;
        }
        spare->DestroyNow();
    }
    return Assemble(original, copies, true);
}

SceneObject& TreeAssembly::AddChild(SceneObject& parent, std::string name) {
    SceneObject& child = *parent._children.emplace_back(New<SceneObject>(std::move(name)));
    child.ListUnder(parent);
    return child;
}

Component& TreeAssembly::AddComponent(SceneObject& object, const ComponentType& type) {
    return object.Hold(type);
}

namespace {

Ref<SceneObject> CloneUnder(const SceneObject& original, SceneObject* parent,
                            FunctionRef<void(SceneObject&)> place) {
    Ref<SceneObject> copy = TreeAssembly::Clone(original);
    const bool active = copy->IsActive();
    copy->SetActive(false);
    copy->SetParent(parent, false);
    place(*copy);
    copy->SetActive(active);
    return copy;
}

} // namespace

Ref<SceneObject> Instantiate(const SceneObject& original, SceneObject* parent) {
    return CloneUnder(original, parent, [](SceneObject&) {});
}

Ref<SceneObject> Instantiate(const SceneObject& original, Vector3 position, float rotation,
                             SceneObject* parent) {
    return CloneUnder(original, parent, [&](SceneObject& copy) {
        copy.SetPosition(position);
        copy.SetRotation(rotation);
    });
}

Ref<SceneObject> TreeAssembly::Take(const SceneObject& original, Vector3 position, float rotation,
                                    SceneObject* parent) {
    Pool& pool = *PoolOf(original, true);
    if (!pool.Reusable) return Instantiate(original, position, rotation, parent);
    Ref<SceneObject> copy = Renew(original, pool);
    const bool active = copy->IsActive();
    copy->SetActive(false);
    copy->SetParent(parent, false);
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    copy->SetActive(active);
    return copy;
}

void TreeAssembly::PutBack(SceneObject& copy) {
    if (copy._doomed) return;
    const SceneObject* original = copy._original.Get();
    Pool* pool = original ? PoolOf(*original, true) : nullptr;
    if (!pool || !pool->Reusable || pool->Spares->_children.size() >= Pool::Most) return copy.Destroy();
    copy.MoveUnder(*pool->Spares, false);
    pool->NoteRecent();
    // What was added to it goes now, so that nothing that it holds outlives its use.
    const auto fromNode = [](const SceneObject& part) {
        std::size_t own = 0;
        for (const auto& component : part._components) {
            if (component->IsDoomed()) continue;
            if (++own > part._original->_components.size()) component->Destroy();
        }
        for (std::size_t index = part._children.size(); index-- > 0;) {
            SceneObject& child = *part._children[index];
            const SceneObject* node = child._original.Get();
            if (!node || node->_parent != part._original.Get()) child.Destroy();
        }
    };
    const auto strip = [&](const auto& self, SceneObject& part) -> void {
        fromNode(part);
        for (const auto& child : part._children) self(self, *child);
    };
    strip(strip, copy);
}

void TreeAssembly::EmptyPools() {
    auto& pools = Pools();
    // Destroying a copy can put others back, which the next turn takes.
    while (!pools.empty()) {
        const auto [node, pool] = *pools.begin();
        pools.erase(pools.begin());
        pool->Spares->DestroyNow();
        delete pool;
    }
}

void TreeAssembly::ForgetPools(const SceneObject& prototype) {
    if (const auto found = Pools().find(&prototype); found != Pools().end()) {
        Pool* pool = found->second;
        Pools().erase(found);
        pool->Spares->DestroyNow();
        delete pool;
    }
    for (const auto& child : prototype._children) ForgetPools(*child);
}

void PutBack(SceneObject& copy) {
    TreeAssembly::PutBack(copy);
}

void EmptyPools() {
    TreeAssembly::EmptyPools();
}

} // namespace Saltwake::Engine
