#pragma once

#include "Engine/UI/UIContext.h"

#include <cstdint>
#include <vector>

namespace Saltwake::Engine {

class Canvas;
class UIElement;
class UIPainter;
class UIRect;
struct PaintRecord;

/// The elements of some canvases from the back to the front, each with its context: the one order
/// that both painting and hit testing go by. It holds until the scene changes.
///
/// Listed for the screen, a rectangle two or more below a root canvas that holds nothing that moves
/// with time is written down as it is painted; while nothing below marks it, it then has one entry
/// that lays what was written. So where one bar of a panel fills, the panel's other parts are laid as
/// they were, and only the path down to the bar is listed and painted.
class DrawList {
public:
    struct Entry {
        /// Null in the entry of the probe and in that of a kept rectangle.
        UIElement* Element = nullptr;
        const Canvas* Root = nullptr;
        UIContext Context;
        bool Paints = true;
        bool Blocks = false;
        /// What a kept rectangle painted, which the entry lays in place of all that it holds.
        const PaintRecord* Kept = nullptr;
        /// The outermost rectangle that it belongs to, while that is being written down.
        const UIRect* Panel = nullptr;

        /// `point` is in the world of the entry's canvas.
        bool Stops(Vector2 point) const;
    };

    /// Empties the list. A `probe` gets an entry of its own, if it is shown. Only a list for the
    /// screen, painted at once, keeps panels; it has no probe.
    void Begin(const UIRect* probe = nullptr, bool keepsPanels = false);
    void Add(const Canvas& root);
    void Sort();

    const std::vector<Entry>& Entries() const { return _entries; }
    /// `pixelsPerUnit` is how large one world unit appears.
    void Paint(UIPainter& painter, float pixelsPerUnit) const;
    /// How many times this process has painted an element; it stands still while kept panels are laid.
    static int PaintCount();

private:
    /// Where an entry goes in the order.
    struct Place {
        bool OnScreen = false;
        int Layer = 0;
        int Order = 0;
        std::uint32_t Index = 0;
        /// For the first place of a run: where the run ends.
        std::uint32_t End = 0;
    };

    void Visit(const UIRect& rect, const UIContext& context, int depth);
    void VisitKept(const UIRect& rect, const UIContext& context, int depth);
    void VisitRect(const UIRect& rect, UIContext context, int depth);
    void VisitChildren(const UIRect& rect, const UIContext& context, int depth);
    void Push(const Entry& entry);

    std::vector<Entry> _entries;
    /// One for each entry.
    std::vector<Place> _places;
    /// The first place of each run of equal places, while they are sorted.
    std::vector<Place> _runs;
    std::vector<Entry> _sorted;
    const Canvas* _root = nullptr;
    bool _rootOnScreen = false;
    const UIRect* _probe = nullptr;
    bool _keepsPanels = false;
    /// Within a rectangle that may be kept: whether all that it holds so far paints alike from frame to
    /// frame.
    bool _isSteady = true;
};

} // namespace Saltwake::Engine
