#pragma once

#include "Shell/Game/Library.h"

namespace Saltwake::Engine {
class Texture;
} // namespace Saltwake::Engine

namespace Saltwake::Game {

/// Transparent textures to copy from: one for each size, for as long as an outline of that size uses it.
namespace ClearTextures {

constexpr int GetHash(int width, int height) {
    return height << 16 | (width & 0xFFFF);
}

/// Throws for a size that has no user.
Texture& GetClearTexture(int width, int height);
/// Counts one more user.
void TryToAddClearTexture(int width, int height);
/// Counts one user less.
void DestroyClearTexture(int width, int height);

} // namespace ClearTextures

} // namespace Saltwake::Game
