#pragma once

#include "Model/BLFrameworkV3/Library.h"

#include <string>
#include <string_view>

namespace Saltwake::BL {

/// A piece of static game data, read from one JSON node: an entry of a collection, a collection itself, or a
/// rule such as a reward. It lives as long as the context, so models refer to it by plain reference.
class DescriptionBase : public Object {
public:
    DescriptionBase(const RawNode& node, IContext& context);
    /// For a description that never asks for its context.
    explicit DescriptionBase(const RawNode& node);

    /// Empty for an element of an array.
    const std::string& Key() const { return _node.Key(); }
    const RawNode& Node() const { return _node; }
    /// Whether path selectors may pick this entry.
    bool Selectable() const { return _selectable; }
    IContext& GetContext() const;

    /// Called once, when the description can already be found by its key. Whatever may reach other
    /// descriptions or models (rewards, prices, requirements) is built here rather than in the constructor.
    virtual void Initialize() {}

    IDescription* GetParent() const { return _parent.Get(); }
    void SetParent(IDescription* parent);
    /// The keys from the topmost description down to this one, joined with dots.
    const std::string& GetPath() const;

    const OrderedMap<std::string, Ref<IDescription>>& GetChildren() const { return _children; }
    int ChildCount() const;
    bool IsCreated(std::string_view key) const;
    virtual IDescription& GetChild(std::string_view key);
    void AddChild(const Ref<IDescription>& child);
    virtual void RemoveChild(std::string_view key);

private:
    RawNode _node;
    IContext* _context = nullptr;
    Weak<IDescription> _parent;
    OrderedMap<std::string, Ref<IDescription>> _children;
    mutable std::string _cachedPath;
    bool _selectable;
};

} // namespace Saltwake::BL
