#pragma once

#include "Engine/Scene/Component.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Futures {
class IFuture;
}

namespace Saltwake::World {

/// Fades a character's body in or out, and removes itself when the fade is over. Destroying it stops the fade
/// where it is.
class InvisibilitySkillComponent final : public Component {
public:
    /// Ignored while a fade runs.
    void AlphaMult(float from, float to, float time);

    void OnDestroy() override;

private:
    Ref<IFuture> _alphaFuture;
};

} // namespace Saltwake::World
