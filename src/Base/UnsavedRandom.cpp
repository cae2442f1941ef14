/*
 * Derives all draws from NextDouble, which asks the replacement when one is set and otherwise a
 * shared generator, seeded on first use.
 */
#include "Base/UnsavedRandom.h"

#include <random>

namespace Saltwake::UnsavedRandom {
namespace {

struct Source {
    std::mt19937_64 generator{std::random_device{}()};
    std::function<double()> replacement;
};

Source& GetSource() {
    static Source source;
    return source;
}

} // namespace

double NextDouble() {
    Source& source = GetSource();
    if (source.replacement) return source.replacement();
    // A double holds 53 significant bits; scaling that many keeps the result below 1.
    return static_cast<double>(source.generator() >> 11) * 0x1p-53;
}

float Value() {
    // Rounding to float can lift a draw just below 1 to 1.
    return static_cast<float>(NextDouble());
}

int Range(int min, int max) {
    // Widened first, since max - min can overflow an int.
    const double span = static_cast<double>(max) - min;
    return static_cast<int>(min + static_cast<int64_t>(NextDouble() * span));
}

float Range(float min, float max) {
    return min + Value() * (max - min);
}

void Seed(uint64_t seed) {
    GetSource().generator.seed(seed);
    GetSource().replacement = nullptr;
}

void Replace(std::function<double()> source) {
    GetSource().replacement = std::move(source);
}

} // namespace Saltwake::UnsavedRandom
