/*
 * Offers the one call that registers the location's components and button UI.
 */
#pragma once

namespace Saltwake::WorldLocation {

void RegisterLocationComponents();

} // namespace Saltwake::WorldLocation
