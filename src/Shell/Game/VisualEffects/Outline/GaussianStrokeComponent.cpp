/*
 * Keeps a blurred copy of the object's current sprite on a child renderer that is sorted just
 * behind it. Each late update passes on the colour and blur, and copies the frame into a private
 * texture only when the sprite has changed. A copy fits the texture to the frame's density, checks
 * that the frame has room, clears the old texels and crops the result to what the blur can reach.
 * A change of blur alone needs only a new crop. Disabling forgets the frame, and destroying gives
 * up the texture and the child.
 */
#include "Shell/Game/VisualEffects/Outline/GaussianStrokeComponent.h"

#include "Base/Log.h"
#include "Base/Numbers.h"
#include "Engine/Render/Blit.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Fields.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"
#include "Shell/Game/VisualEffects/Outline/ClearTextures.h"

namespace Saltwake::Game {

GaussianStrokeComponent::GaussianStrokeComponent() = default;
GaussianStrokeComponent::~GaussianStrokeComponent() = default;

void GaussianStrokeComponent::Describe(Fields& fields) {
    fields.Optional("blurColor", BlurColor);
    fields.Optional("blurPower", BlurPower);
    fields.Optional("sizeX", _sizeX);
    fields.Optional("sizeY", _sizeY);
    fields.Optional("pivot", _pivot);
    fields.Optional("gaussianShader", _gaussianShader);
}

void GaussianStrokeComponent::OnCreate() {
    // Where textures cannot be copied, no child is made. The empty _outline then turns the other
    // callbacks into no-ops, so each must test it before use.
    if (!CanCopyTextures()) return;
    _source = &Deref(GetSceneObject().GetComponent<SpriteRenderer>());
    const Ref<SceneObject> child = SceneObject::Create("_Gaussian", &GetSceneObject());
    child->SetLayer(GetSceneObject().Layer());
    _outline = &child->AddComponent<SpriteRenderer>();
    _outline->SetMasking(Masking::Outside);
    // Each outline has a material of its own, because its colour, blur and density are written
    // there and would otherwise show on other outlines.
    _outline->SetSharedMaterial(
        New<Material>(_gaussianShader ? _gaussianShader : Shader::Find("Sprite/Outline")));
}

void GaussianStrokeComponent::OnEnable() {
    if (_outline) _outline->GetSceneObject().SetActive(true);
}

void GaussianStrokeComponent::OnLateUpdate() {
    if (!_outline) return;
    if (!_camera) _camera = CameraHelper::Find(CameraHelper::Main);
    if (!_camera) return;
    const Ref<Material> material = _outline->SharedMaterial();
    // Set before the distance test, so a far outline still changes colour and blur, while its
    // frame, flips and crop wait until the camera is near.
    material->SetColor("_Color", BlurColor);
    material->SetInt("_Blur", BlurPower);
    if (glm::distance(_camera->GetSceneObject().Position(), GetSceneObject().Position()) >= MaxDistance)
        return;

    _outline->SetFlipX(_source->FlipX());
    _outline->SetFlipY(_source->FlipY());
    if (_source->GetSprite() != _lastFrame) {
        _lastFrame = _source->GetSprite();
        if (!_lastFrame) _outline->SetSprite(nullptr);
        else if (!CopyFrame(*_lastFrame)) return;
    }
    // A frame copied just above was cropped for the current power already, so this runs only when
    // the power alone has changed.
    if (_outline->GetSprite() && BlurPower != _croppedForPower) CropOutline();
    Updated();
}

bool GaussianStrokeComponent::CopyFrame(const Sprite& frame) {
    const SpriteLayout& layout = frame.Layout();
    // Comes first because the checks below measure against the texture. A frame with 64 pixels to
    // a unit has density 64 / 32 = 2, and the default 140 by 140 becomes 280 by 280 texels.
    FitTexture(layout.PixelsPerUnit / PPU);
    const Vector2 room(_texture->Width(), _texture->Height());
    const Vector2 size = layout.Area.Size();
    if (size.x > room.x || size.y > room.y) return false;

    // Places the frame so that its pivot falls on the texture's. By default, at density 1, that is
    // (70, 14): a frame of 32 by 48 with its pivot at (16, 0) covers (54, 14) to (86, 62). A pivot
    // more than 14 texels above the frame's lower edge gives a negative corner and is refused.
    const Vector2 corner = _pivot * room - layout.Pivot;
    const Vector2 farCorner = corner + size;
    if (corner.x < 0 || corner.y < 0) {
        Log::Warning("GaussianStrokeComponent: out of bounds {0}, pox:{1}, poy:{2}", frame.Name(), corner.x,
                     corner.y);
        return false;
    }
    if (farCorner.x >= room.x || farCorner.y >= room.y) {
        Log::Warning("GaussianStrokeComponent: out of bounds {0}, width:{1}, height:{2}", frame.Name(),
                     farCorner.x, farCorner.y);
        return false;
    }

    _outline->SetSortingLayer(_source->GetSortingLayer());
    _outline->SetSortingOrder(_source->SortingOrder() - 1);
    // Clears by the old _frameArea, so it must come before that is replaced below.
    ClearTexture();
    const Vector2Int from(layout.Area.min), extent(size), to(corner);
    CopyTexture(frame.GetTexture(), from.x, from.y, extent.x, extent.y, *_texture, to.x, to.y);
    _frameArea = Bounds::FromCorner(to, extent);
    // The copy starts at a whole texel, so the pivot is taken from there and not from the setting.
    // That keeps the outline aligned with the sprite when the corner had a fraction.
    _framePivot = _frameArea.min + layout.Pivot;
    _holdsFrame = true;
    CropOutline();
    return true;
}

void GaussianStrokeComponent::FitTexture(float density) {
    // Frames of one density share the texture, so an animation normally allocates once.
    if (_texture && density == _density) return;
    ReleaseTexture();
    _density = density;
    _texture = New<RenderTexture>(Numbers::RoundToEven(_sizeX * density),
                                  Numbers::RoundToEven(_sizeY * density), TextureFilter::Point);
    ClearTextures::TryToAddClearTexture(_texture->Width(), _texture->Height());
    _outline->SharedMaterial()->SetFloat("_Density", density);
}

void GaussianStrokeComponent::ReleaseTexture() {
    // Takes the sprite off first, as it draws from the texture that is about to go.
    if (_outline) _outline->SetSprite(nullptr);
    if (const auto texture = std::exchange(_texture, nullptr))
        ClearTextures::DestroyClearTexture(texture->Width(), texture->Height());
    // Makes the next clear cover the whole of the new texture, whose size may differ from the old
    // one.
    _holdsFrame = false;
}

void GaussianStrokeComponent::ClearTexture() {
    const int width = _texture->Width();
    const int height = _texture->Height();
    // Once the texture has been cleared whole, only the last frame's texels hold anything.
    const Bounds area = _holdsFrame ? _frameArea : Bounds{{0, 0}, {width, height}};
    const Vector2Int from(area.min), extent(area.Size());
    CopyTexture(ClearTextures::GetClearTexture(width, height), from.x, from.y, extent.x, extent.y, *_texture,
                from.x, from.y);
}

void GaussianStrokeComponent::CropOutline() {
    // The blur is dear, so only the texels that it can reach are drawn.
    const float reach = std::ceil(static_cast<float>(std::abs(BlurPower)) * _density) + 1;
    const Bounds whole{{0, 0}, {_texture->Width(), _texture->Height()}};
    SpriteLayout layout;
    // Continuing the example above, a power of 2 at density 1 reaches 2 + 1 = 3 texels, so (51,
    // 11) to (89, 65) is drawn. The intersection keeps a frame near the edge from reaching outside
    // the texture.
    layout.Area = whole.Intersection({_frameArea.min - reach, _frameArea.max + reach});
    // The pivot counts from the corner of the crop: (70, 14) becomes (19, 3), and the outline
    // stays in place however far the blur reaches.
    layout.Pivot = _framePivot - layout.Area.min;
    // Gives back the frame's own pixels per unit, so the outline is drawn at the sprite's scale.
    layout.PixelsPerUnit = PPU * _density;
    _outline->SetSprite(New<Sprite>(_texture, std::move(layout)));
    _croppedForPower = BlurPower;
}

void GaussianStrokeComponent::OnDisable() {
    // Makes the next late update after enabling copy the frame again. Otherwise an unchanged
    // sprite would count as done, and the outline removed here would stay empty.
    _lastFrame = nullptr;
    if (!_outline) return;
    _outline->SetSprite(nullptr);
    _outline->GetSceneObject().SetActive(false);
}

void GaussianStrokeComponent::OnDestroy() {
    ReleaseTexture();
    if (_outline) _outline->GetSceneObject().Destroy();
    Updated.Clear();
}

} // namespace Saltwake::Game
