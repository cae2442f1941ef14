#pragma once

namespace Saltwake::Game {} // namespace Saltwake::Game
