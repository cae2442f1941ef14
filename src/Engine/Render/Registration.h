#pragma once

namespace Saltwake::Engine {

/// Makes the components and the kinds of asset of this folder known to templates and to `Assets`.
void RegisterRendering();

} // namespace Saltwake::Engine
