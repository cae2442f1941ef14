#include "Model/BLFrameworkV3/Core/PathUtil.h"

#include "Base/Strings.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/ReferentialCollectionBase.h"
#include "Model/BLFrameworkV3/Core/SelectPathUtil.h"
#include "Model/BLFrameworkV3/Essentials/Random.h"

namespace Saltwake::BL::PathUtil {

namespace {

/// Draws also for a single candidate: the server does, and the seeds must stay in step.
template <class T>
T* Pick(const std::vector<T*>& candidates, std::string_view selector, IRandom* random) {
    if (candidates.empty()) return nullptr;
    if (!random)
        throw NullReferenceError("The selector \"" + std::string(selector) +
                                 "\" has no random stream to draw from");
    return candidates[static_cast<size_t>(random->Range(0, static_cast<int>(candidates.size())))];
}

std::vector<std::string> AffectedKeys(std::string_view selector, const IDescription& collection) {
    return SelectPathUtil::GetAffectedKeys(selector, collection.Node().GetSortedKeys().ToVector());
}

IModel* SelectModel(IModel& collection, std::string_view selector, IRandom* random) {
    if (SelectPathUtil::IsSimple(selector)) return &collection.GetChild(selector);

    std::vector<IModel*> candidates;
    for (const std::string& key :
         AffectedKeys(selector, CastTo<IReferentialCollection>(collection).GetDataSource())) {
        auto& model = CastTo<IReferentialModel>(collection.GetChild(key));
        if (model.Selectable() && model.CheckAvailable()) candidates.push_back(&model);
    }
    return Pick(candidates, selector, random);
}

IDescription* SelectDescription(IDescription& collection, std::string_view selector, IRandom* random) {
    if (SelectPathUtil::IsSimple(selector)) return &collection.GetChild(selector);

    std::vector<IDescription*> candidates;
    for (const std::string& key : AffectedKeys(selector, collection)) {
        IDescription& description = collection.GetChild(key);
        if (description.Selectable()) candidates.push_back(&description);
    }
    return Pick(candidates, selector, random);
}

} // namespace

std::vector<std::array<std::string, 2>> GetParts(std::string_view path) {
    const auto parts = Strings::Split(path, '.');
    if (parts.size() % 2 != 0) throw Error("GetParts(string path) " + std::string(path));
    std::vector<std::array<std::string, 2>> pairs;
    for (size_t i = 0; i < parts.size(); i += 2) pairs.push_back({parts[i], parts[i + 1]});
    return pairs;
}

ModelPath GetModelPath(IContext& context, std::string_view path, IRandom* random) {
    std::vector<Ref<IModel>> models;
    IModel* picked = nullptr;
    for (const auto& [collectionKey, selector] : GetParts(path)) {
        IModel& collection = picked ? picked->GetChild(collectionKey) : context.GetChild(collectionKey);
        picked = SelectModel(collection, selector, random);
        if (!picked) return {};
        models.emplace_back(&collection);
        models.emplace_back(picked);
    }
    ModelPath result;
    result.Set(std::move(models), false);
    return result;
}

IDescription* FindDescription(IContext& context, std::string_view path, IRandom* random) {
    IDescription* picked = nullptr;
    for (const auto& [collectionKey, selector] : GetParts(path)) {
        IDescription& collection =
            picked ? picked->GetChild(collectionKey) : context.GetDataSources().GetChild(collectionKey);
        picked = SelectDescription(collection, selector, random);
        if (!picked) return nullptr;
    }
    return picked;
}

} // namespace Saltwake::BL::PathUtil
