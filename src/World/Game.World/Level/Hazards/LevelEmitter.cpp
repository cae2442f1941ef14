/*
 * Keeps the one factory through which level objects get emitters, so that they need not know the
 * projectile code. SetFactory has to run before the first Create; FindDescription supplies the
 * description that Create takes.
 */
#include "World/Game.World/Level/Hazards/LevelEmitter.h"

#include "Base/Errors.h"
#include "Engine/ApplicationStatic.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Projectiles/EmitterDescription.h"
#include "Shell/Game/Common/GlobalState.h"

namespace Saltwake::World {
namespace {

// Empty until SetFactory fills it; a later call replaces the factory for all calls of Create that
// follow.
ApplicationStatic<LevelEmitters::Factory> factory;

} // namespace

void LevelEmitters::SetFactory(Factory newFactory) {
    *factory = std::move(newFactory);
}

Ref<ILevelEmitter> LevelEmitters::Create(ICharacter& owner, const EmitterDescription& description,
                                         SceneObject& tracked) {
    if (!*factory) throw InvalidOperationError("LevelEmitters::Create/No emitters");
    return (*factory)(owner, description, tracked);
}

const EmitterDescription& LevelEmitters::FindDescription(std::string_view key) {
    IDescription& emitters = GlobalState::Context()->GetDataSources().GetChild(BlEntityId::Emitters);
    return CastTo<EmitterDescription>(emitters.GetChild(key));
}

} // namespace Saltwake::World
