#pragma once

#include "Base/Math.h"
#include "Engine/Scene/Component.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// Keeps its rectangle's horizontal anchors clear of notches and rounded corners.
class SafeAreaCorrector final : public Component {
public:
    static Bounds CurrentSafeArea();

    /// A rectangle that stretches spans the area; one that hangs from a point moves to the nearer edge.
    void Apply(const Bounds& safeArea);

    void OnStart() override { OnUpdate(); }
    void OnUpdate() override;

private:
    Bounds _previousSafeArea;
};

} // namespace Saltwake::Game
