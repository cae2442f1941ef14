/*
 * Draws the frames of one skin in one animation as SVG markup. The constructor solves the skeleton
 * at every cloth step and simulates all cloth in advance; `Draw` then solves the pose of one
 * frame, picks the parts that its flags allow and lets `DrawPart` place, bend or sweep each of
 * them. `Draw` changes no members, but the skeleton, skin and animation must outlive this object.
 */
#include "Baker/Figures/Performance.h"

#include <fmt/format.h>
#include <glm/common.hpp>

namespace Saltwake::Baker {

namespace {

/// How far above and below an elbow or knee a limb curves.
constexpr float JointRounding = 6;
constexpr float TrailFrames = 1.35f;
constexpr int TrailSamples = 32;

/// The part's markup with the data of each path given by `dataOf`.
template <class DataOf>
std::string Reassemble(const SkinPart& part, const DataOf& dataOf) {
    // `Texts` surrounds `Paths`, so it must have one entry more: text, path, text, path, text.
    std::string markup = part.Texts.front();
    for (size_t index = 0; index < part.Paths.size(); ++index) {
        markup += dataOf(part.Paths[index]) + part.Texts[index + 1];
    }
    return markup;
}

} // namespace

Performance::Performance(const Skeleton& skeleton, const Skin& skin, const Animation& animation)
    : _skeleton(skeleton), _skin(skin), _animation(animation) {
    std::map<size_t, std::vector<Joint>> anchorsByBone;
    for (float step = 0; step < animation.FrameCount() * Cloth::StepsPerFrame; ++step) {
        // Six steps make a frame, so step 9 is the pose at frame 1.5.
        const std::vector<Joint> joints = skeleton.Solve(animation.PoseAt(step / Cloth::StepsPerFrame));
        for (size_t bone = 0; bone < joints.size(); ++bone) {
            anchorsByBone[bone].push_back(joints[bone]);
        }
    }
    for (const SkinPart& part : skin.Parts) {
        if (part.Kind == SkinPart::Motion::Cloth) {
            // The part's address is the key, so the skin's parts must stay where they are in
            // memory for as long as this object is used.
            _clothSpines[&part] = part.Drape.Simulate(anchorsByBone[part.Bone], animation);
        }
    }
}

Performance::Frame Performance::Draw(int frame) const {
    Pose pose = _animation.PoseAt(frame);
    const std::vector<Joint> joints = _skeleton.Solve(pose);
    const std::set<std::string> flags = _animation.FlagsAt(frame);
    // The brackets add an empty entry if the channel is missing, which is why the pose is a copy
    // that can change.
    const float squash = pose["squash"].empty() ? 0 : pose["squash"].front();
    const glm::vec2 scale(1 + squash, 1 - squash);

    Frame drawn;
    for (const SkinPart& part : _skin.Parts) {
        // A part whose `Unless` flag is set stays hidden even if its `When` flag is set too.
        // Hidden parts supply no points either.
        if ((!part.When.empty() && !flags.contains(part.When)) || flags.contains(part.Unless)) {
            continue;
        }
        (part.IsLight ? drawn.Light : drawn.Body) += DrawPart(part, frame, joints);
        for (const auto& [name, point] : part.Points) {
            // Points get the same scale as the markup below, or they would drift off the drawing.
            // A squash of 0.1 makes it 1.1 wide and 0.9 high, while y = 0 stays in place. If parts
            // share a point's name, the last one shown wins.
            drawn.Points[name] = joints[part.Bone].Place(point) * scale;
        }
    }
    for (std::string* markup : {&drawn.Body, &drawn.Light}) {
        *markup =
            fmt::format(R"svg(<g transform="scale({:.3f} {:.3f})">{}</g>)svg", scale.x, scale.y, *markup);
    }
    return drawn;
}

std::string Performance::DrawPart(const SkinPart& part, int frame, const std::vector<Joint>& joints) const {
    if (part.Kind == SkinPart::Motion::Rigid) {
        const Joint& joint = joints[part.Bone];
        // SVG turns clockwise for positive angles and `Joint` anticlockwise, hence the minus.
        // Rotation is applied before translation, as in `Joint::Place`.
        return fmt::format(R"svg(<g transform="translate({:.2f} {:.2f}) rotate({:.2f})">{}</g>)svg",
                           joint.Position.x, joint.Position.y, -joint.Angle, part.Texts.front());
    }
    if (part.Kind == SkinPart::Motion::Trail) {
        return Reassemble(part, [swept = PathData(Sweep(part, frame))](const auto&) { return swept; });
    }
    const Spine spine = SpineOf(part, frame, joints);
    // Takes the outlines by value, since the part's own must remain as drawn for the other frames.
    return Reassemble(part, [&](std::vector<Outline> outlines) {
        std::string data;
        for (Outline& outline : outlines) {
            for (glm::vec2& point : outline.Points) {
                point =
                    part.Kind == SkinPart::Motion::Cloth ? part.Drape.Lay(point, spine) : spine.Bend(point);
            }
            data += PathData(outline);
        }
        return data;
    });
}

Spine Performance::SpineOf(const SkinPart& part, int frame, const std::vector<Joint>& joints) const {
    if (part.Kind == SkinPart::Motion::Cloth) {
        return _clothSpines.at(&part)[frame];
    }
    std::vector<glm::vec2> points;
    // Only the joints' positions shape a limb; their angles play no part. The limb needs two bones
    // or more to make a spine.
    for (const size_t bone : _skeleton.LimbFrom(part.Bone)) {
        points.push_back(joints[bone].Position);
    }
    return {points, JointRounding};
}

/// A crescent: as wide as the blade where that is now, and narrowing along the way its tip came.
Outline Performance::Sweep(const SkinPart& part, int frame) const {
    Outline outline{std::vector<glm::vec2>(2 * (TrailSamples + 1)), true};
    for (int sample = 0; sample <= TrailSamples; ++sample) {
        const float age = static_cast<float>(sample) / TrailSamples;
        // The past is solved afresh from the animation, so frames can be drawn in any order. Frame
        // 0 asks for times down to -1.35.
        const Joint joint = _skeleton.Solve(_animation.PoseAt(frame - age * TrailFrames))[part.Bone];
        outline.Points[sample] = joint.Place(part.Blade[1]);
        // Filled from the back, so that the line runs out along the tip's way and returns along
        // the inner edge. That edge starts at the blade's other end, is 3/4 of the way to the tip
        // at half the age, and meets it at age 1.
        outline.Points.rbegin()[sample] =
            joint.Place(glm::mix(part.Blade[0], part.Blade[1], age * (2 - age)));
    }
    return outline;
}

} // namespace Saltwake::Baker
