#pragma once

#include "Baker/Figures/Cloth.h"
#include "Baker/Figures/Skeleton.h"
#include "Baker/Pictures/Drawing.h"

namespace Saltwake::Baker {

/// A stretch of a figure's drawing that moves with one bone.
struct SkinPart {
    enum class Motion {
        Rigid,
        /// Bends along the bone and those below it.
        Limb,
        /// Bends along `Drape`.
        Cloth,
        /// Its paths take the shape that `Blade` has just swept.
        Trail,
    };

    Motion Kind = Motion::Rigid;
    /// Light lies behind the body and gets no outline.
    bool IsLight = false;
    size_t Bone = 0;
    Baker::Cloth Drape;
    glm::vec2 Blade[2]{};
    /// Flags of the animation that must be set, and that must not, for the part to show.
    std::string When;
    std::string Unless;
    std::map<std::string, glm::vec2> Points;

    /// The part's markup, cut open where the data of each bending path belongs, and those paths.
    std::vector<std::string> Texts;
    std::vector<std::vector<Outline>> Paths;
};

/// The parts of a figure from back to front: the groups directly under the root of its drawing.
struct Skin {
    std::vector<SkinPart> Parts;
    std::string Definitions;

    /// The parts of each drawing in `gear` go where `body` has an empty group with their "data-slot".
    Skin(const Drawing& body, const std::vector<Drawing>& gear, const Skeleton& skeleton);

private:
    void Add(const Drawing& drawing, pugi::xml_node group, const Skeleton& skeleton);
};

} // namespace Saltwake::Baker
