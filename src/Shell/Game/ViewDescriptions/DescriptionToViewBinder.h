#pragma once

#include "Base/OrderedMap.h"
#include "Model/BLFrameworkV3/Core/DescriptionBase.h"
#include "Shell/Game/ViewDescriptions/ViewDescription.h"

#include <functional>
#include <memory>
#include <typeindex>

namespace Saltwake::Game {

using ViewDescriptionFactory = std::function<Ref<ViewDescription>(const RawNode&)>;

/// A class of model description, as a value that can be compared with objects and with other classes.
class DescriptionType {
public:
    template <class T>
    static DescriptionType Of() {
        DescriptionType type(typeid(T));
        type._includes = [](const IDescription& description) { return Is<T>(&description); };
        // A handler's match is the only test that C++ has for whether one class derives from another when
        // the two are never named in one place.
        type._throwPointer = [] { throw static_cast<T*>(nullptr); };
        type._catchesPointer = [](void (*throwPointer)()) {
            try {
                throwPointer();
            } catch (T*) {
                return true;
            } catch (void*) {
            }
            return false;
        };
        return type;
    }

    const std::type_info& Info() const { return *_info; }
    bool Includes(const IDescription& description) const { return _includes(description); }
    bool IsBaseOf(const DescriptionType& other) const { return _catchesPointer(other._throwPointer); }

private:
    explicit DescriptionType(const std::type_info& info) : _info(&info) {}

    const std::type_info* _info;
    bool (*_includes)(const IDescription&) = nullptr;
    void (*_throwPointer)() = nullptr;
    bool (*_catchesPointer)(void (*)()) = nullptr;
};

/// The workings of the ViewBag: for each bound class of description, a factory and what it has built.
class DescriptionToViewBinder {
public:
    explicit DescriptionToViewBinder(RawNode repositories);
    ~DescriptionToViewBinder();

    void Bind(const DescriptionType& type, ViewDescriptionFactory factory,
              std::string_view contextNamePrefix);
    void Unbind(const std::type_info& type);
    ViewDescription* Get(const IDescription& description);

private:
    class Binder;

    Binder& BinderFor(const IDescription& description);

    RawNode _repositories;
    OrderedMap<std::type_index, std::unique_ptr<Binder>> _binders;
    /// By the classes that have been asked for, so that the search for the nearest base is made once.
    OrderedMap<std::type_index, Binder*> _nearestBinders;
};

} // namespace Saltwake::Game
