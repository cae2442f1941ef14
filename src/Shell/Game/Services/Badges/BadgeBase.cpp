/*
 * Raises a badge's signals, storing the new state before Changed so that handlers read it.
 */
#include "Shell/Game/Services/Badges/BadgeBase.h"

namespace Saltwake::Game {

void BadgeBase::CallChange(bool value) {
    _state = value;
    const bool report = !_first || value != _prevValue;
    _prevValue = value;
    _first = true;
    if (report) Changed(value);
}

void BadgeBase::Destroy() {
    if (_destroyed) return;
    _destroyed = true;
    // Keeps the badge alive while handlers drop their references.
    const Ref<BadgeBase> self(this);
    Changed(false);
    Changed.Clear();
    Destroyed(*this);
    Destroyed.Clear();
}

} // namespace Saltwake::Game
