#pragma once

#include "Base/Math.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class Button;
class Camera;
class Text;
} // namespace Saltwake::Engine
namespace Saltwake::Futures {
class IFuture;
}

namespace Saltwake::World {

class HeroPartyView;

struct BubbleUIBaseView : Component, IView {
    Weak<UIRect> Back;
    Weak<UIRect> TextTransform;
    Weak<Engine::Button> SkipButton;
    Weak<Engine::Button> SkipButton1;
    Weak<Text> Text;

    void Describe(Fields& fields) override;
};

/// A phrase that floats over a point of the world, a scene object or the party: it fades in, may type itself
/// out, waits, fades out and closes itself.
class BubbleUIBase : public UIObject<BubbleUIBaseView> {
public:
    static constexpr float FadeTime = 0.3f;
    static constexpr float Margin = 40;
    static constexpr float Lift = 3;

    /// Shows the rest of the text and goes to the fade-out.
    void HideAndDrop();
    /// Before the bubble shows: the locale key of its phrase, which then follows a change of language.
    void SetPhraseKey(std::string key) { _phraseKey = std::move(key); }
    bool AllVisible() const;

protected:
    BubbleUIBase(std::string phrase, float timeout, bool center, float typeWriterSpeed);
    BubbleUIBase(Vector3 position, std::string phrase, float timeout, bool center, float typeWriterSpeed);
    BubbleUIBase(SceneObject& worldPoint, std::string phrase, float timeout, bool center,
                 float typeWriterSpeed);
    BubbleUIBase(HeroPartyView& heroPartyView, std::string phrase, float timeout, bool center,
                 float typeWriterSpeed);

    void OnInitialize() override;
    /// Starts the show routine.
    void ShowBubble();

    float _typeWriterSpeed = 0;

private:
    Routine Show();
    void OnLateUpdate();
    void TypeWriter(float deltaTime);
    void Place();
    /// Sizes the back to the text.
    void Fit();

    Weak<SceneObject> _worldPoint;
    std::string _phrase;
    std::string _phraseKey;
    int _languageRevision = 0;
    float _timeout = 0;
    Weak<Camera> _camera;
    bool _center = false;
    Vector3 _position{};
    bool _usePos = false;
    float _eta = 0;
    Ref<Futures::IFuture> _dummyBreak;
    Ref<Futures::IFuture> _waitFuture;
    Weak<HeroPartyView> _heroPartyView;
};

/// A line of a scripted dialog. A tap during typing finishes the text, the next one closes the bubble.
class DialogBubbleUI final : public BubbleUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Hud/DialogBubble"};
    static constexpr float SkipSpeed = 0.007f;

    using BubbleUIBase::BubbleUIBase;
    DialogBubbleUI(Vector3 position, std::string phrase, float timeout, bool center, float typeWriterSpeed)
        : BubbleUIBase(position, std::move(phrase), timeout, center, typeWriterSpeed) {}
    DialogBubbleUI(SceneObject& worldPoint, std::string phrase, float timeout, bool center,
                   float typeWriterSpeed)
        : BubbleUIBase(worldPoint, std::move(phrase), timeout, center, typeWriterSpeed) {}

    /// The dialog ends the bubble itself.
    void SetCantSkip() { _cantSkip = true; }
    void Skip();

private:
    void OnInitialize() override;

    int _skipPhase = 0;
    bool _cantSkip = false;
};

/// A remark in passing; a tap closes it.
class WorldBubbleUI final : public BubbleUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Hud/WorldBubble"};

    WorldBubbleUI(Vector3 position, std::string phrase, float timeout, bool center, float typeWriterSpeed)
        : BubbleUIBase(position, std::move(phrase), timeout, center, typeWriterSpeed) {}
    WorldBubbleUI(SceneObject& worldPoint, std::string phrase, float timeout, bool center,
                  float typeWriterSpeed)
        : BubbleUIBase(worldPoint, std::move(phrase), timeout, center, typeWriterSpeed) {}
    WorldBubbleUI(HeroPartyView& heroPartyView, std::string phrase, float timeout, bool center,
                  float typeWriterSpeed)
        : BubbleUIBase(heroPartyView, std::move(phrase), timeout, center, typeWriterSpeed) {}

    void Skip() { HideAndDrop(); }

private:
    void OnInitialize() override;
};

/// Opens the bubble in the world screen's bubbles part, or on "WorldCanvas" while there is none.
void ShowBubble(IUIObject& bubble);

} // namespace Saltwake::World
