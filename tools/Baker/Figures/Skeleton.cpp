/*
 * Turns a pose into the place and angle of each bone. The constructor stores the bones with
 * parents ahead of their children, and `Solve` relies on this to go through them once, adding each
 * bone to its parent's joint. For a posed hand or foot `Reach` works backwards and turns the two
 * bones above it; the "figure" channel then moves the result as a whole.
 */
#include "Baker/Figures/Skeleton.h"

#include "Baker/Core/BakeError.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>

namespace Saltwake::Baker {

namespace {

// Fills a missing or short channel with zeros and drops numbers beyond the third, so callers can
// read three without asking.
std::vector<float> ThreeNumbers(const Pose& pose, const std::string& channel) {
    std::vector<float> values = pose.contains(channel) ? pose.at(channel) : std::vector<float>();
    values.resize(3);
    return values;
}

} // namespace

Skeleton::Skeleton(const JsonObject& bones, const JsonObject& proportions) {
    for (const auto& bone : bones) {
        Within(bone.key(),
               [&] { AddBone(bone.key(), AsObject(bone.value()), proportions.if_contains(bone.key())); });
    }
    if (_bones.empty()) {
        throw BakeError("a skeleton needs bones");
    }
    for (const auto& proportion : proportions) {
        // Called just for its error: a proportion for an unknown bone is refused.
        IndexOf(proportion.key());
    }
}

void Skeleton::AddBone(const std::string& name, const JsonObject& description, const JsonValue* offset) {
    static const std::map<std::string, Control> controls = {
        {"turn", Control::Turn}, {"hand", Control::Hand}, {"foot", Control::Foot}};
    AllowKeys(description, {"parent", "at", "control"});
    // A figure's proportion replaces the rig's offset entirely; it is not added to it.
    const std::vector<float> at = AsNumbers(offset ? *offset : Member(description, "at"));
    const auto control = controls.find(TextOr(description, "control", "turn"));
    if (at.size() != 2 || control == controls.end()) {
        throw BakeError("a bone is at [x, y], and its control is turn, hand or foot");
    }

    Bone bone{.Name = name, .Offset = {at[0], at[1]}, .RestHeight = at[1], .Kind = control->second};
    if (!_bones.empty()) {
        // Finds only bones that were added before, so a parent must be listed first and no cycle
        // can arise. The first bone is the root, and its parent is not read.
        bone.Parent = IndexOf(AsText(Member(description, "parent")));
        // The sum of the y offsets down to this bone: -60, 4, 28 and 28 give 0. `Reach` measures a
        // foot's height from it.
        bone.RestHeight += _bones[bone.Parent].RestHeight;
    }
    // `Reach` turns the parent and the parent's parent, so both must exist, and it takes the two y
    // offsets as lengths, so they must be above 0.
    if (bone.Kind != Control::Turn &&
        (bone.Parent == 0 || bone.Offset.y <= 0 || _bones[bone.Parent].Offset.y <= 0)) {
        throw BakeError("a hand or foot ends a limb of two bones that hangs down");
    }
    _bones.push_back(bone);
}

size_t Skeleton::IndexOf(std::string_view bone) const {
    const auto found = std::ranges::find(_bones, bone, &Bone::Name);
    if (found == _bones.end()) {
        throw BakeError("there is no bone \"{}\"", bone);
    }
    return found - _bones.begin();
}

// Follows the first listed child from each bone downwards. One pass is enough, as children come
// after their parents.
std::vector<size_t> Skeleton::LimbFrom(size_t bone) const {
    std::vector<size_t> limb = {bone};
    for (size_t index = bone + 1; index < _bones.size(); ++index) {
        if (_bones[index].Parent == limb.back()) {
            limb.push_back(index);
        }
    }
    return limb;
}

std::vector<Joint> Skeleton::Solve(const Pose& pose) const {
    for (const auto& [channel, values] : pose) {
        if (channel != "figure" && channel != "squash") {
            IndexOf(channel);
        }
    }

    std::vector<Joint> joints;
    for (const Bone& bone : _bones) {
        const Joint parent = joints.empty() ? Joint() : joints[bone.Parent];
        const std::vector<float> values = ThreeNumbers(pose, bone.Name);
        // A hand or foot without a channel in the pose is treated like any other bone and simply
        // hangs from its parent.
        if (bone.Kind == Control::Turn || !pose.contains(bone.Name)) {
            joints.push_back(
                {parent.Place(bone.Offset + glm::vec2(values[1], values[2])), parent.Angle + values[0]});
        } else {
            // The vector grows before `Reach` takes references into it. Bones further down the
            // list see the turned limb, but joints solved earlier do not follow it.
            joints.emplace_back();
            Reach(joints, joints.size() - 1, values);
        }
    }

    // "figure" turns the finished pose about the root's place at rest, and then moves it.
    const std::vector<float> whole = ThreeNumbers(pose, "figure");
    const glm::vec2 centre = _bones.front().Offset;
    const Joint figure{centre + glm::vec2(whole[1], whole[2]), whole[0]};
    for (Joint& joint : joints) {
        joint = {figure.Place(joint.Position - centre), joint.Angle + figure.Angle};
    }
    return joints;
}

/// Turns the two bones above `end` so that it lies on its target, or as near as they reach.
void Skeleton::Reach(std::vector<Joint>& joints, size_t end, const std::vector<float>& values) const {
    const Bone& bone = _bones[end];
    Joint& middle = joints[bone.Parent];
    Joint& top = joints[_bones[bone.Parent].Parent];
    const float upper = _bones[bone.Parent].Offset.y;
    const float lower = bone.Offset.y;

    const bool isHand = bone.Kind == Control::Hand;
    // A hand's target is an angle from straight down and a share of the arm's full length, seen
    // from the shoulder. A foot's is a place in the figure's space, so the foot stays put while
    // the body above it moves.
    const glm::vec2 toTarget = isHand ? Rotated({0, values[1] * (upper + lower)}, values[0])
                                      : glm::vec2(values[0], bone.RestHeight + values[1]) - top.Position;
    // The lower bound keeps the distance above 0 for bones of equal length, so the next line can
    // divide by it.
    const float distance = std::clamp(glm::length(toTarget), std::abs(upper - lower) + 0.01f, upper + lower);
    // The law of cosines gives the angle at the top joint: 30, 30 and a distance of 30 make 0.5, a
    // bend of 60 degrees. The clamp below catches rounding past 1 at full stretch, where acos
    // would yield NaN.
    const float cosine = (upper * upper + distance * distance - lower * lower) / (2 * upper * distance);
    const float bend = glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));

    // On a limb that hangs down, the elbow goes to the left and the knee to the right. This
    // replaces any turn that the pose gave the bone. The order below matters too: the middle joint
    // is placed from this angle, and can aim at the end only once that is placed.
    top.Angle = AngleFromDown(toTarget) + (isHand ? -bend : bend);
    middle.Position = top.Place({0, upper});
    joints[end] = {top.Position + Rotated({0, distance}, AngleFromDown(toTarget)), values[2]};
    middle.Angle = AngleFromDown(joints[end].Position - middle.Position);
}

} // namespace Saltwake::Baker
