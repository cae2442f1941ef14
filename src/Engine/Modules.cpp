/*
 * Fixes which modules the engine has and in what order they are made, called and destroyed.
 */
#include "Engine/Animation/AnimationModule.h"
#include "Engine/Audio/AudioModule.h"
#include "Engine/CameraRig/CameraRigModule.h"
#include "Engine/Module.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Platform/PlatformModule.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/UI/ImmediateGui.h"
#include "Engine/UI/UISystem.h"
#include "Engine/WorkerPool.h"

namespace Saltwake::Engine {

// The order matters during construction too: a module derived from ModuleOf can be reached through
// its Instance once its own line has run, so constructors further down can use it and those
// further up cannot. If a constructor throws, the modules already appended stay in the caller's
// vector.
void AddEngineModules(std::vector<std::unique_ptr<Module>>& modules, const ApplicationSettings& settings) {
    // First, so that it is the last to go, once nothing can hand it work.
    modules.push_back(std::make_unique<WorkerPool>());
    modules.push_back(std::make_unique<PlatformModule>(settings));
    modules.push_back(std::make_unique<AudioModule>(settings));
    modules.push_back(std::make_unique<PhysicsWorld>(settings));
    modules.push_back(std::make_unique<Graphics>());
    modules.push_back(std::make_unique<AnimationModule>(settings));
    modules.push_back(std::make_unique<CameraRigModule>(settings));
    modules.push_back(std::make_unique<GlyphAtlas>());
    modules.push_back(std::make_unique<ImmediateGui>());
    modules.push_back(std::make_unique<UISystem>());
}

} // namespace Saltwake::Engine
