#include "Engine/CameraRig/TargetGroup.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"

namespace Saltwake::Engine {

void TargetGroup::Member::Describe(Fields& fields) {
    fields.Optional("Target", Target);
    fields.Optional("Weight", Weight);
    fields.Optional("Radius", Radius);
}

std::optional<Bounds> TargetGroup::Area() const {
    const auto counts = [](const Member& member) { return member.Target && member.Weight > 0; };
    Vector2 weightedSum;
    float totalWeight = 0;
    float heaviest = 0;
    for (const Member& member : Members) {
        if (!counts(member)) continue;
        weightedSum += Vector2(member.Target->Position()) * member.Weight;
        totalWeight += member.Weight;
        heaviest = std::max(heaviest, member.Weight);
    }
    if (totalWeight == 0) return std::nullopt;

    const Vector2 average = weightedSum / totalWeight;
    Bounds area{average, average};
    for (const Member& member : Members) {
        if (!counts(member)) continue;
        const float share = member.Weight / heaviest;
        const Vector2 place = Math::Lerp(average, Vector2(member.Target->Position()), share);
        area = area.Including(place - member.Radius * share).Including(place + member.Radius * share);
    }
    return area;
}

void TargetGroup::Describe(Fields& fields) {
    fields.Optional("Members", Members);
}

} // namespace Saltwake::Engine
