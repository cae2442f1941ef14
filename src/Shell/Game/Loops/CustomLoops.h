#pragma once

#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Library.h"

/// The numbers of the game's own loops. FrameDriver has the order in which they run.

namespace Saltwake::Game::CustomLoops {

inline constexpr int RootMotion = 5;
inline constexpr int PreInputSystem = 6;
inline constexpr int PhysicObject = 7;
inline constexpr int Player = 8;
inline constexpr int PlayerProjectiles = 9;
inline constexpr int Environment = 10;
inline constexpr int Npc = 11;
inline constexpr int NpcProjectiles = 12;
inline constexpr int Surfaces = 13;
inline constexpr int AnimatorUpdate = 14;
inline constexpr int CameraUpdate = 15;
inline constexpr int Parallax = 16;
inline constexpr int ParallaxMoving = 17;
inline constexpr int PostCameraUpdate = 18;
inline constexpr int Comix = 19;
inline constexpr int ServerCommunication = 20;
/// For the drawing aids of authoring tools. It has no loop time, and the game never runs it.
inline constexpr int Gizmo = 21;

/// Creates the loops. Comes straight after Loops::Initialize.
void Initialize();

} // namespace Saltwake::Game::CustomLoops
