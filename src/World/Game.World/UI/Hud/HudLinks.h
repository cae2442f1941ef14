#pragma once

#include "World/Game.World/Library.h"

#include <functional>
#include <string_view>

namespace Saltwake::Engine {
class SceneObject;
}

namespace Saltwake::World {

/// What the widgets of this folder borrow from the other parts of the world screen, which fill it in when
/// they are made. A widget whose link is empty does without: it shows no notice, puts its bubbles on
/// "WorldCanvas" and colours no bar.
struct HudLinks {
    static HudLinks& Instance();

    /// The HUD notices: a short message that an action is not possible now, limited per type.
    std::function<void(std::string_view type, std::string_view text)> ShowNotice;
    /// The scene object of the bubbles part, under which speech bubbles are made.
    std::function<SceneObject*()> BubblesContainer;
    /// Colours a health bar's image by its fill, where the image has the HUD's colouring component.
    std::function<void(SceneObject& image, float fill)> ColorizeHealth;
};

} // namespace Saltwake::World
