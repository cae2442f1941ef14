#pragma once

#include "Model/BLFrameworkV3/Core/LazyCollections.h"
#include "Model/BLFrameworkV3/Essentials/Kind.h"

#include <typeinfo>

namespace Saltwake::BL {

/// A view of whatever record the caller of a check supplies, valid for that call.
class RequirementArgs {
public:
    template <class T>
    RequirementArgs(const T& args) : _args(&args), _type(typeid(T)) {}

    /// Throws unless the record is exactly a `T`.
    template <class T>
    const T& As() const {
        return *static_cast<const T*>(Get(typeid(T)));
    }

private:
    const void* Get(const std::type_info& type) const;

    const void* _args;
    const std::type_info& _type;
};

/// A condition on the player state, read anew by every check. The base kind is always met.
class Requirement : public Kind {
public:
    using Kind::Kind;

    virtual bool Check() { return true; }
    bool Check(const RequirementArgs& args) { return CheckWith(args); }

protected:
    /// What `Check(args)` does. It has a name of its own so that a kind can override one check alone.
    virtual bool CheckWith(const RequirementArgs&) { return Check(); }
};

/// Joins its "requirements". Members after the deciding one are neither asked nor built.
class CompositeRequirement : public Requirement {
public:
    CompositeRequirement(const RawNode& node, IContext& context);

    const LazyArray<Requirement>& Requirements() const { return _requirements; }

    void AppendLeaves(std::vector<Object*>& leaves) override;

protected:
    /// Whether some member gives `answer`, asked with `args` when there are any.
    bool AnyAnswers(bool answer, const RequirementArgs* args) const;

private:
    LazyArray<Requirement> _requirements;
};

class AndRequirement final : public CompositeRequirement {
public:
    static constexpr std::string_view StaticType = "and";
    using CompositeRequirement::CompositeRequirement;

    bool Check() override { return !AnyAnswers(false, nullptr); }

private:
    bool CheckWith(const RequirementArgs& args) override { return !AnyAnswers(false, &args); }
};

class OrRequirement final : public CompositeRequirement {
public:
    static constexpr std::string_view StaticType = "or";
    using CompositeRequirement::CompositeRequirement;

    bool Check() override { return AnyAnswers(true, nullptr); }

private:
    bool CheckWith(const RequirementArgs& args) override { return AnyAnswers(true, &args); }
};

class FalseRequirement final : public Requirement {
public:
    static constexpr std::string_view StaticType = "false";
    using Requirement::Requirement;

    bool Check() override { return false; }
};

/// Holds one "requirement".
class WrappedRequirement : public Requirement {
public:
    WrappedRequirement(const RawNode& node, IContext& context);

    IRequirement& InnerRequirement() const { return *_innerRequirement; }

    void AppendLeaves(std::vector<Object*>& leaves) override { _innerRequirement->AppendLeaves(leaves); }

private:
    Ref<IRequirement> _innerRequirement;
};

/// Always asks its inner requirement without arguments, so it must not stand over a kind that needs them.
class NotRequirement final : public WrappedRequirement {
public:
    static constexpr std::string_view StaticType = "not";
    using WrappedRequirement::WrappedRequirement;

    bool Check() override { return !InnerRequirement().Check(); }
};

namespace RequirementUtil {

/// The single conditions within, appended to the given list. A negation does not show in it.
std::vector<Ref<IRequirement>> Decompose(IRequirement& requirement,
                                         std::vector<Ref<IRequirement>> requirements = {});

/// Those of them that are a `T`.
template <class T>
std::vector<Ref<T>> Filter(IRequirement& requirement) {
    return LeavesOf<T>(requirement);
}

} // namespace RequirementUtil

} // namespace Saltwake::BL
