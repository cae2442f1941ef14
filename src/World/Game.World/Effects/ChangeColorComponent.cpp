#include "World/Game.World/Effects/ChangeColorComponent.h"

#include "Engine/Render/Material.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"

#include <utility>

namespace Saltwake::World {

void ChangeColorComponent::ColorSettings::Describe(Fields& fields) {
    fields.Required("color", color);
    fields.Optional("hue", hue);
    fields.Optional("saturation", saturation);
    fields.Optional("value", value);
}

void ChangeColorComponent::Describe(Fields& fields) {
    fields.Optional("settings", settings);
}

void ChangeColorComponent::OnCreate() {
    // Whoever spawns the effect recolours it straight away, so the copies cannot wait for the start.
    MakeCopies();
}

void ChangeColorComponent::OnReuse() {
    _materials.clear();
    _copied = false;
    _renewing = true;
}

void ChangeColorComponent::OnLoaded() {
    // A new one makes them as it is created, which a copy taken again no longer is.
    if (std::exchange(_renewing, false)) MakeCopies();
}

void ChangeColorComponent::MakeCopies() {
    if (_copied || settings.empty()) return;
    _copied = true;
    for (Renderer* renderer : GetSceneObject().GetComponentsInChildren<Renderer>(true))
        _materials.emplace_back(&renderer->OwnMaterial());
}

void ChangeColorComponent::ApplySubType(BloodColor bloodColor) {
    MakeCopies();
    if (_materials.empty()) return;
    for (const ColorSettings& setting : settings) {
        if (setting.color != bloodColor) continue;
        for (const Ref<Material>& material : _materials) {
            material->SetFloat(Hue, setting.hue);
            material->SetFloat(Saturation, setting.saturation);
            material->SetFloat(Value, setting.value);
        }
        return;
    }
}

void ChangeColorComponent::OnDestroy() {
    _materials.clear();
}

} // namespace Saltwake::World
