#pragma once

#include "Engine/Module.h"

namespace Saltwake::Engine {

class VirtualCamera;

/// Knows the enabled virtual cameras of all loaded scenes.
class CameraRigModule final : public ModuleOf<CameraRigModule> {
public:
    /// Width over height of the real camera, as the rig last saw it.
    float Aspect = 16.0f / 9;

    explicit CameraRigModule(const ApplicationSettings&);

    /// Adds the camera, or moves it to where it wins ties.
    void PutLast(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);

    const std::vector<VirtualCamera*>& Cameras() const { return _cameras; }
    /// The one to show; null when there is none.
    VirtualCamera* Foremost() const;

private:
    std::vector<VirtualCamera*> _cameras;
};

} // namespace Saltwake::Engine
