#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace Saltwake::Baker {

/// Where boxes lie on as few and as small pages as could be found.
struct Packing {
    struct Place {
        size_t Page = 0;
        glm::ivec2 Corner{};
    };

    std::vector<glm::ivec2> PageSizes;
    /// One for each box, in the order given.
    std::vector<Place> Places;
};

/// Lays out boxes, none larger than `pageLimit` either way, on pages no larger than that. `groups`, if
/// given, has one entry a box: boxes of the same group that is not -1 go on a page of their own together,
/// where a page can hold them all, since what is drawn together then shares a texture, and a page that is
/// drawn holds nothing that is not.
Packing Pack(const std::vector<glm::ivec2>& boxes, int pageLimit, const std::vector<int>& groups = {});

} // namespace Saltwake::Baker
