#pragma once

#include "Base/Math.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class ClipPlayer;
class Image;
class OpacityGroup;
class TouchStick;
} // namespace Saltwake::Engine
namespace Saltwake::Futures {
class IFuture;
}

namespace Saltwake::World {

struct OnScreenJoystickUIView : Component, IView {
    /// Where a thumb may take the stick.
    Weak<UIRect> JoystickWorkingArea;
    /// The stick at rest, shown while no thumb is down.
    Weak<SceneObject> FakeStick;
    /// Carries the stick, and is moved to the thumb.
    Weak<UIRect> Parent;
    /// The knob.
    Weak<Engine::Image> Image;
    Weak<Engine::OpacityGroup> CanvasGroup;
    /// An arrow that turns to the knob.
    Weak<UIRect> Navigate;
    Weak<Engine::TouchStick> Stick;
    Weak<Engine::ClipPlayer> Animation;

    void Describe(Fields& fields) override;
};

/// Puts the on-screen stick wherever the thumb comes down inside its working area, and hides it when the
/// thumb lets go. The stick itself feeds the hero's input; this part only places it, before the input system
/// reads it in the same frame.
class OnScreenJoystickUI final : public UIObject<OnScreenJoystickUIView> {
public:
    static constexpr std::string_view StickAppear = "AlphaAppear";
    static constexpr std::string_view StickHide = "AlphaHide";

    OnScreenJoystickUI() = default;

    /// Lower left corner and size, in screen pixels.
    struct ScreenRect {
        float X = 0, Y = 0, Width = 0, Height = 0;

        bool Contains(Vector2 point) const {
            return X <= point.x && point.x < X + Width && Y <= point.y && point.y < Y + Height;
        }
    };
    static ScreenRect RectTransformToScreenSpace(const UIRect& rectTransform);

    bool IsPressed() const { return _press; }
    bool IsStickHidden() const { return _isHidden; }

private:
    void OnInitialize() override;
    void OnShowStart() override;
    void OnHideStart() override;
    void OnHideFinish() override;
    void OnDrop() override;

    void OnPreInputSystem();
    /// Where a thumb may take the stick, in the screen's pixels as they are now.
    void MeasureAreas();
    void ShowStick();
    void HideStick();
    void SetNavigate(bool active);

    bool _press = false;
    Ref<IFuture> _hideFuture;
    Ref<IFuture> _showFuture;
    ScreenRect _workingRect;
    bool _isHidden = false;
    ScreenRect _parentRect;
};

} // namespace Saltwake::World
