#include "Engine/UI/DrawList.h"

#include "Base/Log.h"
#include "Base/Prefetch.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UIPainter.h"
#include "Engine/UI/UISystem.h"

#include <algorithm>
#include <array>
#include <span>
#include <tuple>

namespace Saltwake::Engine {

namespace {

/// How far a cell's badges and glow may stick out of it and still be painted while it is clipped.
constexpr float CullMargin = 32;
/// How far below a root canvas's rectangle the first rectangles lie that keep what they paint: the
/// HUD's panels of bars, buttons and map, each under the one object that holds them all. Those below them
/// keep theirs as well, for the frames in which the panel around them changes.
constexpr int PanelDepth = 2;

int paintCount = 0;

bool IsListed(const UIElement& element) {
    return element.IsActiveAndEnabled() || (element.StaysWhenDisabled() && !element.IsDoomed());
}

} // namespace

bool DrawList::Entry::Stops(Vector2 point) const {
    return Blocks && (!Context.Clip || Context.Clip->Contains(point)) &&
           Element->GetSceneObject().WorldTransform().Determinant() != 0 &&
           Element->GetRect().ContainsWorldPoint(point);
}

void DrawList::Begin(const UIRect* probe, bool keepsPanels) {
    _entries.clear();
    _places.clear();
    _probe = probe;
    _keepsPanels = keepsPanels && !probe;
}

void DrawList::Add(const Canvas& root) {
    _root = &root;
    _rootOnScreen = root.IsOnScreen();
    Visit(root.GetRect(), {}, 0);
}

void DrawList::Push(const Entry& entry) {
    // The canvases of the screen lie over those of the world.
    _places.push_back({_rootOnScreen, entry.Context.SortingLayerId, entry.Context.SortingOrder,
                       static_cast<std::uint32_t>(_entries.size())});
    _entries.push_back(entry);
}

void DrawList::Sort() {
    // The entries come in runs of one place, those of a canvas or of a canvas within it that sorts on
    // its own: the runs are put in order, equals keeping theirs, and the entries moved once.
    const auto rank = [](const Place& place) { return std::tie(place.OnScreen, place.Layer, place.Order); };
    _runs.clear();
    for (const Place& place : _places) {
        if (_runs.empty() || rank(place) != rank(_runs.back())) _runs.push_back(place);
    }
    if (std::ranges::is_sorted(_runs, {}, rank)) return;
    for (std::size_t run = 0; run < _runs.size(); ++run) {
        _runs[run].End =
            run + 1 < _runs.size() ? _runs[run + 1].Index : static_cast<std::uint32_t>(_places.size());
    }
    // The runs are few and nearly in order, as the same canvases come in the same order from frame to
    // frame: each goes after its equals among those before it, and nothing is allocated.
    for (auto run = _runs.begin() + 1; run != _runs.end(); ++run) {
        const auto place = std::ranges::upper_bound(_runs.begin(), run, rank(*run), {}, rank);
        std::rotate(place, run, run + 1);
    }

    _sorted.clear();
    _places.clear();
    for (const Place& run : _runs) {
        for (std::uint32_t index = run.Index; index < run.End; ++index) {
            _places.push_back(
                {run.OnScreen, run.Layer, run.Order, static_cast<std::uint32_t>(_sorted.size())});
            _sorted.push_back(_entries[index]);
        }
    }
    std::swap(_entries, _sorted);
}

void DrawList::Visit(const UIRect& rect, const UIContext& context, int depth) {
    if (_keepsPanels && depth >= PanelDepth) VisitKept(rect, context, depth);
    else VisitRect(rect, context, depth);
}

void DrawList::VisitKept(const UIRect& rect, const UIContext& context, int depth) {
    const PaintRecord::Key from{context, _root, _root->RestingDensity(),
                                UISystem::Instance().LanguageRevision(), GlyphAtlas::Instance().Generation()};
    // The rectangle is at hand; what it kept is another load, put off while the rectangle has changed.
    PaintRecord* kept = rect._kept.get();
    const bool holdsStill = !rect._changed && kept && kept->From == from;
    if (holdsStill && kept->IsWhole) {
        kept->Changing = false;
        if (!kept->Runs.empty()) Push({.Root = _root, .Context = context, .Kept = kept});
        return;
    }

    const std::size_t first = _entries.size();
    const bool isSteadyAround = std::exchange(_isSteady, true);
    VisitRect(rect, context, depth);
    const bool isSteady = std::exchange(_isSteady, isSteadyAround && _isSteady);
    // What moves with time is listed afresh in every frame, and so is all around it.
    if (!isSteady) {
        rect._changed = true;
        return;
    }
    if (!kept) kept = (rect._kept = std::make_unique<PaintRecord>()).get();
    PaintRecord& record = *kept;
    // One that lists nothing is whole as it is. One that changed in the frame before as well, as what
    // flies or fills up does, would be written down only to be let go: it is written down once it
    // holds still.
    const bool writes = first == _entries.size() || holdsStill || !record.Changing;
    record.Changing = !holdsStill;
    record.From = from;
    record.IsWhole = first == _entries.size();
    if (!writes) return;
    record.Runs.clear();
    record.Vertices.clear();
    // What it holds is written down with it, and what was kept below it is copied in: a rectangle
    // below that was to be written down as well is listed afresh the next time that it is needed.
    for (std::size_t index = first; index < _entries.size(); ++index) _entries[index].Panel = &rect;
}

void DrawList::VisitRect(const UIRect& rect, UIContext context, int depth) {
    if (_keepsPanels) rect._changed = false;
    // Listing reads no more than it must: each element's handle and state are looked at once.
    constexpr std::size_t Room = 8;
    std::array<UIElement*, Room> room;
    std::vector<UIElement*> more;
    std::span<UIElement* const> listed;
    if (const auto& elements = rect.Elements(); elements.size() <= Room) {
        std::size_t count = 0;
        for (UIElement* element : elements) {
            if (element && IsListed(*element)) room[count++] = element;
        }
        listed = {room.data(), count};
    } else {
        for (UIElement* element : elements) {
            if (element && IsListed(*element)) more.push_back(element);
        }
        listed = more;
    }
    const auto forEachElement = [&](auto action) {
        for (UIElement* element : listed) action(*element);
    };
    if (_keepsPanels && depth >= PanelDepth) {
        // A canvas within sorts on its own, and a button that is switched off may be let go unseen.
        if (rect.GetCanvas()) _isSteady = false;
        forEachElement([&](const UIElement& element) {
            if (!element.IsSteady() || !element.IsActiveAndEnabled()) _isSteady = false;
        });
    }

    if (const Canvas* canvas = rect.GetCanvas(); canvas && !canvas->IsEnabled()) context.IsShown = false;
    forEachElement([&](UIElement& element) { element.Enter(context); });
    if (context.IsShown) {
        if (&rect == _probe) Push({nullptr, _root, context, false});
        forEachElement([&](UIElement& element) {
            Push({&element, _root, context, !element.PaintsOverChildren(),
                  context.TakesInput && element.BlocksPointer()});
        });
    }
    if (rect.GetSceneObject().ChildCount() > 0) {
        UIContext inner = context;
        forEachElement([&](UIElement& element) { element.EnterChildren(inner); });
        VisitChildren(rect, inner, depth + 1);
    }
    forEachElement([&](UIElement& element) {
        if (context.IsShown && element.PaintsOverChildren()) Push({&element, _root, context});
    });
}

void DrawList::VisitChildren(const UIRect& rect, const UIContext& context, int depth) {
    // The members of a layout are culled in their parent's space, which touches none of their
    // transforms: a long list then costs little more than the cells that are seen.
    const SceneObject& object = rect.GetSceneObject();
    std::optional<Bounds> view;
    if (context.Clip && rect.OwnLayout()) {
        const Bounds clip = BoundsOf(object.WorldTransform().Inverse(), *context.Clip);
        view = Bounds{clip.min - CullMargin, clip.max + CullMargin};
    }

    // Every child's object, and then every child's rectangle, is asked for before any is visited. A
    // child is whole before its parent holds it, so its lifetime need not be read.
    const auto& children = object.Children();
    for (const Ref<SceneObject>& child : children) Prefetch(child.Held(), sizeof(SceneObject));
    for (const Ref<SceneObject>& child : children) Prefetch(UIRect::Find(*child.Held()), sizeof(UIRect));
    for (const Ref<SceneObject>& held : children) {
        const SceneObject* child = held.Held();
        const UIRect* member = UIRect::Find(*child);
        if (!member || !child->IsActive()) continue;
        if (view && !member->IgnoresLayout()) {
            const Vector2 corner = Vector2(child->LocalPosition()) + member->Area().min;
            if (!view->Overlaps(Bounds::FromCorner(corner, member->Size()))) {
                // Only its local placement was read, which may change without a word.
                _isSteady = false;
                continue;
            }
        }
        Visit(*member, context, depth);
    }
}

int DrawList::PaintCount() {
    return paintCount;
}

void DrawList::Paint(UIPainter& painter, float pixelsPerUnit) const {
    // The entries of a panel that is written down follow one another.
    const UIRect* recording = nullptr;
    bool isFaultless = true;
    const auto endRecording = [&] {
        if (!recording) return;
        painter.EndRecording();
        if (!isFaultless) {
            recording->_kept->IsWhole = false;
            recording->_changed = true;
        }
        recording = nullptr;
    };
    for (const Entry& entry : _entries) {
        if (entry.Panel != recording) {
            endRecording();
            if (entry.Panel) {
                recording = entry.Panel;
                isFaultless = true;
                painter.BeginRecording(*recording->_kept);
            }
        }
        if (entry.Kept) {
            painter.Replay(*entry.Kept);
            continue;
        }
        if (!entry.Paints || entry.Context.Tint.a <= 0) continue;
        painter.BeginElement(entry.Element->GetRect(), entry.Context,
                             {pixelsPerUnit, entry.Root->RestingDensity(), entry.Root->IsOnScreen()});
        ++paintCount;
        if (!Log::Guarded([&] { entry.Element->Paint(painter); })) isFaultless = false;
    }
    endRecording();
}

} // namespace Saltwake::Engine
