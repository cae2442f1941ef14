#pragma once

#include "Model/BLFrameworkV3/Core/ModelKind.h"
#include "Model/Game.Models/Effects/EffectType.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

/// A row of a factory's table: how to build the description and the model of one effect type.
template <class TModel, class TCategories, class TDescription>
using KindRow = ModelKind<EffectType, TModel, TCategories, TDescription>;

/// What a factory says of a type that its table lacks.
inline constexpr std::string_view UnknownKind = "unknown description.Type";

} // namespace Saltwake::Models
