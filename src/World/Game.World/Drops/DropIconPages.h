#pragma once

#include "Base/Object.h"

#include <vector>

namespace Saltwake::Engine {
class Texture;
}

namespace Saltwake::World {

/// A hold on the pages of the UI atlas that the drops' icons lie on, which keep ready while any hold is
/// taken. A drop may fall at any moment of a fight or a walk, however long after the last, and its icon is
/// drawn in the frame in which it falls; a page that nothing had drawn for a while would have been let go
/// of, and the icon would wait for a worker to decode it again. So a section that can drop something takes
/// a hold with its preload, and gives it back as it ends.
///
///     _dropIconPages = DropIconPages::Hold();
///     ...
///     _dropIconPages->Release();
class DropIconPages final : public Object {
public:
    /// Marks the pages, and has those that were let go of decoded again by a worker while loading goes on.
    static Ref<DropIconPages> Hold();
    /// Lets the pages go idle like any others once no hold is left. A second call does nothing.
    void Release();

    /// The pages on which the icons of every kind of drop lie.
    static std::vector<Engine::Texture*> Pages();

private:
    bool _isHeld = false;
};

} // namespace Saltwake::World
