#pragma once

#include <cstdint>
#include <functional>

/// Chance that is no part of the saved player and that the server does not repeat: critical rolls,
/// enemy whims, particles. Whatever the server must agree on draws from the model's seeded streams.
/// Main thread only.
namespace Saltwake::UnsavedRandom {

/// In [0, 1).
double NextDouble();
/// In [0, 1].
float Value();
/// The upper bound is excluded; equal bounds give that bound.
int Range(int min, int max);
/// Both bounds are included.
float Range(float min, float max);

/// Makes the draws repeatable, and ends a replacement.
void Seed(uint64_t seed);
/// Takes every draw from a source of numbers in [0, 1), until the next Seed.
void Replace(std::function<double()> source);

} // namespace Saltwake::UnsavedRandom
