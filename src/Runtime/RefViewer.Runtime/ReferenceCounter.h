#pragma once

#include <typeindex>
#include <utility>
#include <vector>

namespace Saltwake::RefViewer {

/// Counts the live objects of a class together with those of its descendants, for a viewer that looks for
/// leaks by family. Objects may be made and destroyed on any thread. A class joins through Counted:
///
///     class Ship : public Counted<Ship> {};
///     class Sloop : public Counted<Sloop, Ship> {};
class ReferenceCounter {
public:
    virtual ~ReferenceCounter() = default;

    /// 0 for a class that was never counted.
    static int GetCount(std::type_index type);

    /// The ancestors of a counted class, from its direct base up to ReferenceCounter.
    static std::vector<std::type_index> GetBaseTypes(std::type_index type);

protected:
    ReferenceCounter() = default;

    static void Add(std::type_index type, int change);
    static bool Declare(std::type_index type, std::type_index base);

    /// Counts one object under T for as long as it is a member of it. Each class of a family has one.
    template <class T>
    struct Tally {
        Tally() { Add(typeid(T), 1); }
        Tally(const Tally&) : Tally() {}
        Tally& operator=(const Tally&) = default;
        ~Tally() { Add(typeid(T), -1); }
    };

private:
    [[no_unique_address]] Tally<ReferenceCounter> _tally;
};

/// Stands between a counted class and its base, since C++ cannot ask a class for its ancestors.
template <class Self, class Base = ReferenceCounter>
class Counted : public Base {
protected:
    template <class... Args>
    explicit Counted(Args&&... args) : Base(std::forward<Args>(args)...) {
        static_cast<void>(_declared);
    }

private:
    static inline const bool _declared = ReferenceCounter::Declare(typeid(Self), typeid(Base));
    [[no_unique_address]] ReferenceCounter::Tally<Self> _tally;
};

} // namespace Saltwake::RefViewer
