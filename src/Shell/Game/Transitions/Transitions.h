#pragma once

#include "Shell/Game/Sections/SectionName.h"
#include "Shell/Game/Sections/SectionSwitcher.h"

namespace Saltwake::Game {

/// From one play section to another, behind the curtain.
class DefaultTransition : public ISectionTransition {
public:
    DefaultTransition(SectionName from, SectionName to) : _from(from), _to(to) {}

    Routine CurtainScreen() override;
    Routine ExitPrevSection() final;
    Routine EnterNextSection() final;

private:
    SectionName _from;
    SectionName _to;
};

/// Out of the start section, which has closed the curtain itself.
class StartTransition final : public DefaultTransition {
public:
    using DefaultTransition::DefaultTransition;

    Routine CurtainScreen() override { co_return; }
};

} // namespace Saltwake::Game
