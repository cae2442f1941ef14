/*
 * Loads each template and reports every AudioSource below its root that has no group. Each file is
 * its own attempt, and each source gets its own report with its path in the scene, so one template
 * can yield several.
 */
#include "Checker/Rules.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"

namespace Saltwake::Checker {

using namespace Engine;

void CheckSoundsHaveGroups(ContentCheck& check) {
    for (const AssetFile& file : check.Files("", ".template.json")) {
        check.Attempt(file.Name(), [&] {
            const Ref<Template> content = Assets::Load<Template>(file.Address);
            for (const AudioSource* source : content->Root().GetComponentsInChildren<AudioSource>(true)) {
                if (source->Group()) continue;
                check.Report(file.Name(),
                             fmt::format("{}: AudioSource: no \"Group\", so the sound settings do "
                                         "not reach it",
                                         source->GetSceneObject().Path()));
            }
        });
    }
}

} // namespace Saltwake::Checker
