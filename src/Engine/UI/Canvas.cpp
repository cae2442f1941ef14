/*
 * Decides whether a canvas acts as a root, fits a root on the screen to the screen's size, and
 * resets sorting and clipping for what lies below it. UpdateRole compares the wanted role with
 * _actsAsRoot and tells UISystem only of a change; FitToScreen then asks the scaler beside the
 * canvas for a scale and imposes a size on the rectangle. ReleaseRect undoes that once the canvas
 * comes to lie inside another.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Platform/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/UISystem.h"
#include "Engine/UI/WorldCanvasRenderer.h"

#include <cmath>

namespace Saltwake::Engine {

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

Canvas* Canvas::Outer() const {
    for (const UIRect* rect = GetRect().Parent(); rect; rect = rect->Parent()) {
        if (Canvas* canvas = rect->GetCanvas()) return canvas;
    }
    return nullptr;
}

float Canvas::RestingDensity() const {
    // FitToScreen has put the scale into the object. A world canvas is measured against the design
    // height instead: a screen 1080 high gives 1080 / 720 = 1.5.
    return IsOnScreen() ? GetSceneObject().LocalScale().y
                        : Screen::Size().y / CanvasScaler::DesignResolution.y;
}

std::optional<Vector2> Canvas::ScreenToWorld(Vector2 point) const {
    // FitToScreen makes one world unit of a screen root one pixel, so the point needs no
    // conversion.
    if (IsOnScreen()) return point;
    return _camera ? std::optional<Vector2>(_camera->ScreenToWorld({point, 0})) : std::nullopt;
}

std::optional<Vector2> Canvas::WorldToScreen(Vector2 point) const {
    if (IsOnScreen()) return point;
    return _camera ? std::optional<Vector2>(_camera->WorldToScreen({point, 0})) : std::nullopt;
}

void Canvas::FitToScreen() {
    if (!_actsAsRoot || !IsOnScreen()) return;
    SceneObject& object = GetSceneObject();
    UIRect& rect = GetRect();
    // At least one pixel a side, so that a screen of size zero yields no zero scale to divide by.
    const Vector2 screen = glm::max(Screen::Size(), 1.0f);
    const CanvasScaler* scaler = Scaler();
    const float scale = scaler && scaler->IsEnabled() ? scaler->ScaleFor(screen) : 1;

    // On a 1920 x 1080 screen with a scale of 1.5, the rectangle measures 1280 x 720 units, and
    // the object's scale brings it back to full size.
    rect._imposedSize = screen / scale;
    rect.Resolve();
    if (object.LocalScale() != Vector3(scale)) object.SetLocalScale(Vector3(scale));
    // Puts the rectangle's lower left corner at the world's origin: a pivot of 0.5 on 1920 x 1080
    // lies at (960, 540).
    if (const Vector3 pivot{screen * rect.Pivot(), 0}; object.Position() != pivot) object.SetPosition(pivot);
}

const CanvasScaler* Canvas::Scaler() {
    // Finding none is remembered too, until CanvasScaler::OnAttach clears _scalerKnown. One that
    // was found and has since gone is looked for again.
    if (!_scalerKnown || (_scalerFound && (!_scaler || _scaler->IsDoomed()))) {
        _scaler = GetSceneObject().GetComponent<CanvasScaler>();
        _scalerKnown = true;
        _scalerFound = static_cast<bool>(_scaler);
    }
    return _scaler.Get();
}

void Canvas::ReleaseRect() {
    if (!std::exchange(GetRect()._imposedSize, std::nullopt)) return;
    GetSceneObject().SetLocalScale(Vector3(1));
    GetRect().Resolve();
}

void Canvas::UpdateRole() {
    const bool actsAsRoot = IsActiveAndEnabled() && IsRoot();
    // The flag is stored before anything else happens, since FitToScreen below returns at once
    // unless it is set.
    if (std::exchange(_actsAsRoot, actsAsRoot) == actsAsRoot) return;
    if (!actsAsRoot) return UISystem::Instance().RemoveRoot(*this);
    UISystem::Instance().AddRoot(*this);
    FitToScreen();
}

void Canvas::Enter(UIContext& context) {
    if (!_overridesSorting && !_actsAsRoot) return;
    context.SortingLayerId = _sortingLayerId;
    context.SortingOrder = _sortingOrder;
    // Shows this canvas again even where a disabled canvas around it has hidden its contents.
    context.IsShown = true;
    context.Clip.reset();
    context.AlphaMask = nullptr;
}

void Canvas::Describe(Fields& fields) {
    // Loading goes through an optional to tell whether an order was given. OverrideSorting is read
    // later, so a value given for it has the last word.
    std::optional<int> order;
    if (fields.IsLoading()) fields.Optional("Order", order);
    else fields.Optional("Order", _sortingOrder);
    // Whoever gives a canvas an order means it to count.
    if (order) std::tie(_sortingOrder, _overridesSorting) = std::pair(*order, true);

    fields.Optional("OverrideSorting", _overridesSorting);
    fields.Optional("SortingLayerId", _sortingLayerId);
    fields.Optional("Space", _space);
    fields.Optional("Camera", _camera);
    if (fields.IsLoading() && !IsOnScreen()) GetSceneObject().GetOrAddComponent<WorldCanvasRenderer>();
}

void Canvas::OnAttach() {
    UIElement::OnAttach();
    GetRect()._canvas = this;
}

void Canvas::OnParentChanged() {
    if (!IsRoot()) ReleaseRect();
    UpdateRole();
    MarkPointerArrangementChanged();
}

void Canvas::OnElementEnabled() {
    UpdateRole();
}

void Canvas::OnElementDisabled() {
    UpdateRole();
}

void Canvas::OnElementFieldChanged(const void* field) {
    // As a clip or the editor sets them.
    if (field == &_sortingOrder || field == &_sortingLayerId || field == &_overridesSorting)
        MarkPointerArrangementChanged();
}

void CanvasScaler::SetMatchMode(ScreenMatch mode) {
    _mode = mode;
    if (Canvas* canvas = GetSceneObject().GetComponent<Canvas>()) canvas->FitToScreen();
}

void CanvasScaler::OnAttach() {
    // The canvas may have found none so far.
    if (Canvas* canvas = GetSceneObject().GetComponent<Canvas>()) canvas->_scalerKnown = false;
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    const Vector2 ratio = screenSize / glm::max(_reference, 1.0f);
    // For ratios of 2 and 1, no match gives 1, a match of 0 gives 2, and one of 0.5 gives about
    // 1.41.
    if (_mode == ScreenMatch::Expand || !_match) return std::min(ratio.x, ratio.y);
    return std::pow(ratio.x, 1 - *_match) * std::pow(ratio.y, *_match);
}

void CanvasScaler::Describe(Fields& fields) {
    fields.Optional("Reference", _reference);
    fields.Optional("Mode", _mode);
    fields.Optional("Match", _match);
}

} // namespace Saltwake::Engine
