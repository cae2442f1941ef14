#pragma once

#include "Base/Color.h"
#include "Base/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/Transform.h"

#include <optional>

namespace Saltwake::Engine {

class RenderTexture;

/// An orthographic view from its object's position and rotation. While enabled it is drawn every
/// frame: those with a target texture first, then those on the screen, each from low depth to high.
class Camera final : public Component {
public:
    Camera();
    ~Camera() override;

    /// Half the visible height, in world units.
    float OrthographicSize() const { return _size; }
    void SetOrthographicSize(float size) { _size = size; }
    /// Width over height: that of the target, unless one was set.
    float Aspect() const;
    void SetAspect(std::optional<float> aspect) { _aspect = aspect; }
    int Depth() const { return _depth; }
    /// One bit for each object layer that it sees.
    std::uint32_t CullingMask() const { return _layers.Bits & ~_hiddenLayers.Bits; }
    void SetCullingMask(std::uint32_t mask);
    bool Sees(const Component& component) const;

    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }
    /// False for a camera that draws over the picture of another.
    bool Clears() const { return _clears; }
    /// False for a camera that shows everything in its own colours.
    bool UsesLights() const { return _usesLights; }

    /// Empty for the screen.
    const Ref<RenderTexture>& Target() const { return _target; }
    void SetTarget(Ref<RenderTexture> target);
    Vector2 PixelSize() const;

    /// Maps the square from -1 to 1 onto what is seen.
    Transform ViewToWorld() const;
    Bounds WorldBounds() const;
    /// The viewport runs from 0 to 1 and the screen in pixels, both from the lower left corner.
    /// z is the distance in front of the camera.
    Vector3 WorldToViewport(Vector3 world) const;
    Vector3 ViewportToWorld(Vector3 viewport) const;
    Vector3 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector3 screen) const;

    /// Draws into the target texture now, enabled or not.
    void Render();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float _size = 5.625f;
    std::optional<float> _aspect;
    int _depth = 0;
    LayerMask _layers = LayerMask::All();
    LayerMask _hiddenLayers;
    Color _background{0.078f, 0.125f, 0.18f, 1};
    bool _clears = true;
    bool _usesLights = true;
    Ref<RenderTexture> _target;
};

} // namespace Saltwake::Engine
