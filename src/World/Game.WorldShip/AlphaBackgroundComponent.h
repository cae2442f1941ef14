#pragma once

#include "Engine/Scene/Component.h"
#include "World/Game.WorldShip/Library.h"

namespace Saltwake::WorldShip {

/// Fades the sprites of a sea background in when it appears and, asked to, out again.
class AlphaBackgroundComponent final : public Component {
public:
    float FadeTime = 1;

    /// Full strength at once.
    void ShowImmediately();
    /// Begins the fade out; the callers of the route use it so.
    void FadeIn();
    float Alpha() const { return _alpha; }

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Apply();

    std::vector<std::pair<Weak<Component>, float>> _sprites;
    float _elapsed = 0;
    float _alpha = 0;
    bool _showingUp = true;
    bool _fading = true;
    bool _collected = false;
};

} // namespace Saltwake::WorldShip
