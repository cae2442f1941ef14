#pragma once

#include "Base/Object.h"
#include "Engine/UI/PointerEvent.h"

#include <vector>

namespace Saltwake::Engine {

class Canvas;
class SceneObject;
class UIElement;
class UISystem;
struct Touch;

/// Turns each frame's touches, mouse and wheel into the pointer events of elements.
class PointerRouter {
public:
    explicit PointerRouter(UISystem& system) : _system(system) {}

    void Update();
    /// The pointer came down on an element that takes presses, and is still down.
    bool IsPressing(int64_t pointerId) const;

private:
    /// The elements of one object that take an event.
    struct Receivers {
        Weak<SceneObject> Owner;
        std::vector<Weak<UIElement>> Elements;

        static Receivers Find(SceneObject* from, PointerEventKind kind);
        void Send(PointerEventKind kind, const PointerEvent& event) const;
        /// Whether the pointer could still reach them where they are: they have not been switched off, nor
        /// hidden with their canvas, nor have they stopped answering, as the controls of a closing window do.
        bool CanBeReached() const;
    };

    /// One pointer, from its press to its release.
    struct Gesture {
        PointerEvent Event;
        Weak<const Canvas> Root;
        Vector2 ScreenPressPosition;
        Receivers Pressed;
        Receivers Dragged;
        bool IsDragging = false;
    };

    void Begin(const Touch& touch);
    void Move(Gesture& gesture, const Touch& touch);
    void End(Gesture& gesture, const Touch* touch);
    /// The wheel and hovering, which fingers do not have.
    void UpdateMouse();
    void Hover(Receivers receivers, const PointerEvent& event);

    UISystem& _system;
    std::vector<Gesture> _gestures;
    Receivers _hovered;
    Vector2 _mousePosition;
    /// `UIElement::PointerArrangement` and `UIRect::PointerPlacement` when the mouse was last looked at.
    int _pointerArrangement = 0;
    int _pointerPlacement = 0;
    /// The pointer is the mouse, which has moved since a finger last touched.
    bool _isMouseOver = false;
};

} // namespace Saltwake::Engine
