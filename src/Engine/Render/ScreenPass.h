#pragma once

#include "Base/Object.h"

namespace Saltwake::Engine {

class Camera;
class RenderTexture;

/// An effect over the finished picture of each camera on the screen, before colour grading and the
/// overlay. Cameras that draw into textures never run one. `Graphics` holds it once it is added.
class ScreenPass : public Object {
public:
    /// Asked once a frame for each camera. While no pass is wanted, cameras draw straight to the
    /// screen and nothing is copied.
    virtual bool IsWanted(const Camera& camera) = 0;
    /// Changes `picture` by blitting it out and back.
    virtual void Execute(const Camera& camera, RenderTexture& picture) = 0;
};

} // namespace Saltwake::Engine
