/*
 * Walks down the scene tree by name, comparing names exactly and reporting a missing object as
 * null.
 */
#include "Shell/Game/Utils/SceneSearchUtil.h"

#include "Base/Strings.h"

namespace Saltwake::Game::SceneSearchUtil {

SceneObject* FindSceneObject(std::string_view path, const SceneObject* root) {
    std::vector<std::string> names = Strings::Split(path, '/');
    // Leading, trailing and doubled slashes leave empty names: "/a//b/" becomes a, b.
    std::erase(names, "");
    if (names.empty()) throw ArgumentError("The path of a scene object is empty");

    SceneObject* reached = nullptr;
    const auto* level = root ? &root->Children() : &Scenes::Active().Roots();
    for (const std::string& name : names) {
        const auto child =
            std::ranges::find_if(*level, [&](const SceneObject* object) { return object->Name() == name; });
        // There is no backtracking: if the first "a" lacks a "b", a second "a" is not tried.
        if (child == level->end()) return nullptr;
        reached = *child;
        level = &reached->Children();
    }
    return reached;
}

SceneObject* FindTransform(const Scene& scene, std::string_view transformPath) {
    for (SceneObject* root : scene.Roots()) {
        // The root's own name must equal the whole path; otherwise the path is sought from below
        // the root.
        if (root->Name() == transformPath) return root;
        if (SceneObject* found = root->Find(transformPath)) return found;
    }
    return nullptr;
}

} // namespace Saltwake::Game::SceneSearchUtil
