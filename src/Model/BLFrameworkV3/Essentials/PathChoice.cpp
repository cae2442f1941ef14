/*
 * Resolves a choice in two steps: `ChoosePath` picks a path, then `PathUtil` turns it into a model
 * path or a description. Both steps get the same stream, so what the pick draws comes before what
 * the path itself draws. When no path is picked, the call ends empty without asking `PathUtil`.
 */
#include "Model/BLFrameworkV3/Essentials/PathChoice.h"

#include "Model/BLFrameworkV3/Core/PathUtil.h"

#include <utility>

namespace Saltwake::BL {

IRandom* PathChoice::InitRandom() {
    // Looked up on first use and then kept. A node without a stream leaves this null, which a
    // simple choice accepts and an "rle" choice does not.
    if (!_random) _random = FindRandomStream(Node(), GetContext());
    return _random.Get();
}

std::optional<ModelPath> PathChoice::GetModelPath() {
    IRandom* random = InitRandom();
    const std::string* path = ChoosePath(random);
    if (!path) return std::nullopt;
    return PathUtil::GetModelPath(GetContext(), *path, random);
}

IDescription* PathChoice::FindDescription() {
    IRandom* random = InitRandom();
    const std::string* path = ChoosePath(random);
    return path ? PathUtil::FindDescription(GetContext(), *path, random) : nullptr;
}

RleSetPathChoice::RleSetPathChoice(const RawNode& node, IContext& context) : PathChoice(node, context) {
    for (const RawNode& element : node.GetRawNodeArray("elements")) {
        const RawNode path = element.GetNode(0);
        const RawNode count = element.GetNode(1);
        // The range is tested on the long value, before `ToInt` narrows it: ["a", 3] passes, while
        // a count of 3000000000 throws.
        if (!path.RawData().IsString() || !count.RawData().IsInteger() || !std::in_range<int>(count.ToLong()))
            throw InvalidCastError("An element of an \"rle\" choice must be [path, whole number]");
        _paths.Add(path.ToString(), count.ToInt());
    }
}

std::vector<WeightedPath> RleSetPathChoice::GetPaths() const {
    std::vector<WeightedPath> paths;
    // Weights 1 and 3 give the shares 0.25 and 0.75.
    for (const auto& [path, weight] : _paths.Entries())
        paths.push_back({static_cast<float>(weight) / static_cast<float>(_paths.TotalWeight()), path});
    return paths;
}

// Throws where the base kind would return null, so an "rle" choice never ends in an empty pick.
const std::string* RleSetPathChoice::ChoosePath(IRandom* random) {
    if (!random) throw NullReferenceError("An \"rle\" choice names no \"random\" stream");
    const std::string* path = _paths.Pick(*random);
    if (!path) throw Error("Nothing is selected");
    return path;
}

} // namespace Saltwake::BL
