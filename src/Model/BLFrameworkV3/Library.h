#pragma once

#include "Base/Object.h"
#include "Runtime/JsonRawNode/RawNode.h"

namespace Saltwake::BL {

using namespace JsonRawNode;

class Amount;
class ContextBase;
class ContextSession;
class DataSource;
class DataSources;
class DescriptionBase;
class ModelBase;
class ModelPath;
class PathChoice;
class Price;
class Random;
class ReferentialCollection;
class ReferentialModel;
class Requirement;
class Reward;
class RewardResult;
struct CoreParams;

// Derive from the plain name; hold and pass the I-name. That leaves the plain name free for a member:
// `Ref<IPrice> Price;`.
using IAmount = Amount;
using IContext = ContextBase;
using IDataSource = DataSource;
using IDescription = DescriptionBase;
using IModel = ModelBase;
using IPathChoice = PathChoice;
using IPrice = Price;
using IRandom = Random;
using IReferentialCollection = ReferentialCollection;
using IReferentialModel = ReferentialModel;
using IRequirement = Requirement;
using IReward = Reward;
using IRewardResult = RewardResult;

/// Cast for a reference: an object of another class is an InvalidCastError.
template <class T, class TSource>
T& CastTo(TSource& source) {
    return *Cast<T>(&source);
}

} // namespace Saltwake::BL
