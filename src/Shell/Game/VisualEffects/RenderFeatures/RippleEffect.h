#pragma once

#include "Engine/Render/Blit.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/ScreenPass.h"
#include "Engine/Render/Texture.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

namespace RippleEffect {

/// Sends rings out from a pixel of the screen. They push the picture by `maxAmount` pixels at first, and by
/// `friction` times as much in each frame that follows. It replaces the ripple before it.
void Start(float screenX, float screenY, float maxAmount, float friction);
/// Ends the ripple under way, if any: the curtain does so once it hides the screen, as whatever comes out
/// from behind it is not the picture that was rippled. Nothing without the feature.
void Stop();

} // namespace RippleEffect

/// Draws the ripple, at half the screen's size.
class RippleEffectRenderFeature final : public ScreenPass {
public:
    static constexpr float LowestAmountValue = 0.0001f;

    /// The one that was made last, or null.
    static RippleEffectRenderFeature* Instance();

    RippleEffectRenderFeature();

    bool Enabled = true;
    int BlitShaderPassIndex = AllPasses;

    void Ripple(float screenX, float screenY, float maxAmount, float friction);
    /// Idle at once, and its texture let go.
    void Stop();
    bool IsRippling() const { return _amount > 0; }

    bool IsWanted(const Camera& camera) override;
    void Execute(const Camera& camera, RenderTexture& picture) override;

private:
    static constexpr float Idle = -1;

    float _amount = Idle;
    float _friction = 0;
    Ref<Material> _material;
    Ref<RenderTexture> _rippled;
};

} // namespace Saltwake::Game
