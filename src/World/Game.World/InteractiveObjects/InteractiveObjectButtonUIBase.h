#pragma once

#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class Button;
class Image;
class Text;
} // namespace Saltwake::Engine
namespace Saltwake::Zelmo {
class ITimer;
}

namespace Saltwake::World {

struct InteractiveObjectButtonUIBaseView : Component, IView {
    Weak<Text> Name;
    Weak<Engine::Button> Button;
    Weak<Image> Icon;

    void Describe(Fields& fields) override;
};

/// The HUD's button of one interactive object. A tap runs the kind's action once and locks the button for a
/// second of real time.
class InteractiveObjectButtonUIBase : public UIObject<InteractiveObjectButtonUIBaseView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/InteractiveObjects/InteractiveObjectButton"};
    static constexpr float LockTime = 1;

    /// Where a button stands among the others: the lowest first.
    enum class ButtonOrder : int32_t { Quest = 1, Use = 2, OpenWindow = 3, Dialog = 4, Movement = 5 };

    virtual ButtonOrder GetOrder() const = 0;

    /// The tap handler of the view's button.
    void Click();
    void Unlock(ITimer&) { _lock = false; }
    bool IsLocked() const { return _lock; }

protected:
    void OnInitialize() override;
    void OnDrop() override;

    virtual void InnerOnClick() = 0;

    bool _lock = false;

private:
    Ref<ITimer> _unlockTimer;
};

} // namespace Saltwake::World
