#pragma once

#include "Model/BLFrameworkV3/Essentials/Kind.h"
#include "Model/BLFrameworkV3/Essentials/WeightedSet.h"

#include <optional>

namespace Saltwake::BL {

struct WeightedPath {
    float Weight = 0;
    std::string Path;

    bool operator==(const WeightedPath&) const = default;
};

/// Names a model or a description by a path that every call chooses anew, drawing from the stream that its
/// "random" names. The base kind chooses nothing.
class PathChoice : public Kind {
public:
    using Kind::Kind;

    std::optional<ModelPath> GetModelPath();
    IDescription* FindDescription();

    template <class T>
    Ref<T> GetModel() {
        const std::optional<ModelPath> path = GetModelPath();
        return path ? &path->GetSelf<T>() : nullptr;
    }

    template <class T>
    Ref<T> GetDescription() {
        IDescription* description = FindDescription();
        return description ? &CastTo<T>(*description) : nullptr;
    }

    /// The paths with their shares of the whole, for display.
    virtual std::vector<WeightedPath> GetPaths() const { return {WeightedPath()}; }

protected:
    /// `random` is null when the node names no stream.
    virtual const std::string* ChoosePath([[maybe_unused]] IRandom* random) { return nullptr; }

private:
    IRandom* InitRandom();

    Ref<IRandom> _random;
};

/// Always its "path".
class SimplePathChoice final : public PathChoice {
public:
    static constexpr std::string_view StaticType = "simple";
    using PathChoice::PathChoice;

    std::vector<WeightedPath> GetPaths() const override { return {{1, _path}}; }

private:
    const std::string* ChoosePath(IRandom*) override { return &_path; }

    std::string _path = Node().GetString("path");
};

/// One of its "elements", which are [path, weight] pairs.
class RleSetPathChoice final : public PathChoice {
public:
    static constexpr std::string_view StaticType = "rle";

    RleSetPathChoice(const RawNode& node, IContext& context);

    std::vector<WeightedPath> GetPaths() const override;

private:
    const std::string* ChoosePath(IRandom* random) override;

    WeightedSet<std::string> _paths;
};

} // namespace Saltwake::BL
