#pragma once

#include "Runtime/ZelmoFrameworkV2/Library.h"

namespace Saltwake::Engine {}

/// The engine's content as futures, with shared loads and reference counts.
namespace Saltwake::AssetsManagement {
using namespace Engine;
using namespace Zelmo;
} // namespace Saltwake::AssetsManagement
