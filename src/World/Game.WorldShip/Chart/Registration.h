#pragma once

namespace Saltwake::WorldShip {

/// The chart's UI classes, and its part of the ship's links: the chart mode, the voyage's panel, the
/// islands' notices and the tutorial's highlights.
void RegisterChart();

} // namespace Saltwake::WorldShip
