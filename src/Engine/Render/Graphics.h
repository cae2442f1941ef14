#pragma once

#include "Base/Signal.h"
#include "Engine/Module.h"
#include "Engine/Render/Batcher.h"
#include "Engine/Render/DebugDraw.h"
#include "Engine/Render/Gpu.h"
#include "Engine/Render/RenderList.h"

#include <memory>
#include <vector>

namespace Saltwake::Engine {

class Camera;
class ColorGrade;
class Light;
class LightMap;
class RenderTexture;
class ScreenPass;
class ShadowCaster;
class SpriteMask;
struct Grading;

/// The enabled components that make up the picture. They enter and leave by themselves.
struct Stage {
    RenderList Renderers;
    std::vector<Camera*> Cameras;
    std::vector<SpriteMask*> Masks;
    std::vector<Light*> Lights;
    std::vector<ShadowCaster*> ShadowCasters;
    std::vector<ColorGrade*> Grades;
};

/// Draws each frame: cameras with their lights, screen passes, colour grading and the overlay.
/// In an application without a display it only keeps the stage.
class Graphics final : public ModuleOf<Graphics> {
public:
    /// Draws into the window that is open at this moment, which must outlive it.
    Graphics();
    ~Graphics() override;

    /// Raised last in each frame, to draw in screen pixels from the lower left corner.
    Signal<Batcher&> Overlay;

    /// Passes run in the order in which they were added.
    void AddPass(Ref<ScreenPass> pass);
    void RemovePass(const ScreenPass& pass);

    /// Draws the screen as it stands now and reads it back. Throws without a display.
    Bitmap Screenshot();
    /// Of the last frame that was drawn, with what was drawn into textures since the one before.
    FrameStatistics Statistics() const { return _statistics; }

    Stage& GetStage() { return _stage; }
    DebugDraw& Debug() { return _debug; }
    /// Null without a display.
    Gpu* GetGpu() const { return _gpu.get(); }

    /// Draws a camera into its target texture.
    void Render(const Camera& camera);
    /// Has the drawing thread build, while a section is hidden as it loads, the programs that the shaders
    /// loaded likely draw with, so that no frame of play waits for one or draws a material the slow way.
    void BuildLikelyPrograms();

    void OnRender() override;
    void OnPresent() override;
    void OnFrameEnd() override;

private:
    /// A camera on the screen, with the passes that follow it in this frame.
    struct Shot {
        const Camera* View;
        std::vector<Ref<ScreenPass>> Passes;
    };

    void DrawFrame();
    std::vector<Ref<ScreenPass>> PassesWantedBy(const Camera& camera);
    void DrawScreen(const std::vector<Shot>& shots);
    void Present(const Grading& grading);
    void DrawCamera(const Camera& camera, RenderTexture* target);
    /// Has the overlay add its quads, which `DrawOverlay` draws over the screen's cameras.
    void PaintOverlay();
    void DrawOverlay();
    /// Gives back the pages of code and read-only data that the process has read in, once the driver
    /// has compiled: its compiler's code, tens of megabytes, would stay resident though it runs only to
    /// compile programs and draw states. The program's own files and those of the libraries that it started
    /// with are given back the first time and after programs were built, as a place that loaded builds
    /// them. What a frame runs comes back in the next, the rest only when it runs again. The free pages of
    /// the C library's heaps, where the compiler worked, go back with them.
    void ReleaseReadCode();

    Stage _stage;
    DebugDraw _debug;
    Batcher _batcher;
    /// The overlay's quads, from the start of a drawn frame to its end.
    Batcher _overlay;
    FrameStatistics _statistics;
    std::vector<Ref<ScreenPass>> _passes;
    /// Kept from frame to frame, so that a frame allocates nothing for them: the cameras in the order
    /// they are drawn, those on the screen with their passes, and the passes as a frame asks them.
    std::vector<Camera*> _cameras;
    std::vector<Shot> _shots;
    std::vector<Ref<ScreenPass>> _asked;
    std::unique_ptr<Gpu> _gpu;
    /// Whether this frame is drawn.
    bool _drawing = false;
    std::unique_ptr<LightMap> _lightMap;
    /// What was resident of mapped files at the end of the frame after the last release, but for the
    /// driver's compiler; and what was left of them just after it.
    std::size_t _readCodeBytes = 0;
    std::size_t _leftBytes = 0;
    /// Whether anything has been given back.
    bool _releasedOnce = false;
    bool _releasedLastFrame = false;
    /// Frames until the resident size is read again.
    int _framesToResidentCheck = 0;
    /// What cameras draw into while passes or grades need to read it back; else empty.
    Ref<RenderTexture> _picture;
    Ref<Material> _gradeMaterial;
};

} // namespace Saltwake::Engine
