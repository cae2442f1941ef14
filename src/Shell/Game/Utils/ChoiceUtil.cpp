/*
 * Lists what a choice can reach by expanding its weighted paths one after another, leaving the
 * weights unread. Expand walks a path from the context's data sources, and Select resolves the
 * pattern at which the walk stops.
 */
#include "Shell/Game/Utils/ChoiceUtil.h"

#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/DataSourceBase.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Core/SelectPathUtil.h"
#include "Model/BLFrameworkV3/Essentials/PathChoice.h"

namespace Saltwake::Game::ChoiceUtil {
namespace {

std::vector<IDescription*> Select(IDescription& collection, std::string_view pattern) {
    std::vector<IDescription*> selected;
    for (const std::string& key :
         SelectPathUtil::GetAffectedKeys(pattern, collection.Node().GetSortedKeys().ToVector())) {
        IDescription& entry = collection.GetChild(key);
        // Only entries matched by a pattern are tested for this; one named outright is taken as it
        // is.
        if (entry.Selectable()) selected.push_back(&entry);
    }
    return selected;
}

std::vector<IDescription*> Expand(IContext& context, std::string_view path) {
    IDescription* reached = nullptr;
    for (const auto& [key, selector] : PathUtil::GetParts(path)) {
        IDescription& collection = reached ? reached->GetChild(key) : context.GetDataSources().GetChild(key);
        if (!SelectPathUtil::IsSimple(selector)) return Select(collection, selector);
        reached = &collection.GetChild(selector);
    }
    // Reached when no selector was a pattern, so the result is a single description.
    return {&Deref(reached)};
}

} // namespace

// A choice without paths gives an empty list, not nullopt. A description reached by two paths
// appears twice.
std::optional<std::vector<IDescription*>> FindAllDescriptions(const IPathChoice& choice) {
    std::vector<IDescription*> all;
    for (const WeightedPath& path : choice.GetPaths()) {
        const std::vector<IDescription*> found = Expand(choice.GetContext(), path.Path);
        if (found.empty()) return std::nullopt;
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

} // namespace Saltwake::Game::ChoiceUtil
