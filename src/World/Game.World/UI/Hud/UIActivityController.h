#pragma once

namespace Saltwake::World {

/// Takes the hero's control away while something covers the game, and gives it back. Calls are paired and
/// counted, so the hero obeys again only after every `false` has had its `true`.
namespace UIActivityController {

/// Does nothing outside a level, or before the level has its party.
void ActivateCommonUI(bool activate);

} // namespace UIActivityController

} // namespace Saltwake::World
