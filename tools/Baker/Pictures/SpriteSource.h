#pragma once

#include "Baker/Core/Cache.h"
#include "Baker/Pictures/Image.h"

#include <glm/vec2.hpp>

#include <map>

namespace Saltwake::Baker {

/// All that decides how one sprite comes out. Lengths are in the drawing's own units, y down.
struct SpriteSource {
    std::string Name;
    /// SVG elements, with every definition that they refer to.
    std::string Markup;
    glm::vec2 Corner{};
    glm::vec2 Size{};
    glm::vec2 Pivot{};
    /// Texels per unit of the drawing.
    float Density = 2;
    /// Units of the drawing per unit of the world.
    float WorldUnit = 32;
    /// Left, top, right and bottom of a nine-slice sprite; otherwise empty.
    std::vector<float> Border;
    bool Trim = false;
    std::map<std::string, glm::vec2> Points;
    /// Sprites of one group are drawn together, so they go on one page of their atlas; empty for none.
    std::string Group;

    /// A text that differs between any two sources with different pictures.
    std::string PictureRecipe() const;
};

/// Gives sprites whose source files have all been read. Posing a figure takes a while, and is not
/// needed when its atlas is in the cache.
using SpriteSupplier = std::function<std::vector<SpriteSource>()>;

/// A drawn sprite. `Corner` is where its first texel lies in the untrimmed picture.
struct Picture {
    Image Texels;
    glm::vec2 Corner{};
};

/// Draws the sprites on all cores, or takes them from the cache.
std::vector<Picture> DrawSprites(const std::vector<SpriteSource>& sprites, const Cache& cache);

} // namespace Saltwake::Baker
