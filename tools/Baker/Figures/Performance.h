#pragma once

#include "Baker/Figures/Skin.h"

namespace Saltwake::Baker {

/// One skin going through one animation. It refers to the three things that it is made from.
class Performance {
public:
    struct Frame {
        /// SVG elements. Light is kept apart so that it gets no outline.
        std::string Body;
        std::string Light;
        std::map<std::string, glm::vec2> Points;
    };

    Performance(const Skeleton& skeleton, const Skin& skin, const Animation& animation);

    Frame Draw(int frame) const;

private:
    std::string DrawPart(const SkinPart& part, int frame, const std::vector<Joint>& joints) const;
    Spine SpineOf(const SkinPart& part, int frame, const std::vector<Joint>& joints) const;
    Outline Sweep(const SkinPart& part, int frame) const;

    const Skeleton& _skeleton;
    const Skin& _skin;
    const Animation& _animation;
    std::map<const SkinPart*, std::vector<Spine>> _clothSpines;
};

} // namespace Saltwake::Baker
