#include "tests/Shell/Support/FingerSizes.h"

#include "Engine/Platform/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ImmediateGui.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/PointerTrigger.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UI/UISystem.h"
#include "tests/Shell/Support/UnansweredButtons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Saltwake::Game {

using namespace Engine;

namespace {

/// The controls that a finger may find smaller than `FingerSize`.
const SmallByNeed smallByNeed[] = {
    {"/BackgroundButton",
     "The dimmed screen around a window, which closes it at a tap, shows only the margin that the "
     "window leaves, 24 px on the usual screen; the window's close button is the control for it."},
};

std::vector<Vector2> CornersOf(const Bounds& area) {
    return {area.min, area.max, {area.min.x, area.max.y}, {area.max.x, area.min.y}};
}

bool TakesPresses(const UIElement& element) {
    if (!element.IsActiveAndEnabled()) return false;
    if (const auto* button = dynamic_cast<const Button*>(&element))
        return button->IsInteractable() && (!IsVeil(*button) || !button->Clicked.IsEmpty());
    if (const auto* slider = dynamic_cast<const Slider*>(&element)) return slider->IsInteractable();
    if (const auto* trigger = dynamic_cast<const PointerTrigger*>(&element))
        return !trigger->Down.IsEmpty() || !trigger->Up.IsEmpty() || !trigger->Clicked.IsEmpty();
    return element.Takes(PointerEventKind::Down) || element.Takes(PointerEventKind::Click);
}

/// Part of it is hidden by the mask of the list or the scroll view that holds it: a corner of it where a
/// press lands on neither the control nor another control. (Where another control's reach lies over it, it is
/// measured as it is.)
bool IsCutOff(SceneObject& control, const std::vector<SceneObject*>& controls) {
    if (!control.GetComponentInParent<Mask>()) return false;
    UISystem& system = UISystem::Instance();
    const UISystem::TapPoint tap = system.FindTapPoint(control);
    const UISystem::Hit hit = tap.Point ? system.HitTest(*tap.Point) : UISystem::Hit();
    if (!hit.Root) return false;
    const Bounds area = UIRect::Find(control)->WorldBounds();
    for (const Vector2& corner : CornersOf(area)) {
        const std::optional<Vector2> point =
            hit.Root->WorldToScreen(corner + (area.Center() - corner) * 0.02f);
        if (!point) return true;
        const UISystem::Hit at = system.HitTest(*point);
        const bool onControl = at.Target && std::ranges::any_of(controls, [&](const SceneObject* other) {
                                   return at.Target->IsWithin(*other);
                               });
        if (!onControl) return true;
    }
    return false;
}

/// The developer's tools of the immediate GUI lie over some of it: they are no part of what a player presses.
bool IsUnderDeveloperTools(const SceneObject& control) {
    const Canvas* root = control.GetComponentInParent<Canvas>();
    const Bounds area = UIRect::Find(control)->WorldBounds();
    for (const float x : {0.02f, 0.25f, 0.5f, 0.75f, 0.98f}) {
        for (const float y : {0.02f, 0.25f, 0.5f, 0.75f, 0.98f}) {
            const std::optional<Vector2> point = root->WorldToScreen(area.min + area.Size() * Vector2(x, y));
            if (point && ImmediateGui::Instance().Covers(*point)) return true;
        }
    }
    return false;
}

} // namespace

bool IsSmallByNeed(std::string_view path, std::span<const SmallByNeed> list) {
    return std::ranges::any_of(
        list, [&](const SmallByNeed& entry) { return path.find(entry.Path) != std::string_view::npos; });
}

float PixelsPerDesignPixel(const Canvas& root) {
    if (root.IsOnScreen()) return root.GetSceneObject().LocalScale().x;
    const Vector2 screen = Screen::Size();
    return std::min(screen.x / 1280.f, screen.y / 720.f);
}

Vector2 PressableSize(SceneObject& control, float limit) {
    UISystem& system = UISystem::Instance();
    const UISystem::TapPoint tap = system.FindTapPoint(control);
    if (!tap.Point) return {};
    const UISystem::Hit hit = system.HitTest(*tap.Point);
    if (!hit.Root) return {};
    const auto lands = [&](Vector2 point) {
        const UISystem::Hit at = system.HitTest(point);
        return at.Target && at.Target->IsWithin(control);
    };
    // Step by step of a design pixel from the middle of the control, or of the point tapped where something
    // covers that, as far as a press still lands on the control. The steps keep to the design's grid rather
    // than the screen's, so that a screen scaled down does not lose a design pixel to rounding.
    const float scale = PixelsPerDesignPixel(*hit.Root);
    const Vector2 origin =
        hit.Root->IsOnScreen() ? Vector2(hit.Root->GetSceneObject().Position()) : Vector2();
    const Vector2 middle = *hit.Root->WorldToScreen(UIRect::Find(control)->WorldBounds().Center());
    const Vector2 from = lands(middle) ? middle : *tap.Point;
    const Vector2 start = origin + (glm::floor((from - origin) / scale) + 0.5f) * scale;
    const int most = static_cast<int>(std::ceil(limit));
    const auto reach = [&](Vector2 direction) {
        int steps = 0;
        while (steps < most && lands(start + direction * (scale * static_cast<float>(steps + 1)))) ++steps;
        return static_cast<float>(steps);
    };
    return {reach({1, 0}) + reach({-1, 0}) + 1, reach({0, 1}) + reach({0, -1}) + 1};
}

void ExpectFingerSizedControls(std::string_view page, const SceneObject& root) {
    std::vector<SceneObject*> controls;
    for (const UIElement* element : root.GetComponentsInChildren<UIElement>()) {
        SceneObject& object = element->GetSceneObject();
        if (TakesPresses(*element) && std::ranges::find(controls, &object) == controls.end())
            controls.push_back(&object);
    }
    for (SceneObject* control : controls) {
        if (!UISystem::Instance().FindTapPoint(*control).Point || IsCutOff(*control, controls) ||
            IsUnderDeveloperTools(*control))
            continue;
        const std::string path = control->Path();
        if (IsSmallByNeed(path, smallByNeed)) continue;
        const Vector2 size = PressableSize(*control, FingerSize);
        EXPECT_TRUE(size.x >= FingerSize && size.y >= FingerSize)
            << page << ": " << path << " is " << size.x << "x" << size.y << " to a finger";
    }
}

} // namespace Saltwake::Game
