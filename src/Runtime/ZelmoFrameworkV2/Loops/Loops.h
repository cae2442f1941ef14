#pragma once

#include "Runtime/ZelmoFrameworkV2/Library.h"

namespace Saltwake::Zelmo {

/// The numbers of the five base loops. The game's own loops follow them.
namespace Loops {

inline constexpr int Timer = 0;
inline constexpr int FixedUpdate = 1;
inline constexpr int Update = 2;
inline constexpr int LateUpdate = 3;
inline constexpr int GUI = 4;

/// Creates the base loops, without loop times. Comes before any other loop is added.
void Initialize();

} // namespace Loops

/// The times of the loop whose pass is running. Throws in a loop that has no loop time.
namespace LTime {

float DeltaTime();
float FixedDeltaTime();
float CustomTimeScale();
void SetCustomTimeScale(float scale);

} // namespace LTime

} // namespace Saltwake::Zelmo
