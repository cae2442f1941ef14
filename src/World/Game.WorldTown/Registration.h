/*
 * Declares the one call that registers the town's scene components.
 */
#pragma once

namespace Saltwake::WorldTown {

void RegisterTownComponents();

} // namespace Saltwake::WorldTown
