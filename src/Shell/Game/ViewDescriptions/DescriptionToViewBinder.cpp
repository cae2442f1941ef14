/*
 * Finds the view description that belongs to a model description. Get picks the binder of the
 * nearest bound class, and that binder looks up the entry at the description's path, runs the
 * factory on it and keeps the result. The choice of binder is remembered per class until the next
 * Bind or Unbind.
 */
#include "Shell/Game/ViewDescriptions/DescriptionToViewBinder.h"

#include "Base/Strings.h"
#include "Base/TypeName.h"
#include "Model/BLFrameworkV3/Core/Inheritance.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"

namespace Saltwake::Game {

class DescriptionToViewBinder::Binder {
public:
    Binder(RawNode repositories, const DescriptionType& type, ViewDescriptionFactory factory,
           std::string_view contextNamePrefix)
        : Type(type), _repositories(std::move(repositories)), _factory(std::move(factory)),
          _contextNamePrefix(contextNamePrefix) {}

    ViewDescription* Get(const std::string& path) {
        // Results are kept under the path without the prefix, so the factory runs once per path.
        if (const Ref<ViewDescription>* known = _descriptions.Find(path)) return *known;
        return _descriptions.Set(path, _factory(FindEntry(_contextNamePrefix + path)));
    }

    const DescriptionType Type;

private:
    RawNode FindEntry(const std::string& path) const {
        RawNode collection;
        RawNode entry = _repositories;
        // Each part names a collection and a key in it. After the loop `collection` is the one
        // holding `entry`, which the inheritance step needs.
        for (const auto& [collectionKey, key] : PathUtil::GetParts(path)) {
            collection = entry.GetNode(collectionKey);
            entry = collection.GetNode(key);
        }
        const std::optional<Json> merged = Inheritance::Resolve(entry, collection, path);
        return merged ? RawNode(*merged) : entry;
    }

    RawNode _repositories;
    ViewDescriptionFactory _factory;
    // Held as a string, so the view passed to Bind need not outlive the call.
    std::string _contextNamePrefix;
    OrderedMap<std::string, Ref<ViewDescription>> _descriptions;
};

DescriptionToViewBinder::DescriptionToViewBinder(RawNode repositories)
    : _repositories(std::move(repositories)) {}

// Defined here because destroying the unique_ptrs needs the complete Binder.
DescriptionToViewBinder::~DescriptionToViewBinder() = default;

void DescriptionToViewBinder::Bind(const DescriptionType& type, ViewDescriptionFactory factory,
                                   std::string_view contextNamePrefix) {
    if (_binders.Contains(type.Info()))
        throw ArgumentError(fmt::format("ViewBag: type {} is already bound", TypeName(type.Info())));
    _binders.Add(type.Info(),
                 std::make_unique<Binder>(_repositories, type, std::move(factory), contextNamePrefix));
    // The new class may be a nearer base than one already remembered.
    _nearestBinders.Clear();
}

void DescriptionToViewBinder::Unbind(const std::type_info& type) {
    _binders.Remove(type);
    // Remembered pointers to the removed binder would dangle.
    _nearestBinders.Clear();
}

ViewDescription* DescriptionToViewBinder::Get(const IDescription& description) {
    return BinderFor(description).Get(description.GetPath());
}

DescriptionToViewBinder::Binder& DescriptionToViewBinder::BinderFor(const IDescription& description) {
    if (Binder* known = _nearestBinders.GetOr(typeid(description))) return *known;

    Binder* nearest = nullptr;
    for (const auto& [type, binder] : _binders) {
        // A candidate replaces the current choice only if it derives from it, so with a base and
        // its subclass both bound, a subclass object gets the subclass's binder in either order.
        // Between unrelated classes the first met stays.
        if (binder->Type.Includes(description) && (!nearest || nearest->Type.IsBaseOf(binder->Type)))
            nearest = binder.get();
    }
    if (!nearest)
        throw KeyNotFoundError(fmt::format("ViewBag: type {} not found", TypeName(typeid(description))));
    return *_nearestBinders.Set(typeid(description), nearest);
}

} // namespace Saltwake::Game
