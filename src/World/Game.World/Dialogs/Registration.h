#pragma once

namespace Saltwake::World {

/// Registers the dialog's scene components, and its actions with the `FsmFactory`.
void RegisterDialogComponents();

} // namespace Saltwake::World
