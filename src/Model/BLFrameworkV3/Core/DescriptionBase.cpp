/*
 * Links static data into a tree in which a parent owns its children and a child refers back
 * weakly, so that the two do not keep each other alive. Adding and removing a child updates both
 * the map and the child's parent. The path is derived from the chain of parents when first asked
 * for and cached until the description's own parent is set again.
 */
#include "Model/BLFrameworkV3/Core/DescriptionBase.h"

namespace Saltwake::BL {

DescriptionBase::DescriptionBase(const RawNode& node, IContext& context) : DescriptionBase(node) {
    _context = &context;
}

DescriptionBase::DescriptionBase(const RawNode& node)
    : _node(node), _selectable(node.GetBool("selectable", true)) {}

IContext& DescriptionBase::GetContext() const {
    if (!_context) throw NullReferenceError("The description \"" + GetPath() + "\" has no context");
    return *_context;
}

void DescriptionBase::SetParent(IDescription* parent) {
    _cachedPath.clear();
    _parent = parent;
}

const std::string& DescriptionBase::GetPath() const {
    // Empty stands for not yet worked out. For "sword" under "items", the loop puts "items." in
    // front and gives "items.sword".
    if (_cachedPath.empty()) {
        _cachedPath = Key();
        for (const IDescription* ancestor = GetParent(); ancestor; ancestor = ancestor->GetParent())
            _cachedPath.insert(0, ancestor->Key() + '.');
    }
    return _cachedPath;
}

int DescriptionBase::ChildCount() const {
    return static_cast<int>(_children.size());
}

bool DescriptionBase::IsCreated(std::string_view key) const {
    return _children.Contains(key);
}

IDescription& DescriptionBase::GetChild(std::string_view key) {
    const Ref<IDescription>* child = _children.Find(key);
    if (!child)
        throw KeyNotFoundError("The description \"" + GetPath() + "\" has no child \"" + std::string(key) +
                               "\"");
    return **child;
}

void DescriptionBase::AddChild(const Ref<IDescription>& child) {
    _children.Add(child->Key(), child);
    child->SetParent(this);
}

void DescriptionBase::RemoveChild(std::string_view key) {
    // The class is named so that a data source does not build an entry just to remove it. An
    // unknown key throws before anything changes, and the child is detached while the map still
    // holds it.
    DescriptionBase::GetChild(key).SetParent(nullptr);
    _children.Remove(key);
}

} // namespace Saltwake::BL
