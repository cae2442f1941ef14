#pragma once

#include "Model/BLFrameworkV3/Core/DescriptionBase.h"
#include "Model/BLFrameworkV3/Core/ModelBase.h"

#include <array>

/// Resolves dotted paths of (collection key, selector) pairs from the context down, such as "heroes.knight".
/// A selector that is no plain key (see SelectPathUtil) picks among its candidates with one draw from
/// `random`.
namespace Saltwake::BL::PathUtil {

std::vector<std::array<std::string, 2>> GetParts(std::string_view path);

/// Empty when a selector finds no candidate that is selectable and available.
ModelPath GetModelPath(IContext& context, std::string_view path, IRandom* random = nullptr);

template <class T>
T& GetModel(IContext& context, std::string_view path, IRandom* random = nullptr) {
    return GetModelPath(context, path, random).GetSelf<T>();
}

/// Null when a selector finds no selectable candidate.
IDescription* FindDescription(IContext& context, std::string_view path, IRandom* random = nullptr);

/// Empty when a selector finds no selectable candidate.
template <class T>
Ref<T> GetDescription(IContext& context, std::string_view path, IRandom* random = nullptr) {
    IDescription* description = FindDescription(context, path, random);
    return description ? &CastTo<T>(*description) : nullptr;
}

} // namespace Saltwake::BL::PathUtil
