#pragma once

#include "Engine/Scene/FieldReader.h"
#include "Engine/Scene/SceneObject.h"

#include <unordered_map>

namespace Saltwake::Engine {

/// Binds the references of the components on one node of a template, while that is being built.
/// The rules are in docs/scenes.md.
class TreeScope final : public ReferenceScope {
public:
    /// `Blueprint::LevelsBelowUse` of every node.
    using LevelsBelowUse = std::unordered_map<const SceneObject*, int>;

    TreeScope(SceneObject& owner, const LevelsBelowUse& levels) : _owner(owner), _levels(levels) {}

    Object& Follow(std::string_view path, const ReferenceKind& kind) override;
    std::vector<Object*> FollowAll(std::string_view pattern, const ReferenceKind& kind) override;
    Object* Guess(std::string_view field, bool required, const ReferenceKind& kind) override;
    std::vector<Object*> GuessAll(std::string_view field, bool required, const ReferenceKind& kind) override;

private:
    using Test = FunctionRef<bool(SceneObject&)>;

    /// The node at the path, preferring one that is `suitable`.
    SceneObject& NodeAt(std::string_view path, Test suitable) const;
    /// The nearest descendant that passes the test. The insides of templates used further down
    /// come last, if at all; two equally near are an error.
    SceneObject* Nearest(SceneObject& start, bool enterUsed, Test test) const;

    SceneObject& _owner;
    const LevelsBelowUse& _levels;
};

} // namespace Saltwake::Engine
