/*
 * Holds what layouts share: the list of members, the room inside the padding and the alignment
 * within it. Derived layouts measure and choose lengths, then turn them into positions through
 * `StartOffset` and `Place`.
 */
#include "Engine/UI/LayoutGroup.h"

#include "Engine/Scene/Fields.h"

namespace Saltwake::Engine {

void LayoutGroup::Describe(Fields& fields) {
    fields.Optional("Padding", _padding);
    fields.Optional("Align", _alignment);
}

void LayoutGroup::OnAttach() {
    UIElement::OnAttach();
    // Checked before registering, so a second layout throws without replacing the first.
    if (GetRect().OwnLayout()) throw InvalidOperationError("An object can have one layout only");
    GetRect()._layout = this;
}

std::vector<UIRect*> LayoutGroup::Members() const {
    std::vector<UIRect*> members;
    for (const Ref<SceneObject>& child : GetSceneObject().Children()) {
        UIRect& rect = UIRect::Of(*child);
        if (child->IsActive() && !rect.IgnoresLayout()) members.push_back(&rect);
    }
    return members;
}

float LayoutGroup::Room(LayoutAxis axis) const {
    return Along(GetRect().Size(), axis) - _padding.Total(axis);
}

float LayoutGroup::StartOffset(LayoutAxis axis, float length) const {
    // With padding 10, room 300, length 100 and alignment 0.5, this gives 10 + 100 = 110.
    return _padding.Start(axis) + (Room(axis) - length) * Along({_alignment.X, _alignment.Y}, axis);
}

void LayoutGroup::Place(UIRect& member, LayoutAxis axis, float offset, float length) {
    member.Place(axis, offset, length);
}

} // namespace Saltwake::Engine
