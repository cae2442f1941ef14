/*
 * Keeps one process-wide table of the UI classes that have a template, filled through Add by the
 * registration calls. Add writes two file-local containers: a list that preserves registration
 * order for All and PrefabPaths, and a map by class that filters repeats and answers PrefabPathOf.
 * Registration has to come before any lookup of a path. There is no locking.
 */
#include "Shell/Game/UI/UIRegistry.h"

#include "Base/Lists.h"
#include "Shell/Game/Common/GUI/DynamicUIContainer.h"
#include "Shell/Game/Common/GUI/SafeAreaCorrector.h"
#include "Shell/Game/Futures/Tweens/AlphaTweens.h"
#include "Shell/Game/UI/AnimationComponentUI.h"
#include "Shell/Game/UI/Layout/FlexibleGridLayoutGroup.h"
#include "Shell/Game/UI/Layout/RectTransformVerticalLinker.h"
#include "Shell/Game/UI/UIInteractableComponent.h"

#include <typeindex>
#include <unordered_map>

namespace Saltwake::Game {
namespace {

std::vector<UIDeclaration> declarations;
// Holds views, not copies, so the text of a path must outlive the map; a static constexpr Prefab
// does.
std::unordered_map<std::type_index, std::string_view> pathsByClass;

} // namespace

void UIRegistry::Add(UIDeclaration declaration) {
    // The first declaration of a class wins, even if a later one names another path or module. The
    // map is filled first because the next line moves from the declaration.
    if (pathsByClass.emplace(declaration.Class, declaration.PrefabPath).second) {
        declarations.push_back(std::move(declaration));
    }
}

const std::vector<UIDeclaration>& UIRegistry::All() {
    return declarations;
}

std::string_view UIRegistry::PrefabPathOf(const std::type_info& uiClass) {
    const auto found = pathsByClass.find(uiClass);
    if (found != pathsByClass.end()) return found->second;
    throw KeyNotFoundError(TypeName(uiClass) +
                           " has no template: it needs a Prefab and a place in a RegisterUI call");
}

std::vector<std::string> UIRegistry::PrefabPaths(std::string_view module) {
    std::vector<std::string> paths;
    for (const UIDeclaration& declaration : declarations) {
        // Classes may share a template, and its path is then listed once per module.
        if (declaration.Module == module && !Contains(paths, declaration.PrefabPath)) {
            paths.emplace_back(declaration.PrefabPath);
        }
    }
    return paths;
}

void RegisterUIFrameworkComponents() {
    RegisterComponent<AnimationComponentUI>("AnimationComponentUI");
    RegisterComponent<DynamicUIContainer>("DynamicUIContainer");
    RegisterComponent<FlexibleGridLayoutGroup>("FlexibleGridLayoutGroup");
    RegisterComponent<IgnoreAlphaProcessing>("IgnoreAlphaProcessing");
    RegisterComponent<RectTransformVerticalLinker>("RectTransformVerticalLinker");
    RegisterComponent<RectTransformVerticalLinkerContainer>("RectTransformVerticalLinkerContainer");
    RegisterComponent<SafeAreaCorrector>("SafeAreaCorrector");
    RegisterComponent<UIInteractableComponent>("UIInteractableComponent");
}

} // namespace Saltwake::Game
