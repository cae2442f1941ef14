/*
 * Passes each pointer event that it takes to the signal whose place matches the event's kind.
 */
#include "Engine/UI/PointerTrigger.h"

#include "Engine/Scene/Fields.h"

namespace Saltwake::Engine {

bool PointerTrigger::Takes(PointerEventKind kind) const {
    // Depends on the order of the enum. Enter and Exit come after Scroll and have no signal.
    return kind <= (_passesDrags ? PointerEventKind::Click : PointerEventKind::Scroll);
}

void PointerTrigger::OnPointer(PointerEventKind kind, const PointerEvent& event) {
    if (Takes(kind)) (*Events()[static_cast<size_t>(kind)])(event);
}

void PointerTrigger::Describe(Fields& fields) {
    fields.Optional("PassesDrags", _passesDrags);
}

void PointerTrigger::OnDestroy() {
    for (Event* event : Events()) event->Clear();
}

} // namespace Saltwake::Engine
