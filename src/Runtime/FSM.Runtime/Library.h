#pragma once

#include "Runtime/ZelmoFrameworkV2/Library.h"

namespace Saltwake::JsonRawNode {}

/// State machines that are described by data: enemy behaviour, dialogs, scripted scenes.
namespace Saltwake::FSM {
using namespace JsonRawNode;
using namespace Zelmo;
} // namespace Saltwake::FSM
