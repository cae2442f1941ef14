#pragma once

#include "Base/Object.h"

#include <vector>

namespace Saltwake::Engine {

class Texture;

/// What covers a scene for a while, as the sea chart covers the deck, keeps the scene's pictures ready under
/// it. Undrawn, they would be let go after `Texture::IdleFrames` and decoded again on the main thread in the
/// frame that uncovers them; kept ready, they hold their texels in main memory without their clear runs
/// (the card's copy goes), which the first frame after uploads as they are.
class CoveredPictures {
public:
    CoveredPictures() = default;
    CoveredPictures(const CoveredPictures&) = delete;
    CoveredPictures& operator=(const CoveredPictures&) = delete;
    ~CoveredPictures();

    /// Keeps ready the pictures that the last frame drew, but for those that keep ready already: called as
    /// the cover first shows, before any frame is drawn without the scene.
    void Cover();
    /// Gives them back to their own keeping, each with `Texture::IdleFrames` from now to be drawn before it
    /// is let go: called as the cover begins to go.
    void Uncover();
    bool IsCovering() const { return _covering; }

private:
    std::vector<Weak<Texture>> _kept;
    bool _covering = false;
};

} // namespace Saltwake::Engine
