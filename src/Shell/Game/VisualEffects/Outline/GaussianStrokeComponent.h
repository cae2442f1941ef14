#pragma once

#include "Base/Color.h"
#include "Base/Math.h"
#include "Base/Signal.h"
#include "Engine/Scene/Component.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Engine {
class Camera;
class RenderTexture;
class Shader;
class Sprite;
class SpriteRenderer;
} // namespace Saltwake::Engine

namespace Saltwake::Game {

/// A soft outline behind the sprite on its object. The sprite's frame is copied out of its atlas into a
/// texture with room around it, which a child draws blurred. Sizes and the blur are in pixels of which
/// `PPU` make a world unit, however dense the frames are.
class GaussianStrokeComponent final : public Component {
public:
    static constexpr float PPU = 32;
    /// Further from the main camera than this, the outline is not brought up to date.
    static constexpr float MaxDistance = 25;

    GaussianStrokeComponent();
    ~GaussianStrokeComponent() override;

    Color BlurColor = Color::White();
    int BlurPower = 2;
    /// Raised late in each frame in which the outline is up to date.
    Signal<> Updated;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// False when the frame does not fit.
    bool CopyFrame(const Sprite& frame);
    void FitTexture(float density);
    void ReleaseTexture();
    void ClearTexture();
    void CropOutline();

    int _sizeX = 140;
    int _sizeY = 140;
    /// Where the sprite's pivot lies in the texture, in fractions of its size.
    Vector2 _pivot{0.5f, 0.1f};
    Ref<Shader> _gaussianShader;

    Weak<SpriteRenderer> _source;
    Weak<SpriteRenderer> _outline;
    Weak<Camera> _camera;
    Ref<RenderTexture> _texture;
    /// Texels of the texture to a pixel of the settings.
    float _density = 1;
    Ref<Sprite> _lastFrame;
    /// The texels that hold the frame, and the exact place of its pivot.
    Bounds _frameArea;
    Vector2 _framePivot;
    /// Whether the texture is clear but for the frame's texels.
    bool _holdsFrame = false;
    int _croppedForPower = 0;
};

} // namespace Saltwake::Game
