/*
 * Loads the template and scene assets as Template objects and has the Animated components under
 * each root check their own clips. Faults come back through a callback, which reports them under
 * the name of the file being read.
 */
#include "Checker/Rules.h"
#include "Engine/Animation/AnimationModule.h"
#include "Engine/Scene/Template.h"

namespace Saltwake::Checker {

using namespace Engine;

void CheckClipsFit(ContentCheck& check) {
    for (const std::string_view kind : {".template.json", ".scene.json"}) {
        for (const AssetFile& file : check.Files("", kind)) {
            check.Attempt(file.Name(), [&] {
                const Ref<Template> content = Assets::Load<Template>(file.Address);
                for (const Animated* animated : content->Root().GetComponentsInChildren<Animated>(true)) {
                    animated->CheckClips([&](std::string_view fault) { check.Report(file.Name(), fault); });
                }
            });
        }
    }
}

} // namespace Saltwake::Checker
