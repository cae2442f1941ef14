#pragma once

#include "Base/FunctionRef.h"

#include <string_view>

namespace Saltwake::Engine {

/// Runs one step of reading content, and puts the quoted key before the message of its failure.
void AtKey(std::string_view key, FunctionRef<void()> step);

} // namespace Saltwake::Engine
