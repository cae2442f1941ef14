#pragma once

#include "Base/Color.h"
#include "Base/Math.h"

namespace Saltwake::Engine {

class Material;
class RenderTexture;
class Texture;

// Work on whole textures. Without a graphics context all of it does nothing.

constexpr int AllPasses = -1;

/// Stretches `source` over `target`, replacing what was there.
void Blit(Texture& source, RenderTexture& target);
/// Draws a material over the whole target, with `source` (white when null) as its texture.
void Blit(Texture* source, RenderTexture& target, Material& material, int pass = AllPasses);
void Clear(RenderTexture& target, Color color);

bool CanCopyTextures();
/// Copies a block of texels on the graphics card. Throws unless it lies within both textures.
void CopyTexture(Texture& source, int sourceX, int sourceY, int width, int height, Texture& target,
                 int targetX, int targetY);

} // namespace Saltwake::Engine
