#pragma once

#include "Base/Color.h"
#include "Runtime/ZelmoFrameworkV2/LoopFutures/FutureBehaviour.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class Material;
}

namespace Saltwake::World {

/// A hit flash: the material's "_Color" rises from opaque black to the flash colour in the first half of the
/// time and falls back in the second. It rests at opaque black when it ends, however it ends.
class BlinkCharacterFuture final : public FutureBehaviour {
public:
    static constexpr std::string_view Color1 = "_Color";

    /// `loop` -1 stands for the Update loop.
    BlinkCharacterFuture(Ref<Material> material, float blinkTime, Color blinkColor, int loop);

    /// The colour after `eta` seconds of a flash of `blinkTime`.
    static Color ColorAt(float eta, float blinkTime, Color blinkColor);

private:
    void OnRun() override;
    void OnComplete() override;
    void Tick();

    Ref<Material> _material;
    float _blinkTime;
    Color _blinkColor;
    int _loop;
    float _eta = 0;
};

} // namespace Saltwake::World
