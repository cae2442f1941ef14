#pragma once

#include "Runtime/Futures/Routine.h"
#include "Shell/Game/Common/GUI/GUIBehaviour.h"
#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// The two cinematic bars of a dialog, at the top and the bottom of the screen. The dialog's actions close
/// them over the scene, slide them in and take them away again, and wait for `Finished` after each. A slide
/// ignores every further request until it has ended. The dialog's run owns them and drops them at its end.
class CameraShuttersUI final : public GUIBehaviour {
public:
    static constexpr std::string_view PrefabPath = "UI/CameraShutters";
    static constexpr float SlideTime = 0.3f;

    explicit CameraShuttersUI(AnySceneObject parent);

    void Create() override;

    /// Shows both bars at once and raises `DialogEvents::DialogStart`.
    void Hide();
    /// Slides the bars in over the scene's edges.
    void Open();
    /// Puts the bars off screen and slides them back to their rest; raises `DialogEvents::DialogFinish`
    /// when they are there.
    void Remove();

    bool Finished() const { return _finished; }
    void SetFinished(bool finished) { _finished = finished; }
    bool IsSliding() const { return _lock; }

private:
    Routine Slide(Vector2 up, Vector2 down, bool announceFinish);

    Weak<UIRect> _up;
    Weak<UIRect> _down;
    bool _lock = false;
    bool _finished = false;
    bool _first = true;
};

} // namespace Saltwake::World
