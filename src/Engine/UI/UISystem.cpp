/*
 * Keeps the root canvases and answers the questions and paint calls that need them in drawing
 * order. Hit tests, tap points and overflow checks go through ListAll, which brings layout up to
 * date, then fills and sorts the draw list; FindHit reads that from the front. DrawInWorld paints
 * a single canvas, while DrawOnScreen paints the screen's canvases and then the immediate GUI.
 * They all refill the one draw list, so its entries hold only until the next of these calls.
 */
#include "Engine/UI/UISystem.h"

#include "Base/Lists.h"
#include "Base/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/DropDown.h"
#include "Engine/UI/Grid.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ImmediateGui.h"
#include "Engine/UI/LineLayout.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/OpacityGroup.h"
#include "Engine/UI/PointerTrigger.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextField.h"
#include "Engine/UI/TouchControls.h"
#include "Engine/UI/UIParticles.h"
#include "Engine/UI/WorldCanvasRenderer.h"
#include "Engine/UI/WorldText.h"

namespace Saltwake::Engine {

namespace {

/// Anything fainter counts as hidden.
constexpr float FaintestVisible = 0.05f;

void RegisterComponents() {
    RegisterComponent<Button>("Button");
    RegisterComponent<Canvas>("Canvas");
    RegisterComponent<CanvasScaler>("CanvasScaler");
    RegisterComponent<Column>("Column");
    RegisterComponent<DropDown>("DropDown");
    RegisterComponent<Grid>("Grid");
    RegisterComponent<Image>("Image");
    RegisterComponent<Mask>("Mask");
    RegisterComponent<OpacityGroup>("OpacityGroup");
    RegisterComponent<PointerTrigger>("PointerTrigger");
    RegisterComponent<RawImage>("RawImage");
    RegisterComponent<Row>("Row");
    RegisterComponent<ScrollView>("ScrollView");
    RegisterComponent<Slider>("Slider");
    RegisterComponent<Text>("Text");
    RegisterComponent<TextField>("TextField");
    RegisterComponent<TouchButton>("TouchButton");
    RegisterComponent<TouchStick>("TouchStick");
    RegisterComponent<UIParticles>("UIParticles");
    RegisterComponent<UIRect>("Rect");
    RegisterComponent<WorldCanvasRenderer>("WorldCanvasRenderer");
    RegisterComponent<WorldText>("WorldText");
}

/// The frontmost of the entries that stops a pointer at that point of the screen.
UISystem::Hit FindHit(std::span<const DrawList::Entry> entries, Vector2 screenPoint) {
    // Entries run from back to front, so the search starts at the end.
    for (size_t i = entries.size(); i-- > 0;) {
        const DrawList::Entry& entry = entries[i];
        const auto point = entry.Blocks ? entry.Root->ScreenToWorld(screenPoint) : std::nullopt;
        if (point && entry.Stops(*point))
            return {&entry.Element->GetSceneObject(), entry.Root, *point, entry.Context.Answers};
    }
    return {};
}

/// The part of the probe's rectangle that is on the screen and not clipped.
std::optional<Bounds> ShownArea(const UIRect& rect, const DrawList::Entry& probe) {
    const Bounds area = rect.WorldBounds().Intersection(probe.Context.Clip.value_or(rect.WorldBounds()));
    const auto min = probe.Root->WorldToScreen(area.min);
    const auto max = probe.Root->WorldToScreen(area.max);
    if (!min || !max) return std::nullopt;
    const Bounds shown = Bounds{*min, *max}.Intersection({{}, Screen::Size()});
    // Less than a pixel either way counts as not shown: 300 by 0.5 gives nothing.
    return shown.Width() >= 1 && shown.Height() >= 1 ? std::optional(shown) : std::nullopt;
}

} // namespace

UISystem::UISystem() {
    RegisterComponents();
    Assets::RegisterKind(".theme.json",
                         [](const AssetFile& file) -> Ref<Asset> { return Theme::Load(file); });
    // The destructor has to remove this same delegate, or the overlay would keep calling a
    // destroyed module.
    Graphics::Instance().Overlay.Add({this, &UISystem::DrawOnScreen});
}

UISystem::~UISystem() {
    Graphics::Instance().Overlay.Remove({this, &UISystem::DrawOnScreen});
}

const Theme& UISystem::GetTheme() {
    if (!_theme) _theme = Assets::Load<Theme>(Theme::DefaultAddress);
    return *_theme;
}

void UISystem::SetTranslator(Delegate<std::string(const std::string&)> translator) {
    _translator = std::move(translator);
    ++_languageRevision;
    for (Text* text : Scenes::FindComponents<Text>(true)) {
        // Other words may take another size, so these texts are measured again at the next layout.
        if (text->FollowsLanguage()) text->GetRect().InvalidateContent();
    }
}

std::string UISystem::Translate(const std::string& key) const {
    return _translator ? _translator(key) : key;
}

void UISystem::SetFocus(TextField* field) {
    // The old field is told while it still has the focus, so whatever it does to the focus
    // meanwhile is overwritten below. Null clears the focus without telling the field.
    if (field && _focus) _focus->Unfocus();
    _focus = field;
    Input::SetTextInput(field != nullptr);
}

void UISystem::AddRoot(Canvas& canvas) {
    // The list holds plain pointers, so a canvas has to leave through RemoveRoot before it is
    // destroyed.
    _roots.push_back(&canvas);
}

void UISystem::RemoveRoot(Canvas& canvas) {
    RemoveFirst(_roots, &canvas);
}

void UISystem::OnLayout() {
    // Walks a snapshot, so that roots may come and go during layout. Each canvas takes its size
    // first, as the layout below it builds on that.
    for (Canvas* root : Snapshot(_roots)) {
        Log::Guarded([&] {
            root->FitToScreen();
            root->GetRect().RefreshLayout();
        });
    }
}

const std::vector<DrawList::Entry>& UISystem::ListAll(const UIRect* probe) {
    // Layout comes first so that a question asked in the middle of a frame sees present positions.
    // The probe puts an entry without an element at the rectangle's place in the order; what
    // follows it lies in front.
    OnLayout();
    _drawList.Begin(probe);
    for (const Canvas* root : _roots) _drawList.Add(*root);
    _drawList.Sort();
    return _drawList.Entries();
}

UISystem::Hit UISystem::HitTest(Vector2 screenPoint) {
    // The immediate GUI lies over the canvases, so a point under it hits none of them.
    return ImmediateGui::Instance().Covers(screenPoint) ? Hit() : FindHit(ListAll(), screenPoint);
}

bool UISystem::IsPointerOverUI(Vector2 screenPoint) {
    return ImmediateGui::Instance().Covers(screenPoint) || HitTest(screenPoint);
}

bool UISystem::IsCovered(const UIRect& rect, Vector2 screenPoint) {
    const std::span entries = ListAll(&rect);
    // Without a probe entry the span is empty, and only the immediate GUI can cover the rectangle.
    // Hits within it, such as its children, do not count.
    const Hit hit =
        FindHit({std::ranges::find(entries, nullptr, &DrawList::Entry::Element), entries.end()}, screenPoint);
    return ImmediateGui::Instance().Covers(screenPoint) ||
           (hit && !hit.Target->IsWithin(rect.GetSceneObject()));
}

UISystem::TapPoint UISystem::FindTapPoint(SceneObject& object) {
    const auto refuse = [&](std::string_view why) {
        return TapPoint{{}, fmt::format(R"("{}" {})", object.Path(), why)};
    };
    const UIRect* rect = UIRect::Find(object);
    if (!rect) return refuse("is no part of the UI");
    if (!object.IsActiveInHierarchy()) return refuse("is inactive");

    const std::span entries = ListAll(rect);
    const auto probe = std::ranges::find(entries, nullptr, &DrawList::Entry::Element);
    if (probe == entries.end()) return refuse("is on no enabled canvas, or scrolled out of sight");
    if (probe->Context.Tint.a < FaintestVisible) return refuse("is faded out");
    if (!probe->Context.TakesInput) return refuse("lets the pointer through");
    const std::optional<Bounds> area = ShownArea(*rect, *probe);
    if (!area) return refuse("is clipped or off the screen");

    // A backdrop is covered in its middle, so the search goes on towards the edges.
    std::string cover;
    // Tries 25 points, the middle first: in an area 200 by 100 with its corner at the origin, that
    // is (100, 50), then (100, 25).
    for (const float x : {0.5f, 0.25f, 0.75f, 0.02f, 0.98f}) {
        for (const float y : {0.5f, 0.25f, 0.75f, 0.02f, 0.98f}) {
            const Vector2 point = area->min + area->Size() * Vector2(x, y);
            const bool isUnderGui = ImmediateGui::Instance().Covers(point);
            const Hit hit = FindHit({probe, entries.end()}, point);
            if (!isUnderGui && (!hit || hit.Target->IsWithin(object))) return {point};
            // Here either the GUI covers the point or something foreign was hit, so Target is not
            // null when it is read. The first cover found is the one reported.
            if (cover.empty()) cover = isUnderGui ? "the immediate GUI" : hit.Target->Path();
        }
    }
    return refuse(fmt::format(R"(is covered by "{}")", cover));
}

std::vector<Text*> UISystem::FindOverflowingTexts() {
    std::vector<Text*> texts;
    for (const DrawList::Entry& entry : ListAll()) {
        Text* text = As<Text>(entry.Element);
        // The label of a field slides instead.
        if (!text || text->GetSceneObject().GetComponentInParent<TextField>()) continue;
        if (entry.Context.Tint.a >= FaintestVisible && text->Block().Overflows()) texts.push_back(text);
    }
    return texts;
}

void UISystem::DrawInWorld(const Canvas& root, Batcher& batcher) {
    // Uses a painter of its own, as the screen's quads may still be waiting for their late flush.
    _worldPainter.Discard();
    _drawList.Begin();
    _drawList.Add(root);
    _drawList.Sort();
    // Screen pixels per world unit: a screen 1080 high over a view 10 high gives 108.
    _drawList.Paint(_worldPainter, Screen::Size().y / batcher.View().Height());
    _worldPainter.Flush(batcher);
}

void UISystem::DrawOnScreen(Batcher& batcher) {
    // A screenshot may be asked for at any point of a frame.
    OnLayout();
    _painter.Discard();
    _drawList.Begin(nullptr, true);
    for (const Canvas* root : _roots) {
        if (root->IsOnScreen()) _drawList.Add(*root);
    }
    _drawList.Sort();
    _drawList.Paint(_painter, 1);
    // Painted last to lie over the canvases, which is the order HitTest assumes.
    ImmediateGui::Instance().Paint(_painter);
    // The overlay is drawn after the cameras, which are recorded meanwhile.
    _painter.FlushLater(batcher);
}

} // namespace Saltwake::Engine
