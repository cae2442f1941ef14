#pragma once

#include "Base/Math.h"
#include "Base/Signal.h"
#include "Engine/Scene/Component.h"
#include "Runtime/Futures/IFuture.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Engine {
class AudioClip;
}

namespace Saltwake::Game {

/// The curtain: a panel that slides in from one side to hide the screen, and out to the other. It sits on
/// that panel, whose parent is its canvas, and lives in the scene "Splash" for the whole run.
class SplashComponent final : public Component {
public:
    SplashComponent();
    ~SplashComponent() override;

    /// Throws while "Splash" is not loaded.
    static SplashComponent& Instance();
    /// None while "Splash" is not loaded, as in a world without the shell.
    static SplashComponent* Find();

    Signal<> CurtainStarted;
    /// Not for a close that was interrupted.
    Signal<> Curtained;
    Signal<> RevealStarted;
    /// Also for an opening that was interrupted.
    Signal<> Revealed;

    bool CanvasDisabled() const { return _canvasDisabled; }
    // Both keep their values during a slide.
    bool IsCurtained() const { return _isCurtained; }
    bool IsRevealed() const { return !_isCurtained; }

    // Each cancels the slide under way, starts from its own beginning and returns the running future.
    Ref<IFuture> CurtainScreen();
    /// Done at once while the canvas is off.
    Ref<IFuture> RevealScreen(float wait = 0, bool disableCanvas = true);

    void EnableCanvas(bool enable);
    /// Puts the panel beside the screen, or over it, at once.
    void SetState(bool open);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { _quitting = true; }

private:
    Ref<IFuture> Slide(Vector2 from, Vector2 to);
    void CancelSlide();
    void BuildLikelyPrograms();
    void OnCurtained();
    void OnRevealed();
    void DisableCanvas() { EnableCanvas(false); }

    float _time = 0.5f;
    Ref<AudioClip> _clip;
    Vector2 _openPos{2500, 0};
    Vector2 _openPos1{-2500, 0};
    Vector2 _closePos{0, 0};

    Weak<SceneObject> _canvas;
    Ref<IFuture> _future;
    /// The wait until the programs built ahead are asked for, as the curtain begins to move. A new slide
    /// cancels it.
    Ref<IFuture> _buildAhead;
    bool _canvasDisabled = false;
    bool _isCurtained = false;
    bool _quitting = false;
};

} // namespace Saltwake::Game
