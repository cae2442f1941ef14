/*
 * Sets up the markers that level authors place on ledges, walls, ladders and ceilings. Creation
 * moves a marker to its own layer and finds its box; a corner then links itself to the ground or
 * platform above it in the scene tree. The floor material and the drawing note are plain
 * components and keep their object's layer.
 */
#include "World/Game.World/Level/LevelMarkers.h"

#include "Base/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Shell/Game/Common/GameLayers.h"

namespace Saltwake::World {

// A marker type that overrides this must call it, or it loses both its layer and its box.
void LevelMarker::OnCreate() {
    GetSceneObject().SetLayer(LayerUtil::GetLayer(GameLayers::LevelComponent));
    Collider = GetSceneObject().GetComponent<BoxCollider>();
}

void CornerComponent::Describe(Fields& fields) {
    fields.Required("from", From);
}

void CornerComponent::OnStart() {
    SceneObject* parent = GetSceneObject().Parent();
    const auto isOn = [&](GameLayers layer) {
        return parent && parent->Layer() == LayerUtil::GetLayer(layer);
    };
    // A corner with no parent, or with one on another layer, is logged with its path and keeps an
    // empty `ParentObject`.
    if (isOn(GameLayers::Ground) || isOn(GameLayers::Platform)) ParentObject = parent;
    else Log::Error("Corner Error: {}", GetSceneObject().Path());
}

void WallComponent::Describe(Fields& fields) {
    fields.Required("from", From);
}

void PhysMaterialComponent::Describe(Fields& fields) {
    fields.Optional("material", Material);
}

void SetLayerAndOffsetComponent::Describe(Fields& fields) {
    fields.Optional("layer", Layer);
    fields.Optional("offset", Offset);
}

void RegisterLevelMarkerComponents() {
    RegisterComponent<ClimbingWallComponent>("ClimbingWallComponent");
    RegisterComponent<CornerComponent>("CornerComponent");
    RegisterComponent<LadderComponent>("LadderComponent");
    RegisterComponent<PhysMaterialComponent>("PhysMaterialComponent");
    RegisterComponent<SetLayerAndOffsetComponent>("SetLayerAndOffsetComponent");
    RegisterComponent<SlideCeilComponent>("SlideCeilComponent");
    RegisterComponent<WallComponent>("WallComponent");
}

} // namespace Saltwake::World
