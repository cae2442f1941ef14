/*
 * Turns the paths, patterns and field names by which a component refers to others into objects of
 * the tree around its node. Follow and FollowAll take what was written and throw a ContentError
 * when nothing fits; Guess and GuessAll go by the field's name and return null or an empty list
 * instead. All four may end in Nearest, which ranks the descendants that pass a test and throws
 * when the best two are equally near. Nothing is stored between calls, and the tree is only read.
 */
#include "Engine/Scene/TreeScope.h"

#include "Base/Numbers.h"
#include "Base/Strings.h"
#include "Base/TypeName.h"

#include <climits>

namespace Saltwake::Engine {
namespace {

/// The node itself if that is what is wanted, or else its `ordinal`-th component of the kind.
Object* Pick(SceneObject& node, const ReferenceKind& kind, int ordinal = 1) {
    // An accepted node wins whatever the ordinal, which counts only accepted components, from 1.
    if (kind.Accepts(node)) return &node;
    for (const auto& component : node.Components()) {
        if (kind.Accepts(*component) && --ordinal == 0) return component;
    }
    return nullptr;
}

void CollectMatches(SceneObject& parent, std::string_view prefix, bool deep, const ReferenceKind& kind,
                    std::vector<Object*>& matches) {
    for (const auto& child : parent.Children()) {
        Object* match = child->Name().starts_with(prefix) ? Pick(*child, kind) : nullptr;
        // A match ends the search on its branch, so a match nested in another is not listed.
        if (match) matches.push_back(match);
        else if (deep) CollectMatches(*child, prefix, deep, kind, matches);
    }
}

void WalkDescendants(SceneObject& node, int depth, FunctionRef<void(SceneObject&, int)> visit) {
    for (const auto& child : node.Children()) {
        visit(*child, depth + 1);
        WalkDescendants(*child, depth + 1, visit);
    }
}

/// The field "icon", or "_icon", finds "Icon" as well as "_Icon".
bool BearsName(const SceneObject& node, std::string_view field) {
    const auto bare = [](std::string_view name) { return name.substr(name.starts_with('_') ? 1 : 0); };
    const std::string_view name = bare(node.Name());
    return name.size() == bare(field).size() && Strings::EqualsIgnoreCase(name, bare(field));
}

} // namespace

Object& TreeScope::Follow(std::string_view path, const ReferenceKind& kind) {
    // "Door#2" asks for the second fitting component on "Door"; without a '#', the substr up to
    // npos below keeps the whole path.
    const size_t mark = path.find('#');
    const int ordinal = mark == path.npos ? 1 : Numbers::ParseInt(path.substr(mark + 1));
    SceneObject& node =
        NodeAt(path.substr(0, mark), [&](SceneObject& at) { return Pick(at, kind, ordinal); });
    if (Object* target = Pick(node, kind, ordinal)) return *target;
    throw ContentError(fmt::format("\"{}\" has no {}", path, TypeName(kind.Class)));
}

std::vector<Object*> TreeScope::FollowAll(std::string_view pattern, const ReferenceKind& kind) {
    if (!pattern.ends_with('*')) return {&Follow(pattern, kind)};
    const size_t slash = pattern.rfind('/');
    // For "Coins/Big*" this is substr(6, 10 - 5 - 2), or "Big". Without a slash npos wraps around:
    // "Big*" gives substr(0, 3).
    const std::string_view prefix = pattern.substr(slash + 1, pattern.size() - slash - 2);
    const auto hasChildren = [](SceneObject& node) { return node.ChildCount() > 0; };
    SceneObject& parent = slash == pattern.npos ? _owner : NodeAt(pattern.substr(0, slash), hasChildren);

    std::vector<Object*> matches;
    // Only a bare prefix searches all levels below the owner; "*" alone, or a pattern with a
    // slash, takes direct children.
    CollectMatches(parent, prefix, slash == pattern.npos && !prefix.empty(), kind, matches);
    if (matches.empty())
        throw ContentError(fmt::format("no {} matches \"{}\"", TypeName(kind.Class), pattern));
    return matches;
}

Object* TreeScope::Guess(std::string_view field, bool required, const ReferenceKind& kind) {
    // An optional reference does not look inside templates used further down, so it stays null
    // rather than bind to their parts.
    SceneObject* named = Nearest(
        _owner, required, [&](SceneObject& node) { return BearsName(node, field) && Pick(node, kind); });
    if (named) return Pick(*named, kind);
    // A component that must have a partner usually has it beside itself.
    return required && !kind.Accepts(_owner) ? Pick(_owner, kind) : nullptr;
}

std::vector<Object*> TreeScope::GuessAll(std::string_view field, bool required, const ReferenceKind& kind) {
    std::vector<Object*> matches;
    // The name alone decides here, since the kind is asked of the named node's children and not of
    // the node itself.
    if (SceneObject* named =
            Nearest(_owner, required, [&](SceneObject& node) { return BearsName(node, field); })) {
        CollectMatches(*named, "", false, kind, matches);
    }
    return matches;
}

SceneObject& TreeScope::NodeAt(std::string_view path, Test suitable) const {
    SceneObject* start = &_owner;
    std::string_view rest = path;
    if (rest == ".") return _owner;
    while (start && (rest == ".." || rest.starts_with("../"))) {
        start = start->Parent();
        // Removes "../", or just the two characters of a final "..". Climbing past the root leaves
        // start null, which skips the search and ends in the error.
        rest.remove_prefix(std::min<size_t>(3, rest.size()));
        if (start && rest.empty()) return *start;
    }
    const size_t slash = rest.find('/');
    const auto endOf = [&](SceneObject& first) -> SceneObject* {
        if (first.Name() != rest.substr(0, slash)) return nullptr;
        return slash == rest.npos ? &first : first.Find(rest.substr(slash + 1));
    };
    // An unsuitable node is still worth finding: the caller can then say what it lacks.
    for (const bool choosy : {true, false}) {
        const auto leadsThere = [&](SceneObject& first) {
            SceneObject* end = endOf(first);
            return end && (!choosy || suitable(*end));
        };
        // The search widens by one ancestor at a time, looking below each before testing the
        // ancestor itself, so a node in a closer surrounding tree wins over one further out.
        for (SceneObject* around = start; around; around = around->Parent()) {
            if (SceneObject* first = Nearest(*around, true, leadsThere)) return *endOf(*first);
            if (leadsThere(*around)) return *endOf(*around);
        }
    }
    throw ContentError(fmt::format("there is no node \"{}\"", path));
}

SceneObject* TreeScope::Nearest(SceneObject& start, bool enterUsed, Test test) const {
    SceneObject* best = nullptr;
    SceneObject* rival = nullptr;
    std::pair bestRank{true, INT_MAX};
    WalkDescendants(start, 0, [&](SceneObject& node, int depth) {
        if (!test(node)) return;
        const auto levels = _levels.find(&node);
        // The node is inside a used template only if that template's top lies below start. At
        // depth 3, a node 1 level below its use counts as inside; one 3 levels below does not,
        // because start is then the top itself.
        const bool insideUsed = levels != _levels.end() && levels->second > 0 && levels->second < depth;
        const std::pair rank{insideUsed, depth};
        // Pairs compare their first part first, so any node outside a used template beats any
        // inside one, whatever the depth.
        if ((insideUsed && !enterUsed) || rank > bestRank) return;
        // The walk goes depth first, so a nearer node can turn up after a tie; it clears the
        // rival, and only a tie for the final best is an error.
        rival = rank == bestRank ? best : nullptr;
        best = &node;
        bestRank = rank;
    });
    if (rival)
        throw ContentError(
            fmt::format("both \"{}\" and \"{}\" fit; give a path", rival->Path(), best->Path()));
    return best;
}

} // namespace Saltwake::Engine
