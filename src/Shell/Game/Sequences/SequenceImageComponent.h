#pragma once

#include "Base/Color.h"
#include "Base/Math.h"
#include "Base/Signal.h"
#include "Engine/Scene/Component.h"
#include "Shell/Game/Library.h"

#include <array>
#include <vector>

namespace Saltwake::Engine {
class AudioClip;
class ParticleEmitter;
class SpriteRenderer;
class WorldText;
} // namespace Saltwake::Engine

namespace Saltwake::Game {

/// One picture of a comic, on a sprite's object: it fades and slides in when the player shows it. A picture
/// with a master, such as a figure or a caption on a panel, follows that one's fade with a lag.
class SequenceImageComponent final : public Component {
public:
    static constexpr float ProgressTime = 0.4f;

    /// As the strip measures it: by the sprite's own size and the object's own scale.
    static float HalfWidthOf(const SpriteRenderer& renderer);

    SequenceImageComponent();
    ~SequenceImageComponent() override;

    /// Raised by `Show` when there are clips to choose from.
    Signal<SequenceImageComponent&> SoundPlayed;

    /// Makes it transparent, and the host of its slaves.
    void Init();
    /// Both do nothing until the master has faded far enough.
    void Show();
    void Hide();
    void Tick(Vector3 cameraPosition);
    void SetPsAlpha(float alpha);

    /// In the world. A slave has those of its host.
    float LeftBound() const { return Bound(-1); }
    float RightBound() const { return Bound(1); }
    bool IsShowed() const { return _state == State::ShowState; }
    float Progress01() const { return _progress / ProgressTime; }
    SequenceImageComponent* Host() const { return _host; }

    const std::vector<Ref<AudioClip>>& PlayOnShow() const { return _playOnShow; }
    Color ShaftsColor() const { return _shaftsColor; }
    bool WantsParticleGroup(int group) const { return _particleGroups.at(group); }

    void Describe(Fields& fields) override;
    void OnDestroy() override { SoundPlayed.Clear(); }

private:
    enum class State { Initial = 0, ShowState = 1, HideState = 2 };

    float Bound(float side) const;
    Vector2 SlideDirection() const;
    void SetAlpha(float alpha);
    void Place(float cameraX);

    /// The side from which it slides in.
    bool _up = false;
    bool _down = false;
    bool _left = false;
    bool _right = false;
    Weak<SequenceImageComponent> _master;
    std::vector<Weak<SequenceImageComponent>> _slaves;
    float _showLinkTime = 0.5f;
    float _hideLinkTime = 0.5f;
    std::vector<Ref<AudioClip>> _playOnShow;
    Color _shaftsColor = Color::Black();
    /// Below 0, the alpha of its particles is left alone.
    float _psAlphaMod = 1;
    std::array<bool, 5> _particleGroups{true};
    float _parallax = 0;
    float _parallaxY = 0;
    float _offsetY = 0;

    Weak<SequenceImageComponent> _host;
    Weak<SpriteRenderer> _sr;
    Weak<WorldText> _text;
    std::vector<Weak<ParticleEmitter>> _pss;
    Vector2 _showOffset;
    Vector2 _currentShowOffset;
    Vector2 _localStartPosition;
    float _globalStartX = 0;
    State _state = State::Initial;
    float _progress = 0;
};

} // namespace Saltwake::Game
