#pragma once

#include <memory>
#include <string_view>

namespace Saltwake::BL {

/// Turns a seed into a draw. With `incSeed` the seed then advances by one.
class IRandomImplementation {
public:
    virtual ~IRandomImplementation() = default;

    /// In [0, 1).
    virtual double NextDouble(int& seed, bool incSeed) const = 0;
    virtual int NextInt(int& seed, int exclusiveMax, bool incSeed) const = 0;
    virtual int Range(int inclusiveMin, int exclusiveMax, int& seed, bool incSeed) const = 0;
};

/// The "fast" implementation. The server repeats each draw, so the arithmetic is fixed to the bit; that
/// includes truncating toward zero, by which `Range(-3, 0)` can give 0.
class FastRandom final : public IRandomImplementation {
public:
    double NextDouble(int& seed, bool incSeed) const override;
    int NextInt(int& seed, int exclusiveMax, bool incSeed) const override;
    int Range(int inclusiveMin, int exclusiveMax, int& seed, bool incSeed) const override;
};

/// The implementations by the name that a stream's "type" gives.
namespace RandomFactory {

using Constructor = std::unique_ptr<IRandomImplementation> (*)();

std::unique_ptr<IRandomImplementation> Create(std::string_view type);
void AddRandomImplementation(std::string_view type, Constructor constructor);

} // namespace RandomFactory

} // namespace Saltwake::BL
