/*
 * Pads a UI rectangle at the sides according to the screen's height over its width. OnUpdate
 * watches the safe area; on a change it refits the canvases above and calls Do, which interpolates
 * a padding, applies it and then measures the resulting width to cap it. In expand mode Do also
 * switches the current canvas's scaler, and a count of enabled containers, shared by them all,
 * tells OnDestroy whether to switch it back.
 */
#include "Shell/Game/Common/GUI/DynamicUIContainer.h"

#include "Engine/ApplicationStatic.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Canvas.h"
#include "Shell/Game/Common/GUI/CanvasHelper.h"

#include <algorithm>

namespace Saltwake::Game {
namespace {

ApplicationStatic<int> enabledCount;

float ScreenRatio() {
    return Screen::Size().y / Screen::Size().x;
}

} // namespace

void DynamicUIEntry::Describe(Fields& fields) {
    fields.Optional("name", Name);
    fields.Required("ratio", Ratio);
    fields.Optional("padding", Padding);
}

int DynamicUIContainer::DynamicUIContainerCount() {
    return *enabledCount;
}

Bounds DynamicUIContainer::CurrentSafeArea() {
    return Screen::SafeArea();
}

UIRect& DynamicUIContainer::RectTransform() const {
    return UIRect::Of(GetSceneObject());
}

void DynamicUIContainer::Do() {
    // Stores the new size and compares the old one in a single step, so a repeated call for the
    // same screen ends here.
    if (std::exchange(_screenSize, Screen::Size()) == Screen::Size()) return;

    const float padding = FindNearest() * _screenSize.x;
    SetSideMargins(padding);
    const float excess = RectTransform().Size().x - _maxWidth;
    // The excess is what is left after the first margins, and half of it goes on each side. With
    // margins of 100, a width of 2756 and a maximum of 2556, the excess is 200, so the margins
    // become 200 and the width 2556.
    if (IsScreenWiderThanListed() && excess > 0) SetSideMargins(std::abs(padding) + excess * 0.5f);

    if (_expandMode) {
        _canvasScaler = CanvasHelper::GetCurrentCanvas().GetSceneObject().GetComponent<CanvasScaler>();
        _canvasScaler->SetMatchMode(ScreenMatch::Expand);
    }
    _previousSafeArea = CurrentSafeArea();
}

float DynamicUIContainer::FindNearest() const {
    if (_values.size() < 2) return 0;
    if (_values.front().Ratio > _values.back().Ratio) {
        throw ArgumentError("The first ratio of a DynamicUIContainer is greater than its last");
    }
    // Screens beyond either end of the list get the padding of that end.
    const float ratio = Math::Clamp(ScreenRatio(), _values.front().Ratio, _values.back().Ratio);
    for (size_t i = 0; i + 1 < _values.size(); ++i) {
        const DynamicUIEntry& low = _values[i];
        const DynamicUIEntry& high = _values[i + 1];
        if (low.Ratio <= ratio && ratio <= high.Ratio) {
            // Between the points (0.4, 0.1) and (0.6, 0), a ratio of 0.5 gives t = 0.5 and a
            // padding of 0.05. Two points of equal ratio would divide by zero, so the first one's
            // padding is taken.
            const float t = high.Ratio > low.Ratio ? (ratio - low.Ratio) / (high.Ratio - low.Ratio) : 0;
            return low.Padding + t * (high.Padding - low.Padding);
        }
    }
    throw Error("DynamicUIContainer::FindNearest");
}

void DynamicUIContainer::SetSideMargins(float margin) {
    UIRect& rect = RectTransform();
    // The right offset is negative because both edges move inwards; the vertical offsets are reset
    // to zero.
    rect.SetOffsets({margin, 0}, {-margin, 0});
    rect.RefreshLayout();
}

bool DynamicUIContainer::IsScreenWiderThanListed() const {
    if (_values.empty()) throw InvalidOperationError("A DynamicUIContainer has no values");
    // The ratio is height over width, so a smaller one means a wider screen.
    return ScreenRatio() < std::ranges::min_element(_values, {}, &DynamicUIEntry::Ratio)->Ratio;
}

void DynamicUIContainer::Describe(Fields& fields) {
    fields.Required("values", _values);
    fields.Optional("maxWidth", _maxWidth);
    fields.Optional("expandMode", _expandMode);
}

void DynamicUIContainer::OnEnable() {
    ++*enabledCount;
}

void DynamicUIContainer::OnUpdate() {
    if (CurrentSafeArea() == _previousSafeArea) return;
    // The canvas would take on a new screen size only later in this frame, and the width is measured now.
    for (const UIRect* rect = &RectTransform(); rect; rect = rect->Parent()) {
        if (Canvas* canvas = rect->GetCanvas()) canvas->FitToScreen();
    }
    Do();
}

void DynamicUIContainer::OnDisable() {
    --*enabledCount;
}

void DynamicUIContainer::OnDestroy() {
    if (_canvasScaler && *enabledCount == 0) _canvasScaler->SetMatchMode(ScreenMatch::WidthOrHeight);
}

} // namespace Saltwake::Game
