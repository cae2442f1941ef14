#pragma once

#include "Model/BLFrameworkV3/Library.h"
#include "Shell/Game/Library.h"
#include <optional>
#include <vector>

namespace Saltwake::Game::ChoiceUtil {

/// Every description that a choice can lead to, without drawing from its random stream. A path is followed
/// as far as its first pattern. Nothing at all when a pattern selects no selectable entry.
std::optional<std::vector<IDescription*>> FindAllDescriptions(const IPathChoice& choice);

/// The same; a description of another class is an InvalidCastError.
template <class T>
std::optional<std::vector<T*>> GetAllDescriptions(const IPathChoice& choice) {
    const auto descriptions = FindAllDescriptions(choice);
    if (!descriptions) return std::nullopt;
    std::vector<T*> typed;
    for (IDescription* description : *descriptions) typed.push_back(Cast<T>(description));
    return typed;
}

} // namespace Saltwake::Game::ChoiceUtil
