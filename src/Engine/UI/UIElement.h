#pragma once

#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/UIRect.h"

namespace Saltwake::Engine {

class UIPainter;
struct UIContext;

/// A component that lives in a rectangle: it may paint there, change how the objects below are
/// painted, ask for a size, or take pointer events. Its object gets a `UIRect` if it has none.
class UIElement : public Component {
public:
    UIRect& GetRect() const { return *_rect; }
    /// Enabled, whether or not its object is active.
    bool TakesPart() const { return IsEnabled() && !IsDoomed(); }

    /// Disabling it stops its pointer events only: it is still painted and still blocks.
    virtual bool StaysWhenDisabled() const { return false; }

    /// Changes the context of its own object and of all below.
    virtual void Enter(UIContext&) {}
    /// Changes the context of the objects below only.
    virtual void EnterChildren(UIContext&) {}
    virtual void Paint(UIPainter&) {}
    virtual bool PaintsOverChildren() const { return false; }

    /// The size of what it shows. The height is for the rectangle's present width.
    virtual LayoutSize Measure(LayoutAxis) { return {}; }

    /// A pointer stops at its rectangle.
    virtual bool BlocksPointer() const { return false; }
    /// An event rises from where the pointer stopped to the first object with an element that
    /// takes its kind.
    virtual bool Takes(PointerEventKind) const { return false; }
    virtual void OnPointer(PointerEventKind, const PointerEvent&) {}

    void OnAttach() override;

private:
    Ref<UIRect> _rect;
};

} // namespace Saltwake::Engine
