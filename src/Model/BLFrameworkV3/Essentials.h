#pragma once

// The rules that game data chooses by "type", and the random streams that they draw from.

#include "Model/BLFrameworkV3/Essentials/Amount.h"
#include "Model/BLFrameworkV3/Essentials/PathChoice.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Random.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"
