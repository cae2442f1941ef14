#include "Baker/Pictures/Packer.h"

#include <glm/common.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <optional>

namespace Saltwake::Baker {

namespace {

constexpr int WidthStep = 128;

/// Puts each box, the tallest first, on the first shelf with room for it.
Packing PackShelves(const std::vector<glm::ivec2>& boxes, const std::vector<size_t>& order,
                    glm::ivec2 limit) {
    Packing packing;
    packing.Places.resize(boxes.size());
    std::vector<Packing::Place> shelfEnds;
    for (const size_t index : order) {
        const glm::ivec2 box = boxes[index];
        auto shelf =
            std::ranges::find_if(shelfEnds, [&](const auto& end) { return end.Corner.x + box.x <= limit.x; });
        if (shelf == shelfEnds.end()) {
            if (packing.PageSizes.empty() || packing.PageSizes.back().y + box.y > limit.y) {
                packing.PageSizes.emplace_back(0, 0);
            }
            shelf = shelfEnds.insert(shelf, {packing.PageSizes.size() - 1, {0, packing.PageSizes.back().y}});
        }
        packing.Places[index] = *shelf;
        glm::ivec2& page = packing.PageSizes[shelf->Page];
        page = glm::max(page, shelf->Corner + box);
        shelf->Corner.x += box.x;
    }
    return packing;
}

/// Puts each box where its top ends lowest over the skyline of those placed before it, the leftmost of
/// equals, so that small boxes fill the room that shelves would leave above short neighbours. One page only:
/// nothing when the boxes do not fit on it.
std::optional<Packing> PackSkyline(const std::vector<glm::ivec2>& boxes, const std::vector<size_t>& order,
                                   glm::ivec2 limit) {
    struct Step {
        int X;
        int Width;
        int Y;
    };
    std::vector<Step> skyline{{0, limit.x, 0}};
    Packing packing;
    packing.Places.resize(boxes.size());
    packing.PageSizes.emplace_back(0, 0);
    for (const size_t index : order) {
        const glm::ivec2 box = boxes[index];
        std::optional<glm::ivec2> best;
        for (size_t first = 0; first < skyline.size(); ++first) {
            const int x = skyline[first].X;
            if (x + box.x > limit.x) break;
            int y = 0;
            for (size_t step = first; step < skyline.size() && skyline[step].X < x + box.x; ++step) {
                y = std::max(y, skyline[step].Y);
            }
            if (y + box.y > limit.y) continue;
            if (!best || y < best->y) best = glm::ivec2(x, y);
        }
        if (!best) return std::nullopt;
        packing.Places[index] = {0, *best};
        packing.PageSizes[0] = glm::max(packing.PageSizes[0], *best + box);

        // The box's top replaces the steps that it covers; a step that it covers in part keeps the rest.
        const int end = best->x + box.x;
        std::vector<Step> raised;
        for (const Step& step : skyline) {
            const int stepEnd = step.X + step.Width;
            if (stepEnd <= best->x || step.X >= end) {
                raised.push_back(step);
                continue;
            }
            if (step.X < best->x) raised.push_back({step.X, best->x - step.X, step.Y});
            if (step.X <= best->x) raised.push_back({best->x, box.x, best->y + box.y});
            if (stepEnd > end) raised.push_back({end, stepEnd - end, step.Y});
        }
        // Neighbours of one height are one step.
        skyline.clear();
        for (const Step& step : raised) {
            if (!skyline.empty() && skyline.back().Y == step.Y) skyline.back().Width += step.Width;
            else skyline.push_back(step);
        }
    }
    return packing;
}

/// Pages count first, because each one more can cost draw calls; then texels.
std::pair<size_t, long> Cost(const Packing& packing) {
    long texels = 0;
    for (const glm::ivec2& page : packing.PageSizes) {
        texels += page.x * page.y;
    }
    return {packing.PageSizes.size(), texels};
}

/// The orders in which boxes are tried on a skyline: each leaves other gaps, and a page takes the best.
constexpr int SkylineOrders = 4;

std::vector<size_t> Ordered(const std::vector<glm::ivec2>& boxes, std::vector<size_t> order, int way) {
    const auto key = [&](size_t index) {
        const glm::ivec2 box = boxes[index];
        switch (way) {
        case 0: return std::tuple(-box.y, 0, index);
        case 1: return std::tuple(-box.x, -box.y, index);
        case 2: return std::tuple(-box.x * box.y, -box.y, index);
        default: return std::tuple(-std::max(box.x, box.y), -box.y, index);
        }
    };
    std::ranges::sort(order, {}, key);
    return order;
}

/// The best packing of some of the boxes over the widths that are worth trying. A close search tries finer
/// widths and more orders, for the pages as they are written.
Packing PackSome(const std::vector<glm::ivec2>& boxes, std::vector<size_t> order, int pageLimit,
                 bool close = false) {
    order = Ordered(boxes, std::move(order), 0);
    int widest = 1;
    for (const size_t index : order) {
        widest = std::max(widest, boxes[index].x);
    }
    Packing best = PackShelves(boxes, order, {pageLimit, pageLimit});
    for (int width = pageLimit - WidthStep; width >= widest; width -= WidthStep) {
        Packing other = PackShelves(boxes, order, {width, pageLimit});
        if (Cost(other) < Cost(best)) {
            best = std::move(other);
        }
    }
    // Texels are held in memory as long as the page is loaded: what fits on one page is packed tighter.
    // Boxes that need several keep their shelves, so that which page each lies on stays as it was.
    const int step = close ? WidthStep / 8 : WidthStep;
    for (int way = 0; way < (close ? SkylineOrders : 1); ++way) {
        const std::vector<size_t> ordered = Ordered(boxes, order, way);
        for (int width = pageLimit; width >= widest; width -= step) {
            std::optional<Packing> other = PackSkyline(boxes, ordered, {width, pageLimit});
            if (other && Cost(*other) < Cost(best)) {
                best = std::move(*other);
            }
        }
    }
    return best;
}

bool FitsOnePage(const std::vector<glm::ivec2>& boxes, const std::vector<size_t>& order, int pageLimit) {
    long texels = 0;
    for (const size_t index : order) {
        texels += static_cast<long>(boxes[index].x) * boxes[index].y;
    }
    return texels <= static_cast<long>(pageLimit) * pageLimit &&
           PackSome(boxes, order, pageLimit).PageSizes.size() == 1;
}

/// Boxes that must share a page: a group, or a box of none.
struct Unit {
    std::vector<size_t> Members;
    /// A group, which has its page to itself.
    bool IsGroup = false;
};

std::vector<Unit> UnitsOf(const std::vector<glm::ivec2>& boxes, const std::vector<int>& groups,
                          int pageLimit) {
    std::map<int, std::vector<size_t>> byGroup;
    std::vector<Unit> units;
    for (size_t index = 0; index < boxes.size(); ++index) {
        if (groups[index] < 0) units.push_back({{index}});
        else byGroup[groups[index]].push_back(index);
    }
    for (auto& [group, members] : byGroup) {
        // A group too large for one page is spread like boxes of none.
        if (FitsOnePage(boxes, members, pageLimit)) {
            units.push_back({std::move(members), true});
            continue;
        }
        for (const size_t index : members) units.push_back({{index}});
    }
    const auto area = [&](const Unit& unit) {
        long texels = 0;
        for (const size_t index : unit.Members) {
            texels += static_cast<long>(boxes[index].x) * boxes[index].y;
        }
        return texels;
    };
    std::ranges::stable_sort(units, std::greater<>(), area);
    return units;
}

/// Puts each group that fits a page on a page of its own, so that what is drawn together is uploaded without
/// what is not; then the boxes of none, and those of groups too large for a page, the largest first, each
/// on the first of their pages that still holds it. Groups that share pages go there too, as wholes. Each
/// page is then packed on its own.
Packing PackGroups(const std::vector<glm::ivec2>& boxes, const std::vector<int>& groups, int pageLimit,
                   GroupPages rule) {
    std::vector<std::vector<size_t>> pages;
    size_t firstShared = 0;
    for (const auto& [unit, isGroup] : UnitsOf(boxes, groups, pageLimit)) {
        if (isGroup && rule == GroupPages::OwnPage) {
            pages.insert(pages.begin() + static_cast<std::ptrdiff_t>(firstShared++), unit);
            continue;
        }
        const auto fits = [&](const std::vector<size_t>& page) {
            std::vector<size_t> together = page;
            together.insert(together.end(), unit.begin(), unit.end());
            return FitsOnePage(boxes, together, pageLimit);
        };
        const auto page =
            std::ranges::find_if(pages.begin() + static_cast<std::ptrdiff_t>(firstShared), pages.end(), fits);
        if (page == pages.end()) pages.push_back(unit);
        else page->insert(page->end(), unit.begin(), unit.end());
    }

    Packing packing;
    packing.Places.resize(boxes.size());
    for (const std::vector<size_t>& members : pages) {
        const Packing alone = PackSome(boxes, members, pageLimit, true);
        for (const size_t index : members) {
            packing.Places[index] = {packing.PageSizes.size(), alone.Places[index].Corner};
        }
        packing.PageSizes.push_back(alone.PageSizes.front());
    }
    return packing;
}

} // namespace

Packing Pack(const std::vector<glm::ivec2>& boxes, int pageLimit, const std::vector<int>& groups,
             GroupPages pages) {
    if (std::ranges::any_of(groups, [](int group) { return group >= 0; })) {
        return PackGroups(boxes, groups, pageLimit, pages);
    }
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    return PackSome(boxes, order, pageLimit, true);
}

} // namespace Saltwake::Baker
