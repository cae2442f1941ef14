/*
 * Converts points between the world, the viewport and the screen, and enters the camera in the
 * stage's list while it is enabled. The conversions all rest on ViewToWorld or its inverse, so a
 * change to the size, aspect or pose shows in the next call, with nothing cached to refresh.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Platform/Screen.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"

namespace Saltwake::Engine {

Camera::Camera() = default;
Camera::~Camera() = default;

float Camera::Aspect() const {
    const Vector2 pixels = PixelSize();
    return _aspect.value_or(pixels.x / pixels.y);
}

void Camera::SetCullingMask(std::uint32_t mask) {
    // Both masks are replaced, since CullingMask takes the hidden layers away from the others: a
    // bit left hidden would be missing from the mask just set.
    _layers = {mask};
    _hiddenLayers = {};
}

bool Camera::Sees(const Component& component) const {
    return LayerMask{CullingMask()}.Contains(component.GetSceneObject().Layer());
}

void Camera::SetTarget(Ref<RenderTexture> target) {
    _target = std::move(target);
}

Vector2 Camera::PixelSize() const {
    return _target ? Vector2(_target->Width(), _target->Height()) : Screen::Size();
}

Transform Camera::ViewToWorld() const {
    // The axes are half the visible width and height long. At the default size of 5.625 and an
    // aspect of 16:9, the view's corner (1, 1) lies 10 to the right and 5.625 up, before rotation.
    const Vector2 right = Math::DirectionOf(GetSceneObject().Rotation());
    return {right * _size * Aspect(), LeftOf(right) * _size, GetSceneObject().Position()};
}

Bounds Camera::WorldBounds() const {
    return BoundsOf(ViewToWorld(), {{-1, -1}, {1, 1}});
}

Vector3 Camera::WorldToViewport(Vector3 world) const {
    const Vector3 view = ViewToWorld().Inverse().Apply(world);
    return {Vector2(view) * 0.5f + 0.5f, view.z};
}

Vector3 Camera::ViewportToWorld(Vector3 viewport) const {
    return ViewToWorld().Apply(Vector3(Vector2(viewport) * 2.0f - 1.0f, viewport.z));
}

Vector3 Camera::WorldToScreen(Vector3 world) const {
    // Only x and y are scaled, and z is multiplied by 1 to keep the distance. The middle of a 1920
    // by 1080 target is (960, 540).
    return WorldToViewport(world) * Vector3(PixelSize(), 1);
}

Vector3 Camera::ScreenToWorld(Vector3 screen) const {
    return ViewportToWorld(screen / Vector3(PixelSize(), 1));
}

void Camera::Render() {
    Graphics::Instance().Render(*this);
}

void Camera::Describe(Fields& fields) {
    fields.Optional("Size", _size);
    fields.Optional("Depth", _depth);
    fields.Optional("Background", _background);
    fields.Optional("Clears", _clears);
    fields.Optional("UsesLights", _usesLights);
    fields.Optional("Layers", _layers);
    fields.Optional("HiddenLayers", _hiddenLayers);
}

void Camera::OnEnable() {
    Graphics::Instance().GetStage().Cameras.push_back(this);
}

void Camera::OnDisable() {
    // The list holds plain pointers, so the camera has to leave it before it is destroyed.
    std::erase(Graphics::Instance().GetStage().Cameras, this);
}

} // namespace Saltwake::Engine
