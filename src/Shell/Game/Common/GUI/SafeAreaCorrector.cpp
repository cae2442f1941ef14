/*
 * Turns the safe area's left and right edges into fractions of the screen's width and sets them as
 * the rectangle's horizontal anchors, again whenever the area changes.
 */
#include "Shell/Game/Common/GUI/SafeAreaCorrector.h"

#include "Engine/Platform/Screen.h"
#include "Engine/UI/UIRect.h"

namespace Saltwake::Game {

Bounds SafeAreaCorrector::CurrentSafeArea() {
    return Screen::SafeArea();
}

void SafeAreaCorrector::Apply(const Bounds& safeArea) {
    const float left = safeArea.min.x / Screen::Size().x;
    const float right = safeArea.max.x / Screen::Size().x;
    UIRect& rect = UIRect::Of(GetSceneObject());
    Vector2 min = rect.AnchorMin();
    Vector2 max = rect.AnchorMax();
    if (Math::Approximately(min.x, max.x)) {
        // With a safe area from 0.05 to 0.95, an anchor at 0 moves to 0.05 and one at 1 to 0.95;
        // one at exactly 0.5 goes right.
        min.x = max.x = min.x < 0.5f ? left : right;
    } else {
        min.x = left;
        max.x = right;
    }
    rect.SetAnchors(min, max);
    _previousSafeArea = safeArea;
}

void SafeAreaCorrector::OnUpdate() {
    if (const Bounds safeArea = CurrentSafeArea(); safeArea != _previousSafeArea) Apply(safeArea);
}

} // namespace Saltwake::Game
