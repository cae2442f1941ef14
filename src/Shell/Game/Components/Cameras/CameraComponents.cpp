/*
 * Each component works on its own object: one drives a camera rig from a game loop, the other
 * changes a camera's culling mask once, at creation.
 */
#include "Shell/Game/Components/Cameras/CameraComponents.h"

#include "Engine/CameraRig/CameraRig.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Fields.h"
#include "Shell/Game/Loops/CustomLoops.h"

namespace Saltwake::Game {

void CameraRigUpdateComponent::Initialize() {
    _rig = GetSceneObject().GetComponent<CameraRig>();
    // Leaves the timing to UpdateRig.
    _rig->SetUpdatedManually(true);
    LoopOn(CustomLoops::CameraUpdate, {this, &CameraRigUpdateComponent::UpdateRig});
}

void CameraRigUpdateComponent::UpdateRig() {
    _rig->Update(LTime::DeltaTime());
}

void CullingMaskComponent::Describe(Fields& fields) {
    fields.Optional("includeLayers", _includeLayers);
    fields.Optional("excludeLayers", _excludeLayers);
}

void CullingMaskComponent::OnCreate() {
    Camera& camera = Deref(GetSceneObject().GetComponent<Camera>());
    const uint32_t mask = camera.CullingMask();
    // Either way the camera's present mask is the base: mask 5 with included layers of mask 2
    // gives 7. Once a layer is excluded, the included ones are ignored.
    camera.SetCullingMask(_excludeLayers.empty() ? mask | LayerUtil::GetLayerMask(_includeLayers)
                                                 : LayerUtil::XORLayerMask(mask, _excludeLayers));
}

} // namespace Saltwake::Game
