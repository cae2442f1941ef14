/*
 * Shares one texture per size among its users by counting them, so each add needs one matching
 * destroy with the same size.
 */
#include "Shell/Game/VisualEffects/Outline/ClearTextures.h"

#include "Engine/ApplicationStatic.h"
#include "Engine/Render/Texture.h"

#include <map>

namespace Saltwake::Game {
namespace {

struct SharedTexture {
    Ref<RenderTexture> Picture;
    int Users = 0;
};
ApplicationStatic<std::map<int, SharedTexture>> textures;

} // namespace

Texture& ClearTextures::GetClearTexture(int width, int height) {
    return *textures->at(GetHash(width, height)).Picture;
}

void ClearTextures::TryToAddClearTexture(int width, int height) {
    // A new size gets an entry with 0 users, which is how the first user is told apart and makes
    // the texture.
    SharedTexture& shared = (*textures)[GetHash(width, height)];
    if (shared.Users++ == 0) shared.Picture = New<RenderTexture>(width, height, TextureFilter::Point);
}

void ClearTextures::DestroyClearTexture(int width, int height) {
    const auto shared = textures->find(GetHash(width, height));
    // With two outlines of 140 by 140, the first release leaves one user and the second drops the
    // texture.
    if (shared != textures->end() && --shared->second.Users == 0) textures->erase(shared);
}

} // namespace Saltwake::Game
