/*
 * Finds the renderer beside a driver, takes the renderer's own material on first use and decides
 * when the driver's fields are written to it. A single flag controls the late update, and each
 * path that can change the flag or the component's state passes it on to the scheduler. The
 * derived kinds supply the writing itself.
 */
#include "Shell/Game/VisualEffects/Materials/MaterialInstanceComponent.h"

#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Scheduler.h"

namespace Saltwake::Game {
namespace {

constexpr std::string_view ColorProperty = "_Color";

} // namespace

MaterialInstanceComponent::MaterialInstanceComponent() = default;
MaterialInstanceComponent::~MaterialInstanceComponent() = default;

void MaterialInstanceComponent::InitMaterial() {
    // Makes repeated calls cheap and keeps one material until the component is destroyed.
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
    // HasColor has already fetched the material, so the pointer is set by the time it is read.
    return HasColor() ? _material->GetColor(ColorProperty) : Color::Black();
}

void MaterialInstanceComponent::SetColor(Color color) {
    GetMaterial().SetColor(ColorProperty, color);
}

void MaterialInstanceComponent::Describe(Fields& fields) {
    fields.Optional("runtime", _runtime);
}

void MaterialInstanceComponent::SetRuntime(bool runtime) {
    _runtime = runtime;
    AwakeWhileRuntime();
}

void MaterialInstanceComponent::AwakeWhileRuntime() {
    // One that has not started, or is switched off, takes the flag as it starts or is switched on again.
    Scheduler::SetAwake(*this, Hook::LateUpdate, _runtime);
}

void MaterialInstanceComponent::OnEnable() {
    AwakeWhileRuntime();
}

void MaterialInstanceComponent::OnStart() {
    // Written whatever the flag says, so a driver that is never animated still shows its settings.
    ApplyRuntime();
    AwakeWhileRuntime();
}

void MaterialInstanceComponent::OnLateUpdate() {
    if (_runtime) ApplyRuntime();
}

void MaterialInstanceComponent::OnFieldChanged(const void* field) {
    // A clip writes the field itself and bypasses SetRuntime, so the scheduler hears of the change
    // from here. The field is recognised by its address.
    if (field == &_runtime) AwakeWhileRuntime();
}

void MaterialInstanceComponent::OnDestroy() {
    _material = nullptr;
}

} // namespace Saltwake::Game
