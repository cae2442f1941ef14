/*
 * Marks last frame's textures to be kept ready, and remembers just those it marked itself, so that
 * uncovering leaves the marks of others alone.
 */
#include "Engine/Render/CoveredPictures.h"

#include "Engine/Render/Texture.h"

namespace Saltwake::Engine {

CoveredPictures::~CoveredPictures() {
    Uncover();
}

void CoveredPictures::Cover() {
    Uncover();
    _covering = true;
    for (Weak<Texture>& picture : Texture::DrawnLastFrame()) {
        if (picture->KeepsReady()) continue;
        picture->SetKeepsReady(true);
        _kept.push_back(std::move(picture));
    }
}

void CoveredPictures::Uncover() {
    // A texture may have been destroyed while covered.
    for (const Weak<Texture>& picture : _kept)
        if (Texture* texture = picture.Get()) texture->SetKeepsReady(false);
    _kept.clear();
    _covering = false;
}

} // namespace Saltwake::Engine
