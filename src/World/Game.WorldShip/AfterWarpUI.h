#pragma once

#include "Shell/Game/Common/GUI/GUIBehaviour.h"
#include "World/Game.WorldShip/Library.h"

namespace Saltwake::Engine {
class Image;
class SceneObject;
} // namespace Saltwake::Engine

namespace Saltwake::WorldShip {

/// A one-second white flash over the ship after a warp.
class AfterWarpUI final : public GUIBehaviour {
public:
    static constexpr std::string_view Prefab = "UI/Ship/AfterWarp";

    explicit AfterWarpUI(SceneObject& parent);
    void Create() override;

private:
    void Tick();

    Weak<Image> _image;
    float _eta = 0;
};

} // namespace Saltwake::WorldShip
