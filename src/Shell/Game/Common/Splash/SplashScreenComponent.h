#pragma once

#include "Engine/Scene/Component.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Engine {
class SpriteRenderer;
}

namespace Saltwake::Game {

/// The picture that is shown while the game boots. It fades its own sprite in when it starts, and out when it
/// is asked to; a restart that waits for the server shows it again.
class SplashScreenComponent final : public Component {
public:
    /// Throws while "Splash" is not loaded.
    static SplashScreenComponent& Instance();

    /// Starts the fade-in again, also after a fade-out.
    void Show();
    /// Takes effect when the fade-in has ended.
    void Hide() { _hideTimeEtc = 0; }
    /// The fade-out has ended.
    bool IsCompleted() const { return _isCompleted; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override { Show(); }
    void OnUpdate() override;

private:
    static constexpr float NotBegun = -1;

    void SetAlpha(float alpha);

    float _showTime = 2;
    float _hideTime = 1;
    Weak<SpriteRenderer> _sprite;

    float _showTimeEtc = NotBegun;
    float _hideTimeEtc = NotBegun;
    bool _isCompleted = false;
};

} // namespace Saltwake::Game
