#pragma once

#include "Shell/Game/Common/GameLayers.h"
#include "Shell/Game/Components/LoopingComponent.h"

namespace Saltwake::Engine {
class CameraRig;
}

namespace Saltwake::Game {

/// Has the rig on its object follow in CustomLoops::CameraUpdate: after the characters have moved, and
/// before the parallax layers do.
class CameraRigUpdateComponent final : public LoopingComponent {
private:
    bool InitializationCheck() override { return true; }
    void Initialize() override;
    void UpdateRig();

    Weak<CameraRig> _rig;
};

/// Hides layers from the camera on its object or, if it names none to hide, shows some.
class CullingMaskComponent final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    std::vector<GameLayers> _includeLayers;
    std::vector<GameLayers> _excludeLayers;
};

} // namespace Saltwake::Game
