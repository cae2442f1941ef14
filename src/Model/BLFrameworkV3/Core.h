#pragma once

// All that a description, a model or a collection is made of. The data-driven kinds are in Essentials.h.

#include "Model/BLFrameworkV3/Core/CategoryVariants.h"
#include "Model/BLFrameworkV3/Core/CollectionBase.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/InstanceReferentialCollection.h"
#include "Model/BLFrameworkV3/Core/LazyCollections.h"
#include "Model/BLFrameworkV3/Core/Link.h"
#include "Model/BLFrameworkV3/Core/ModelKind.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Core/ReferentialCollectionBase.h"
#include "Model/BLFrameworkV3/Core/SerializeUtil.h"
