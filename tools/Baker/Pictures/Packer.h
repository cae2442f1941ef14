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

/// How the boxes of a group keep together.
enum class GroupPages {
    /// A group has its page to itself: a page that is drawn holds nothing that is not.
    OwnPage,
    /// Groups share pages, each group on one where a page can hold it: groups that are drawn together,
    /// such as figures that fight side by side, then share textures.
    Shared
};

/// Lays out boxes, none larger than `pageLimit` either way, on pages no larger than that. `groups`, if
/// given, has one entry a box: boxes of the same group that is not -1 go on one page together, where a page
/// can hold them all, since what is drawn together then shares a texture.
Packing Pack(const std::vector<glm::ivec2>& boxes, int pageLimit, const std::vector<int>& groups = {},
             GroupPages pages = GroupPages::OwnPage);

} // namespace Saltwake::Baker
