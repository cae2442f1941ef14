#include "Engine/Render/Graphics.h"

#include "Base/Log.h"
#include "Engine/Platform/MappedPages.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Platform/Window.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ColorGrade.h"
#include "Engine/Render/LightMap.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Registration.h"
#include "Engine/Render/ScreenPass.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/ShaderProgram.h"
#include "Engine/Render/SpriteMask.h"
#include "Engine/Render/Texture.h"
#include "Engine/WorkerPool.h"

#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <utility>

namespace Saltwake::Engine {
namespace {

constexpr float DebugLinePixels = 1.5f;
/// Less than the driver's compiler reads of its code to compile one draw state, and more than the frames
/// of a scene touch for the first time.
constexpr std::size_t CompilerCodeBytes = 8u << 20;
/// How often the resident size is read when no program was built: the driver's compiling a draw state
/// is seen a few frames late, and a frame does not pay for a system call.
constexpr int ResidentCheckFrames = 16;

} // namespace

Graphics::Graphics() {
    RegisterRendering();
    if (!Window::Current()) return;
    _gpu = std::make_unique<Gpu>(*Window::Current());
    _lightMap = std::make_unique<LightMap>();
}

Graphics::~Graphics() = default;

void Graphics::AddPass(Ref<ScreenPass> pass) {
    _passes.push_back(std::move(pass));
}

void Graphics::RemovePass(const ScreenPass& pass) {
    std::erase(_passes, &pass);
}

void Graphics::OnRender() {
    _drawing = true;
    if (_gpu) DrawFrame();
}

void Graphics::OnPresent() {
    if (!_gpu) return;
    // Presenting to no display does nothing, and the driver would pile up frames undrawn.
    _gpu->Present(/*waitForDriver=*/Window::Current()->IsOffscreen());
    _statistics.DrawingSeconds = _gpu->TakeDrawingSeconds();
}

void Graphics::OnFrameEnd() {
    _debug.Clear();
    // What a frame that is not drawn sends (a render texture that the update paints into) would otherwise
    // pile up in the driver, frame after frame, until something is drawn.
    if (_gpu && !_drawing && _gpu->HoldsWork()) _gpu->Flush();
    _drawing = false;
    if (_gpu) ReleaseReadCode();
}

void Graphics::ReleaseReadCode() {
    const bool built = ShaderProgram::ReleaseCompiler();
    // By the end of the frame after a release, what the frames run has come back. A frame does not run as
    // much code again as the compiler reads in: past that, the driver compiled a draw state in it, whose
    // compiler is no part of what the frames run and is given back at a later check.
    if (std::exchange(_releasedLastFrame, false)) {
        _readCodeBytes = std::min(MappedPages::ResidentFileBytes(), _leftBytes + CompilerCodeBytes);
        _framesToResidentCheck = ResidentCheckFrames;
    }
    if (!built) {
        if (--_framesToResidentCheck > 0) return;
        _framesToResidentCheck = ResidentCheckFrames;
        if (MappedPages::ResidentFileBytes() < _readCodeBytes + CompilerCodeBytes) return;
    }
    // The first release also gives back what the start read in of the program's own files, and so does one
    // after programs were built, as when a place has loaded: what its loading ran is not run again. Between
    // those, what comes in of the program's own files is what the frames run, which they would only fault
    // in again after a draw state compiled as they play.
    const bool all = !std::exchange(_releasedOnce, true) || built;
    MappedPages::Release(all ? std::span<const FileId>() : MappedPages::StartingFiles());
#if defined(__GLIBC__)
    // What the compiler allocated as it worked is free again, but the C library keeps the pages that held
    // it, megabytes among the driver's storage on the drawing thread's heap. A millisecond or two, and only
    // in a frame that has just waited far longer for the compiler.
    malloc_trim(0);
#endif
    _leftBytes = MappedPages::ResidentFileBytes();
    _releasedLastFrame = true;
}

Bitmap Graphics::Screenshot() {
    if (!_gpu) throw InvalidOperationError("There is no display to take a screenshot of");
    DrawFrame();
    return _gpu->ReadScreen();
}

void Graphics::Render(const Camera& camera) {
    if (!camera.Target())
        throw InvalidOperationError("A camera without a target texture cannot be drawn on demand");
    if (!_gpu) return;
    _stage.Renderers.Sort();
    DrawCamera(camera, camera.Target());
}

void Graphics::BuildLikelyPrograms() {
    if (!_gpu) return;
    for (Shader* shader : Shader::Loaded()) Log::Guarded([shader] { shader->BuildLikelyPrograms(); });
    // The frames go on to compile draw states for what they first draw with these, on top of all that the
    // place holds: not beside the compiler's state as well.
    ShaderProgram::ReleaseCompilerOnceBuilt();
}

void Graphics::DrawFrame() {
    // What was drawn since the last frame, into textures on demand or by copies, belongs to this one.
    Texture::CountFrame();
    // Painted before the cameras are drawn, while what it reads is still in the caches that the driver's
    // work on the world would empty; drawn after them.
    PaintOverlay();
    _stage.Renderers.Sort();
    // By depth, those of equal depth in the order they came: an insertion sort, as they are few.
    _cameras.assign(_stage.Cameras.begin(), _stage.Cameras.end());
    for (std::size_t index = 1; index < _cameras.size(); ++index) {
        Camera* const camera = _cameras[index];
        std::size_t place = index;
        for (; place > 0 && camera->Depth() < _cameras[place - 1]->Depth(); --place)
            _cameras[place] = _cameras[place - 1];
        _cameras[place] = camera;
    }

    _shots.clear();
    for (const Camera* camera : _cameras) {
        if (camera->Target()) Log::Guarded([&] { DrawCamera(*camera, camera->Target()); });
        else _shots.push_back({camera, PassesWantedBy(*camera)});
    }
    Log::Guarded([&] { DrawScreen(_shots); });
    // What the frame drew with is not held until the next.
    _shots.clear();
    _cameras.clear();
    DrawOverlay();
    Texture::ReleaseIdle();
    _statistics = std::exchange(_gpu->Statistics, {});
}

std::vector<Ref<ScreenPass>> Graphics::PassesWantedBy(const Camera& camera) {
    std::vector<Ref<ScreenPass>> wanted;
    // A pass asked may add or remove passes.
    _asked.assign(_passes.begin(), _passes.end());
    for (const Ref<ScreenPass>& pass : _asked) {
        Log::Guarded([&] {
            if (pass->IsWanted(camera)) wanted.push_back(pass);
        });
    }
    _asked.clear();
    return wanted;
}

void Graphics::DrawScreen(const std::vector<Shot>& shots) {
    Grading grading;
    for (const ColorGrade* grade : _stage.Grades) {
        if (!shots.empty() && shots.back().View->Sees(*grade)) grade->ApplyTo(grading);
    }
    const bool hasPasses = std::ranges::any_of(shots, [](const Shot& shot) { return !shot.Passes.empty(); });
    if (hasPasses || grading != Grading{}) RenderTexture::Fit(_picture, Screen::Width(), Screen::Height());
    else _picture = nullptr;

    if (shots.empty() || !shots.front().View->Clears()) _gpu->Clear(_picture, Color::Black());
    for (const Shot& shot : shots) {
        if (_picture) _picture->SetFilter(TextureFilter::Linear);
        DrawCamera(*shot.View, _picture);
        for (const Ref<ScreenPass>& pass : shot.Passes)
            Log::Guarded([&] { pass->Execute(*shot.View, *_picture); });
    }
    if (_picture) Present(grading);
}

void Graphics::Present(const Grading& grading) {
    // Texels and pixels match here, and the simpler filter is much the faster in software.
    _picture->SetFilter(TextureFilter::Point);
    if (grading == Grading{}) return _gpu->Copy(nullptr, *_picture);
    if (!_gradeMaterial) _gradeMaterial = Material::Create("Engine/Grade");
    _gradeMaterial->SetColor("_Tint", grading.Tint);
    _gradeMaterial->SetFloat("_Saturation", grading.Saturation);
    _gradeMaterial->SetFloat("_Contrast", grading.Contrast);
    _gradeMaterial->SetFloat("_Vignette", grading.Vignette);
    _gpu->Fill(nullptr, _picture, *_gradeMaterial, 0);
}

void Graphics::DrawCamera(const Camera& camera, RenderTexture* target) {
    // The quads first, while the renderers that the sort has just read are still in the caches; the light
    // map's draw is recorded before theirs all the same.
    _batcher.Begin(camera.WorldBounds());
    // A worker lays the light map's lamps meanwhile.
    if (camera.UsesLights()) _lightMap->Gather(_stage, camera);
    for (SpriteMask* mask : _stage.Masks) {
        if (camera.Sees(*mask)) mask->Draw(_batcher);
    }
    _stage.Renderers.Draw(_batcher, camera.CullingMask());
    // The last of the particles' vertices are written by the workers while the rest is recorded.
    if (WorkerPool* workers = WorkerPool::Find()) workers->Flush();
    if (!camera.Target())
        _debug.Draw(_batcher, DebugLinePixels * 2 * camera.OrthographicSize() / camera.PixelSize().y);

    DrawSetup setup{.Target = target, .ViewToWorld = camera.ViewToWorld()};
    if (camera.UsesLights()) _lightMap->Prepare(*_gpu, _stage, camera, setup);

    // The screen itself must stay opaque, or a compositor would show the desktop through it.
    const Color background = camera.Target() ? camera.Background() : camera.Background().WithAlpha(1);
    if (camera.Clears()) _gpu->Clear(target, Pixel::Premultiplied(background).ToColor());
    _gpu->Draw(_batcher, setup);
}

void Graphics::PaintOverlay() {
    _overlay.Begin({{0, 0}, Screen::Size()});
    Log::Guarded([&] { Overlay(_overlay); });
}

void Graphics::DrawOverlay() {
    const Vector2 half = Screen::Size() / 2.0f;
    _gpu->Draw(_overlay, {.ViewToWorld = {{half.x, 0}, {0, half.y}, {half, 0}}});
}

} // namespace Saltwake::Engine
