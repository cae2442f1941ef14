#pragma once

#include "Shell/Game/ViewDescriptions/ViewDescription.h"

namespace Saltwake::Game {

/// An entry of "^comics": what a comic plays, and its place in the archive.
struct ComicsViewDescription final : ViewDescription {
    using ViewDescription::ViewDescription;

    /// The address of the cut-scene.
    const std::string Comics = Node().GetString("comics");
    const std::string Icon = Node().GetString("icon");
    const int Volume = Node().GetInt("volume");
    const int Chapter = Node().GetInt("chapter");
    const int Act = Node().GetInt("act");
};

} // namespace Saltwake::Game
