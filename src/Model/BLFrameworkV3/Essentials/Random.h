#pragma once

#include "Model/BLFrameworkV3/Core/ReferentialCollectionBase.h"
#include "Model/BLFrameworkV3/Essentials/FastRandom.h"

namespace Saltwake::BL {

struct RandomDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    const std::string Type = Node().GetString("type");
};

struct RandomCategories {};

/// A named stream of draws, such as "random.shop". Its whole state is one saved seed, so the server, holding
/// the same player state, arrives at the same results. Every chance that changes player state comes from one.
class Random final : public ReferentialModelBase<RandomCategories, RandomDescription> {
public:
    using ReferentialModelBase::ReferentialModelBase;

    int GetSeed() const { return _seed; }
    void SetSeed(int seed) { _seed = seed; }

    /// In [0, 1).
    double NextDouble(bool incSeed = true) { return _random->NextDouble(_seed, incSeed); }
    int NextInt(int exclusiveMax, bool incSeed = true) {
        return _random->NextInt(_seed, exclusiveMax, incSeed);
    }
    int Range(int inclusiveMin, int exclusiveMax, bool incSeed = true) {
        return _random->Range(inclusiveMin, exclusiveMax, _seed, incSeed);
    }

    Json Serialize() override;

private:
    int _seed = InitNode().GetInt("seed");
    std::unique_ptr<IRandomImplementation> _random = RandomFactory::Create(Description().Type);
};

class RandomDataSource final : public DataSourceBase<RandomDescription> {
public:
    using DataSourceBase::DataSourceBase;

private:
    Ref<RandomDescription> Factory(const RawNode& partialNode) override;
};

class RandomCollection final : public ReferentialCollectionOf<Random, RandomCategories, RandomDescription> {
public:
    using ReferentialCollectionOf::ReferentialCollectionOf;
};

/// The stream whose path stands in the node's member `key`; null when there is no such member.
IRandom* FindRandomStream(const RawNode& node, IContext& context, std::string_view key = "random");

} // namespace Saltwake::BL
