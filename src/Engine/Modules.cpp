#include "Engine/Module.h"

namespace Saltwake::Engine {

void AddEngineModules([[maybe_unused]] std::vector<std::unique_ptr<Module>>& modules,
                      [[maybe_unused]] const ApplicationSettings& settings) {}

} // namespace Saltwake::Engine
