/*
 * Lists an object's ancestors, names its place in the tree and clears its children.
 */
#include "Shell/Game/Utils/TransformExtension.h"

#include "Base/Lists.h"
#include "Base/Strings.h"

namespace Saltwake::Game::TransformExtension {

std::vector<SceneObject*> GetTransformsPath(SceneObject& self, const SceneObject* parentTest, bool reverse) {
    std::vector<SceneObject*> path;
    // If `parentTest` is null or no ancestor, the walk runs through the root; if it is `self`, the
    // path is empty.
    for (SceneObject* object = &self; object && object != parentTest; object = object->Parent())
        path.push_back(object);
    if (reverse) std::ranges::reverse(path);
    return path;
}

std::string GetPath(SceneObject& self, const SceneObject* parentTest) {
    std::vector<std::string> names;
    for (const SceneObject* object : GetTransformsPath(self, parentTest, true))
        names.push_back(object->Name());
    return Strings::Join(names, "/");
}

void DestroyAllChildren(SceneObject& parent) {
    // Looping over a copy lets the parent's own list change while the children are destroyed.
    const auto children = Snapshot(parent.Children());
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Destroy();
}

} // namespace Saltwake::Game::TransformExtension
