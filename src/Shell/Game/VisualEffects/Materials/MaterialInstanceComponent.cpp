#include "Shell/Game/VisualEffects/Materials/MaterialInstanceComponent.h"

#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Fields.h"

namespace Saltwake::Game {
namespace {

constexpr std::string_view ColorProperty = "_Color";

} // namespace

MaterialInstanceComponent::MaterialInstanceComponent() = default;
MaterialInstanceComponent::~MaterialInstanceComponent() = default;

void MaterialInstanceComponent::InitMaterial() {
    if (_material) return;
    Renderer* renderer = GetSceneObject().GetComponent<Renderer>();
    if (!renderer) throw InvalidOperationError(GetSceneObject().Path() + " has no renderer to drive");
    _material = &renderer->OwnMaterial();
}

Material& MaterialInstanceComponent::GetMaterial() {
    InitMaterial();
    return *_material;
}

bool MaterialInstanceComponent::HasColor() {
    return GetMaterial().Has(ColorProperty);
}

Color MaterialInstanceComponent::GetColor() {
    return HasColor() ? _material->GetColor(ColorProperty) : Color::Black();
}

void MaterialInstanceComponent::SetColor(Color color) {
    GetMaterial().SetColor(ColorProperty, color);
}

void MaterialInstanceComponent::Describe(Fields& fields) {
    fields.Optional("runtime", Runtime);
}

void MaterialInstanceComponent::OnLateUpdate() {
    if (Runtime) ApplyRuntime();
}

void MaterialInstanceComponent::OnDestroy() {
    _material = nullptr;
}

} // namespace Saltwake::Game
