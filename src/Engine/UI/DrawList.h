#pragma once

#include "Engine/UI/UIContext.h"

#include <cstdint>
#include <vector>

namespace Saltwake::Engine {

class Canvas;
class UIElement;
class UIPainter;
class UIRect;

/// The elements of some canvases from the back to the front, each with its context: the one order
/// that both painting and hit testing go by. It holds until the scene changes.
class DrawList {
public:
    struct Entry {
        /// Null in the entry of the probe.
        UIElement* Element = nullptr;
        const Canvas* Root = nullptr;
        UIContext Context;
        bool Paints = true;
        bool Blocks = false;

        /// `point` is in the world of the entry's canvas.
        bool Stops(Vector2 point) const;
    };

    /// Empties the list. A `probe` gets an entry of its own, if it is shown.
    void Begin(const UIRect* probe = nullptr);
    void Add(const Canvas& root);
    void Sort();

    const std::vector<Entry>& Entries() const { return _entries; }
    /// `pixelsPerUnit` is how large one world unit appears.
    void Paint(UIPainter& painter, float pixelsPerUnit) const;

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

    void Visit(const UIRect& rect, UIContext context);
    void VisitChildren(const UIRect& rect, const UIContext& context);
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
};

} // namespace Saltwake::Engine
