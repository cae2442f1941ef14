#include "Baker/Pictures/Packer.h"

#include <glm/common.hpp>

#include <algorithm>
#include <numeric>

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

/// Pages count first, because each one more can cost draw calls; then texels.
std::pair<size_t, long> Cost(const Packing& packing) {
    long texels = 0;
    for (const glm::ivec2& page : packing.PageSizes) {
        texels += page.x * page.y;
    }
    return {packing.PageSizes.size(), texels};
}

} // namespace

Packing Pack(const std::vector<glm::ivec2>& boxes, int pageLimit) {
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](size_t index) { return std::pair(-boxes[index].y, index); });

    int widest = 1;
    for (const glm::ivec2& box : boxes) {
        widest = std::max(widest, box.x);
    }
    Packing best = PackShelves(boxes, order, {pageLimit, pageLimit});
    for (int width = pageLimit - WidthStep; width >= widest; width -= WidthStep) {
        Packing other = PackShelves(boxes, order, {width, pageLimit});
        if (Cost(other) < Cost(best)) {
            best = std::move(other);
        }
    }
    return best;
}

} // namespace Saltwake::Baker
