#include "Engine/Animation/AnimationModule.h"
#include "Engine/Audio/AudioModule.h"
#include "Engine/CameraRig/CameraRigModule.h"
#include "Engine/Module.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Platform/PlatformModule.h"
#include "Engine/Render/Graphics.h"

namespace Saltwake::Engine {

void AddEngineModules(std::vector<std::unique_ptr<Module>>& modules, const ApplicationSettings& settings) {
    modules.push_back(std::make_unique<PlatformModule>(settings));
    modules.push_back(std::make_unique<AudioModule>(settings));
    modules.push_back(std::make_unique<PhysicsWorld>(settings));
    modules.push_back(std::make_unique<Graphics>());
    modules.push_back(std::make_unique<AnimationModule>(settings));
    modules.push_back(std::make_unique<CameraRigModule>(settings));
}

} // namespace Saltwake::Engine
