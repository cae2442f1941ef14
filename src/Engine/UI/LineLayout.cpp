/*
 * Puts members one after another along `_direction` and aligns each by itself on the other axis.
 * `Measure` adds up lengths along the line and takes the largest across it. `Arrange` then shares
 * out the actual room, between the least and the preferred lengths or, when there is more, among
 * stretched members.
 */
#include "Engine/UI/LineLayout.h"

#include "Engine/Scene/Fields.h"

namespace Saltwake::Engine {

float LineLayout::Gaps(size_t memberCount) const {
    // The test also keeps an unsigned count of 0 from wrapping round in the subtraction.
    return memberCount > 1 ? _spacing * static_cast<float>(memberCount - 1) : 0;
}

LayoutSize LineLayout::Measure(LayoutAxis axis) {
    const std::vector<UIRect*> members = Members();
    const bool isAlong = axis == _direction;
    LayoutSize total;
    for (UIRect* member : members) {
        const LayoutSize size = member->Measure(axis);
        total.Min = isAlong ? total.Min + size.Min : std::max(total.Min, size.Min);
        total.Preferred =
            isAlong ? total.Preferred + size.Preferred : std::max(total.Preferred, size.Preferred);
    }
    const float margins = Padding().Total(axis) + (isAlong ? Gaps(members.size()) : 0);
    return {total.Min + margins, total.Preferred + margins};
}

void LineLayout::Arrange(LayoutAxis axis) {
    if (axis == _direction) ArrangeAlong(Members());
    else ArrangeAcross(Members(), axis);
}

void LineLayout::ArrangeAlong(const std::vector<UIRect*>& members) {
    // Stretched members start from nothing, so that equal shares give equal lengths.
    std::vector<LayoutSize> sizes;
    LayoutSize total;
    for (UIRect* member : members) {
        const LayoutSize asked = member->Measure(_direction);
        const LayoutSize& size =
            sizes.emplace_back(asked.Flexible > 0 ? LayoutSize{0, 0, asked.Flexible} : asked);
        total = {total.Min + size.Min, total.Preferred + size.Preferred, total.Flexible + size.Flexible};
    }

    const float room = Room(_direction) - Gaps(members.size());
    // How far all members get from their least to their preferred length. Two members of 50 to 100
    // in a room of 150, gaps taken off, get 0.5 and so 75 each.
    const float comfort = Math::Clamp01((room - total.Min) / (total.Preferred - total.Min));
    // Stretched members share only what the others leave at their preferred length: a spare of 200
    // with weights 1 and 3 gives 50 and 150.
    const float spare = total.Flexible > 0 ? std::max(0.0f, room - total.Preferred) : 0;
    const float used = Math::Lerp(total.Min, total.Preferred, comfort) + spare + Gaps(members.size());

    float offset = StartOffset(_direction, used);
    for (size_t i = 0; i < members.size(); ++i) {
        const LayoutSize& size = sizes[i];
        const float length = size.Flexible > 0 ? spare * size.Flexible / total.Flexible
                                               : Math::Lerp(size.Min, size.Preferred, comfort);
        Place(*members[i], _direction, offset, length);
        offset += length + _spacing;
    }
}

void LineLayout::ArrangeAcross(const std::vector<UIRect*>& members, LayoutAxis axis) {
    for (UIRect* member : members) {
        float length = Room(axis);
        if (const Sizing sizing = member->GetSizing(axis);
            sizing == Sizing::Fixed || sizing == Sizing::Content) {
            const LayoutSize size = member->Measure(axis);
            // Such a member is no longer than it prefers, and keeps its least length even where
            // the room is shorter. Members of other sizings take the whole room.
            length = Math::Clamp(length, size.Min, size.Preferred);
        }
        Place(*member, axis, StartOffset(axis, length), length);
    }
}

void LineLayout::Describe(Fields& fields) {
    fields.Optional("Spacing", _spacing);
    LayoutGroup::Describe(fields);
}

} // namespace Saltwake::Engine
