#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

namespace Saltwake::BL {

/// The categories objects of the kinds within one collection: one of each class, made on first request, so
/// that those who raise and those who listen meet on the same categories.
class CategoryVariants {
public:
    template <class T>
    T& Get() {
        return *static_cast<T*>(Get(typeid(T), [] { return std::shared_ptr<void>(new T()); }));
    }

private:
    struct Variant {
        const std::type_info* Type;
        std::shared_ptr<void> Categories;
    };

    void* Get(const std::type_info& type, std::shared_ptr<void> (*make)());

    std::vector<Variant> _categories;
};

} // namespace Saltwake::BL
