#pragma once

#include "Base/Object.h"

namespace Saltwake {
namespace AssetsManagement {}
namespace BL {}
namespace Configuration {}
namespace Engine {}
namespace FSM {}
namespace Futures {}
namespace JsonRawNode {}
namespace Models {}
namespace SharedUtils {}
namespace Zelmo {}
} // namespace Saltwake

/// What every section of the game stands on: services, commands, the UI framework, effects and cut-scenes.
///
/// All lower libraries read unqualified here and above, because no two libraries declare the same name.

namespace Saltwake::Game {

using namespace AssetsManagement;
using namespace BL;
using namespace Configuration;
using namespace Engine;
using namespace FSM;
using namespace Futures;
using namespace JsonRawNode;
using namespace Models;
using namespace SharedUtils;
using namespace Zelmo;

} // namespace Saltwake::Game
