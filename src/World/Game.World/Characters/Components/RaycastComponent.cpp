/*
 * Reads a probe's side and its ray from the template, which must give both.
 */
#include "World/Game.World/Characters/Components/RaycastComponent.h"

#include "Engine/Scene/Fields.h"

namespace Saltwake::World {

void RaycastComponent::Describe(Fields& fields) {
    fields.Required("side", Side);
    fields.Required("direction", Direction);
}

} // namespace Saltwake::World
