#pragma once

namespace Saltwake::Engine {}

/// What differs from one build to another.
namespace Saltwake::Configuration {
using namespace Engine;
}
