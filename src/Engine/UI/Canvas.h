#pragma once

#include "Engine/UI/UIElement.h"

#include <utility>

namespace Saltwake::Engine {

class Camera;
class CanvasScaler;

enum class CanvasSpace { Screen, World };
SALTWAKE_ENUM_NAMES(CanvasSpace, Screen, World)

/// The surface on which the UI below it is shown. A root canvas covers the screen, over all
/// cameras, or lies in the world like a sprite. One inside another may sort apart from it.
///
/// A disabled canvas shows nothing and takes no input, though its objects stay active; only those
/// inside it that override sorting go on.
class Canvas final : public UIElement {
public:
    Canvas();
    ~Canvas() override;

    bool IsRoot() const { return !Outer(); }
    bool IsOnScreen() const { return _space == CanvasSpace::Screen; }

    /// Such a canvas also escapes the masks around it.
    bool OverridesSorting() const { return _overridesSorting; }
    void SetOverridesSorting(bool overrides) { Reorder(_overridesSorting, overrides); }
    int SortingLayerId() const { return _sortingLayerId; }
    void SetSortingLayerId(int id) { Reorder(_sortingLayerId, id); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { Reorder(_sortingOrder, order); }

    /// For a root: how many pixels a unit of its rectangles covers while nothing is scaled.
    float RestingDensity() const;
    /// For a root: a point of the screen in its world. None for a world canvas without a camera.
    std::optional<Vector2> ScreenToWorld(Vector2 point) const;
    std::optional<Vector2> WorldToScreen(Vector2 point) const;
    /// For a root on the screen: takes on the screen's size and the scaler's scale.
    void FitToScreen();

    void Enter(UIContext& context) override;
    void Describe(Fields& fields) override;
    void OnAttach() override;
    void OnParentChanged() override;
    void OnElementEnabled() override;
    void OnElementDisabled() override;
    void OnElementFieldChanged(const void* field) override;
    bool ArrangesPointer() const override { return true; }

private:
    friend class CanvasScaler;

    template <class T>
    void Reorder(T& field, T value) {
        if (std::exchange(field, value) != value) MarkPointerArrangementChanged();
    }
    Canvas* Outer() const;
    /// Joins or leaves the roots, as its flags and ancestors now ask.
    void UpdateRole();
    void ReleaseRect();
    /// The scaler beside it, the one that GetComponent would find, which each layout asks for.
    const CanvasScaler* Scaler();

    int _sortingOrder = 0;
    int _sortingLayerId = 0;
    bool _overridesSorting = false;
    CanvasSpace _space = CanvasSpace::Screen;
    /// Through which a world canvas takes input.
    Weak<Camera> _camera;
    bool _actsAsRoot = false;
    /// What Scaler found, looked for again once that is destroyed or another scaler joins the object.
    Weak<CanvasScaler> _scaler;
    bool _scalerKnown = false;
    bool _scalerFound = false;
};

enum class ScreenMatch {
    /// Scales by the width, the height or a blend of the two.
    WidthOrHeight,
    /// The canvas is never smaller than the reference on either side.
    Expand
};
SALTWAKE_ENUM_NAMES(ScreenMatch, WidthOrHeight, Expand)

/// Beside a root canvas, scales it so that a layout made for one resolution suits every screen.
/// Without one, a unit of the canvas is a pixel.
class CanvasScaler final : public Component {
public:
    static constexpr Vector2 DesignResolution{1280, 720};

    Vector2 ReferenceResolution() const { return _reference; }
    ScreenMatch MatchMode() const { return _mode; }
    void SetMatchMode(ScreenMatch mode);

    float ScaleFor(Vector2 screenSize) const;

    void Describe(Fields& fields) override;
    void OnAttach() override;

private:
    Vector2 _reference = DesignResolution;
    ScreenMatch _mode = ScreenMatch::WidthOrHeight;
    /// 0 matches the width and 1 the height. When absent, whichever side is the tighter.
    std::optional<float> _match;
};

} // namespace Saltwake::Engine
