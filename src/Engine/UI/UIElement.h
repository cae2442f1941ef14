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
    /// It paints and changes the context alike from frame to frame while none of its setters, fields,
    /// rectangles or objects changes. One that moves with time says no while it does.
    virtual bool IsSteady() const { return true; }

    /// The size of what it shows. The height is for the rectangle's present width.
    virtual LayoutSize Measure(LayoutAxis) { return {}; }

    /// A pointer stops at its rectangle.
    virtual bool BlocksPointer() const { return false; }
    /// An event rises from where the pointer stopped to the first object with an element that
    /// takes its kind.
    virtual bool Takes(PointerEventKind) const { return false; }
    virtual void OnPointer(PointerEventKind, const PointerEvent&) {}
    /// Grows whenever what stops the pointer, or the order in which it does, may have changed: an
    /// element that blocks, a canvas or a group switched on or off, a canvas reordered, a group that
    /// starts or stops answering. It stands still while only looks and places change.
    static int PointerArrangement();

    void OnAttach() override;
    void OnEnable() final;
    void OnDisable() final;
    void OnFieldChanged(const void* field) final;

protected:
    /// What it paints, or how it changes the context, is about to change.
    void MarkChanged() const { _rect->MarkChanged(); }
    static void MarkPointerArrangementChanged();
    /// Whether switching it on or off may change what the pointer meets.
    virtual bool ArrangesPointer() const { return BlocksPointer(); }

    virtual void OnElementEnabled() {}
    virtual void OnElementDisabled() {}
    virtual void OnElementFieldChanged(const void*) {}

private:
    Ref<UIRect> _rect;
};

} // namespace Saltwake::Engine
