#pragma once

#include "Base/Math.h"
#include "Base/Signal.h"
#include "Engine/Scene/Component.h"
#include "Shell/Game/Sequences/SequenceCloseButton.h"
#include "Shell/Game/Sequences/SequencePanelSounds.h"

#include <array>
#include <vector>

namespace Saltwake::Engine {
class Camera;
class CanvasScaler;
class ParticleEmitter;
class UIRect;
} // namespace Saltwake::Engine

namespace Saltwake::Game {

class SequenceAmbientSoundComponent;
class SequenceBackScreenColorComponent;
class SequenceBackScreenComponent;
class SequenceImageComponent;
class SequencesFingerComponent;

/// The player of a comic. The panels are below its object, which it moves along as the reader drags a scroll
/// view; those that reach a band around the camera are shown. It runs on the engine's hooks, because the
/// game's loops may be frozen.
class SequenceMainComponent final : public Component {
public:
    static constexpr int ParticleGroupCount = 5;

    /// False while a comic's scene runs by itself, without the game's mixer and frame driver.
    static bool InGame();
    static void SetInGame(bool inGame);
    /// The colour of the light shafts; black means none.
    static Vector3 ShaftsColor();
    static void SetShaftsColor(Vector3 color);

    SequenceMainComponent();
    ~SequenceMainComponent() override;

    /// Raised once, when the close button has been held long enough.
    Signal<> Closed;

    bool IsClosed() const { return _isClosed; }
    /// Per channel, the strongest of the shaft colours that the shown panels ask for this frame; black when
    /// none does.
    Vector3 MaxColor() const;
    /// False when setting up has failed.
    bool CanBeClosed() const { return _isSetUp; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void SetUpParticleGroups();
    void SetUpPanels();
    void SetUpMarkers();
    void FitToScreen();

    void MoveStrip();
    void TickPanels();
    void ShowOrHide(SequenceImageComponent& panel);
    void TickShafts(float cameraX);
    void TickBackScreen(float cameraX);
    void CollectAndPlayPS();
    /// Plays or stops every system of a particle group; those already so are left as they are.
    void TryPsPlay(int group, bool play);
    void SetCurrentAmbientComponent();

    /// Half the width of the band on a 16:9 screen, in world units.
    float _borderFhd = 7;
    Weak<CanvasScaler> _canvasScaler;
    Weak<UIRect> _content;
    Weak<SequenceBackScreenComponent> _backScreen;
    Weak<SceneObject> _particleSystemRoot;
    Weak<SequencesFingerComponent> _finger;
    Weak<Camera> _camera;
    Ref<AudioClip> _sfxButton;

    /// Half the width of the band on this screen.
    float _border = 0;
    float _rightmostEdge = -5'000'000;
    Vector2 _screenSize;
    /// These three run from left to right.
    std::vector<Ref<SequenceImageComponent>> _sequenceImages;
    std::vector<Ref<SequenceAmbientSoundComponent>> _sequenceAmbientSounds;
    std::vector<Ref<SequenceBackScreenColorComponent>> _backColors;
    Weak<SequenceAmbientSoundComponent> _currentSequenceAmbient;
    std::array<std::vector<Ref<ParticleEmitter>>, ParticleGroupCount> _ps;
    /// The shaft colours of this frame, one for each shown panel that has one.
    std::vector<Vector3> _colors;
    Vector3 _prevContentPosition;
    SequenceCloseButton _closeButton;
    Ref<SequencePanelSounds> _sounds;
    bool _isSetUp = false;
    bool _isClosed = false;
};

} // namespace Saltwake::Game
