#include "Engine/CameraRig/CameraRigModule.h"

#include "Base/Lists.h"
#include "Engine/Assets/Assets.h"
#include "Engine/CameraRig/CameraConfiner.h"
#include "Engine/CameraRig/CameraNoise.h"
#include "Engine/CameraRig/CameraRig.h"
#include "Engine/CameraRig/TargetGroup.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Saltwake::Engine {

CameraRigModule::CameraRigModule(const ApplicationSettings&) {
    RegisterComponent<CameraRig>("CameraRig");
    RegisterComponent<VirtualCamera>("VirtualCamera");
    RegisterComponent<CameraConfiner>("CameraConfiner");
    RegisterComponent<CameraNoise>("CameraNoise");
    RegisterComponent<TargetGroup>("TargetGroup");
    Assets::RegisterKind(".noise.json", [](const AssetFile& file) -> Ref<Asset> {
        return New<NoiseProfile>(file.ReadJson());
    });
}

void CameraRigModule::PutLast(VirtualCamera& camera) {
    Remove(camera);
    _cameras.push_back(&camera);
}

void CameraRigModule::Remove(VirtualCamera& camera) {
    RemoveFirst(_cameras, &camera);
}

VirtualCamera* CameraRigModule::Foremost() const {
    VirtualCamera* foremost = nullptr;
    for (VirtualCamera* camera : _cameras) {
        if (!foremost || camera->Priority() >= foremost->Priority()) foremost = camera;
    }
    return foremost;
}

} // namespace Saltwake::Engine
