#pragma once

#include "Engine/Animation/Easing.h"
#include "Engine/CameraRig/VirtualCamera.h"

namespace Saltwake::Engine {

/// How the view passes from one virtual camera to the next.
struct CameraBlend {
    float Duration = 1;
    Ease Easing = Ease::InOutSine;

    static constexpr CameraBlend Cut() { return {0}; }

    void Describe(Fields& fields);
};

/// Steers the Camera on its object after the foremost virtual camera, and blends when that changes.
class CameraRig final : public Component {
public:
    /// Read by the update that notices a change of camera.
    CameraBlend DefaultBlend;

    /// The rig updates itself late in each frame, unless the game takes to calling Update.
    void SetUpdatedManually(bool isManual) { _isUpdatedManually = isManual; }
    void Update(float deltaTime);

    /// The camera that it shows or is blending to.
    VirtualCamera* LiveCamera() const { return _live; }
    bool IsBlending() const { return _elapsed < _blend.Duration; }

    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

private:
    void SwitchTo(VirtualCamera* next);
    CameraPose BlendedPose();

    bool _isUpdatedManually = false;
    Weak<VirtualCamera> _live;
    Weak<VirtualCamera> _outgoing;
    CameraPose _outgoingPose;
    CameraPose _shown;
    CameraBlend _blend = CameraBlend::Cut();
    float _elapsed = 0;
};

} // namespace Saltwake::Engine
