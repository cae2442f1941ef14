/*
 * Loads the template of each declared UI class and checks its root for the view component and,
 * where the declaration needs one, a Canvas. The two tests are independent, so one template can
 * get both reports.
 */
#include "Checker/Rules.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Canvas.h"
#include "Shell/Game/UI/UIRegistry.h"

namespace Saltwake::Checker {

using namespace Engine;

void CheckUIClasses(ContentCheck& check) {
    for (const Game::UIDeclaration& declaration : Game::UIRegistry::All()) {
        // Put together before the load, so the attempt already carries both the path and the
        // class.
        const std::string where =
            fmt::format("{}, the template of {}", declaration.PrefabPath, TypeName(declaration.Class));
        check.Attempt(where, [&] {
            const SceneObject& root = Assets::Load<Template>(declaration.PrefabPath)->Root();
            if (!declaration.HasView(root)) check.Report(where, "its root lacks the view component");
            if (declaration.NeedsCanvas && !root.GetComponent<Canvas>())
                check.Report(where, "its root lacks a Canvas");
        });
    }
}

} // namespace Saltwake::Checker
