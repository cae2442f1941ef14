#pragma once

#include "Model/BLFrameworkV3/Core/Ring.h"
#include "Model/BLFrameworkV3/Library.h"

namespace Saltwake::BL {

/// Lets a context find every Link, whatever its type. Main thread only.
class LinkBase : private RingNode {
public:
    /// Empties every link whose target's Lifetime is among `lifetimes`.
    static void CutAllInto(std::vector<const void*> lifetimes);

protected:
    LinkBase();
    LinkBase(const LinkBase&) : LinkBase() {}
    LinkBase& operator=(const LinkBase&) { return *this; }
    ~LinkBase() = default;

private:
    virtual const void* TargetLifetime() const = 0;
    virtual void Cut() = 0;
};

/// A Ref from one model to another that it does not own, such as from an effect to the character that caused
/// it. Such references must outlast their target's `Destroy`, and they form cycles; a Link is emptied when
/// its target's context is torn down, so the cycles need no further care.
template <class T>
class Link final : public Ref<T>, private LinkBase {
public:
    using Ref<T>::Ref;
    Link() = default;
    Link(const Ref<T>& target) : Ref<T>(target) {}

private:
    const void* TargetLifetime() const override { return Weak<T>(*this).Identity(); }
    void Cut() override { Ref<T>::operator=(nullptr); }
};

} // namespace Saltwake::BL

template <class T>
struct std::hash<Saltwake::BL::Link<T>> : std::hash<Saltwake::Ref<T>> {};
