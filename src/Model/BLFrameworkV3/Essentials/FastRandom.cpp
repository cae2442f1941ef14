/*
 * Computes a draw from nothing but its seed. `NextInt` and `Range` each scale one `NextDouble`, so
 * they too move the seed by at most one. `Create` finds a constructor in the same table that
 * `AddRandomImplementation` extends, so a name other than "fast" must be added first.
 */
#include "Model/BLFrameworkV3/Essentials/FastRandom.h"

#include "Base/Numbers.h"
#include "Base/OrderedMap.h"

#include <cstdint>

namespace Saltwake::BL {
namespace {

double Hash(int seed) {
    const uint32_t scattered = static_cast<uint32_t>(seed) * 0x5523648Au;
    // The mask clears the top bit, so the result stays below 2^31 and scales to less than 1. Seed
    // 0 leaves `mixed` at 0 and gives 0x104AA3A4 / 2^31, about 0.127.
    const uint32_t mixed = (scattered ^ (scattered << 11)) & 0x7FFFFFFEu;
    return (mixed ^ (mixed >> 8) ^ 0x104AA3A4u) * 0x1p-31;
}

std::unique_ptr<IRandomImplementation> MakeFastRandom() {
    return std::make_unique<FastRandom>();
}

OrderedMap<std::string, RandomFactory::Constructor>& Implementations() {
    static OrderedMap<std::string, RandomFactory::Constructor> implementations{{"fast", &MakeFastRandom}};
    return implementations;
}

} // namespace

double FastRandom::NextDouble(int& seed, bool incSeed) const {
    const double draw = Hash(seed);
    if (incSeed) seed = Numbers::WrappingAdd(seed, 1);
    return draw;
}

int FastRandom::NextInt(int& seed, int exclusiveMax, bool incSeed) const {
    return Numbers::Truncate(NextDouble(seed, incSeed) * exclusiveMax);
}

int FastRandom::Range(int inclusiveMin, int exclusiveMax, int& seed, bool incSeed) const {
    const int width = Numbers::WrappingSubtract(exclusiveMax, inclusiveMin);
    // The minimum is added before truncation: a draw of 0.127 for [-3, 0) gives -2.619 and so -2,
    // where truncating first would give -3.
    return Numbers::Truncate(NextDouble(seed, incSeed) * width + inclusiveMin);
}

std::unique_ptr<IRandomImplementation> RandomFactory::Create(std::string_view type) {
    return Implementations().At(type)();
}

void RandomFactory::AddRandomImplementation(std::string_view type, Constructor constructor) {
    Implementations().Add(type, constructor);
}

} // namespace Saltwake::BL
