/*
 * Passes copies, fills and clears to the Gpu of the current Graphics, looked up anew on each call.
 * Where arguments are checked, that comes before the lookup, so a bad call throws even without a
 * graphics context, where a good one does nothing.
 */
#include "Engine/Render/Blit.h"

#include "Engine/Render/Graphics.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/Texture.h"

namespace Saltwake::Engine {
namespace {

Gpu* FindGpu() {
    const Graphics* graphics = Graphics::Find();
    return graphics ? graphics->GetGpu() : nullptr;
}

void RequireDistinct(const Texture* source, const Texture& target) {
    if (source == &target) throw ArgumentError("A texture cannot be drawn into itself");
}

// Compares the size with what is left beyond the corner, as x + width could overflow. In a texture
// 64 wide, a block at x = 60 may be 4 wide but not 5.
bool Holds(const Texture& texture, int x, int y, int width, int height) {
    return x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= texture.Width() - x &&
           height <= texture.Height() - y;
}

} // namespace

void Blit(Texture& source, RenderTexture& target) {
    RequireDistinct(&source, target);
    if (Gpu* gpu = FindGpu()) gpu->Copy(&target, source);
}

void Blit(Texture* source, RenderTexture& target, Material& material, int pass) {
    RequireDistinct(source, target);
    const int count = material.GetShader().PassCount();
    // AllPasses is -1, so a shader with two passes accepts -1, 0 and 1.
    if (pass < AllPasses || pass >= count) ThrowIndexOutOfRange(pass, count);
    Gpu* gpu = FindGpu();
    for (int index = 0; gpu && index < count; ++index) {
        if (pass == AllPasses || pass == index) gpu->Fill(&target, source, material, index);
    }
}

void Clear(RenderTexture& target, Color color) {
    // The colour is scaled by alpha and rounded to bytes, as texels are: a red of 1 at alpha 0.5
    // clears to 128/255 in both.
    if (Gpu* gpu = FindGpu()) gpu->Clear(&target, Pixel::Premultiplied(color).ToColor());
}

bool CanCopyTextures() {
    return FindGpu() != nullptr;
}

void CopyTexture(Texture& source, int sourceX, int sourceY, int width, int height, Texture& target,
                 int targetX, int targetY) {
    RequireDistinct(&source, target);
    if (!Holds(source, sourceX, sourceY, width, height) || !Holds(target, targetX, targetY, width, height)) {
        throw OutOfRangeError("The block does not fit both textures");
    }
    if (Gpu* gpu = FindGpu())
        gpu->CopyTexels(source, {sourceX, sourceY}, {width, height}, target, {targetX, targetY});
}

} // namespace Saltwake::Engine
