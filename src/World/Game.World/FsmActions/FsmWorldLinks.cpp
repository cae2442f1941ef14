#include "World/Game.World/FsmActions/FsmWorldLinks.h"

#include "Engine/ApplicationStatic.h"
#include "Engine/Scene/SceneObject.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"

namespace Saltwake::World {

namespace {

ApplicationStatic<FsmWorldLinks> links;

SceneObject* FindByName(SceneObject& root, std::string_view name) {
    for (const Ref<SceneObject>& child : root.Children()) {
        if (child->Name() == name) return child.Get();
        if (SceneObject* found = FindByName(*child, name)) return found;
    }
    return nullptr;
}

} // namespace

FsmWorldLinks& FsmWorldLinks::Instance() {
    return *links;
}

std::optional<Vector3> FsmWorldLinks::FindEmitterPosition(CharacterView& owner,
                                                          std::string_view emitter) const {
    if (EmitterPosition) {
        if (const std::optional<Vector3> position = EmitterPosition(owner, emitter)) return position;
    }
    if (const SceneObject* object = FindByName(*owner.View()->Root, emitter)) return object->Position();
    return std::nullopt;
}

SceneObject* FsmWorldLinks::FindEmitterObject(CharacterView& owner, std::string_view emitter) {
    return FindByName(*owner.View()->Root, emitter);
}

bool FsmWorldLinks::TryEmit(CharacterView& owner, std::string_view emitter, std::optional<float> angle,
                            CharacterView* target) const {
    return Emit && Emit(owner, emitter, angle, target);
}

} // namespace Saltwake::World
