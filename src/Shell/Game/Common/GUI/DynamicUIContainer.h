#pragma once

#include "Base/Math.h"
#include "Engine/Scene/Component.h"
#include "Shell/Game/Library.h"

#include <vector>

namespace Saltwake::Engine {
class CanvasScaler;
class UIRect;
} // namespace Saltwake::Engine

namespace Saltwake::Game {

/// One point of a container's padding curve.
struct DynamicUIEntry {
    /// Only a label.
    std::string Name;
    /// The screen's height over its width.
    float Ratio = 0;
    /// On each side, as a fraction of the screen's width.
    float Padding = 0;

    void Describe(Fields& fields);
};

/// Narrows a rectangle that stretches sideways by a padding that depends on the screen's shape, and caps its
/// width on screens wider than any that it lists.
class DynamicUIContainer final : public Component {
public:
    /// How many are enabled.
    static int DynamicUIContainerCount();
    static Bounds CurrentSafeArea();
    UIRect& RectTransform() const;

    /// Lays the container out, unless it has been for this screen size.
    void Do();
    /// The padding for the present screen.
    float FindNearest() const;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnStart() override { OnUpdate(); }
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetSideMargins(float margin);
    bool IsScreenWiderThanListed() const;

    /// By rising ratio.
    std::vector<DynamicUIEntry> _values;
    float _maxWidth = 2556;
    /// Switches the current canvas's scaler to expanding, until the last container is gone.
    bool _expandMode = false;

    Vector2 _screenSize;
    Bounds _previousSafeArea;
    Weak<CanvasScaler> _canvasScaler;
};

} // namespace Saltwake::Game
