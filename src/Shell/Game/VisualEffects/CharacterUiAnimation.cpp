/*
 * Films an instance of a character's template into a render texture that the raw image displays.
 * ShowCharacter drops the old figure, changes the held reference and, if the template is loaded,
 * calls Present at once. Otherwise OnUpdate does so when the load has ended, then waits for the
 * sprites' pictures. _isReady marks the end of either path, and Film switches the camera on only
 * while it is set. Previews share the backstage position, which moves on whenever a stage is
 * placed.
 */
#include "Shell/Game/VisualEffects/CharacterUiAnimation.h"

#include "Base/Numbers.h"
#include "Engine/ApplicationStatic.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/UIRect.h"
#include "Runtime/AssetsManagement/AssetManager.h"

#include <algorithm>

namespace Saltwake::Game {
namespace {

constexpr int Supersampling = 4;

struct Backstage {
    Vector2 NextPosition{-1000, 1000};
};
ApplicationStatic<Backstage> backstage;

} // namespace

CharacterUiAnimation::CharacterUiAnimation() = default;
CharacterUiAnimation::~CharacterUiAnimation() = default;

Button* CharacterUiAnimation::GetButton() const {
    return GetSceneObject().GetComponent<Button>();
}

void CharacterUiAnimation::Describe(Fields& fields) {
    fields.Optional("characterPrefab", _characterPrefab, Meaning::Address);
    fields.Optional("texturePixelsMarginX", _texturePixelsMarginX);
    fields.Optional("texturePixelsMarginY", _texturePixelsMarginY);
    fields.Optional("ppu", _pixelsPerUnit);
}

void CharacterUiAnimation::OnCreate() {
    // A window may have chosen its character while it was still inactive.
    if (_stage) return;
    CreateStage();
    if (!_characterPrefab.empty()) ShowCharacter(_characterPrefab, 1, 0);
}

void CharacterUiAnimation::OnDestroy() {
    if (_renderTexture) _renderTexture->Release();
    // The stage was instantiated without a parent, so it does not go with this object.
    if (_stage) _stage->Destroy();
    GiveBack();
}

void CharacterUiAnimation::ShowCharacter(std::string_view chPrefab, float scaleModifier, float deltaY) {
    if (!_stage) CreateStage();
    // The old figure is destroyed before Hold gives back the template it was made from.
    if (_character) _character->Destroy();
    _characterPrefab = std::string(chPrefab);
    _scaleModifier = scaleModifier;
    _deltaY = deltaY;
    _isReady = false;
    Film(false);
    Hold(_characterPrefab);
    // One that was loaded before is shown within the call, as windows that were given it expect.
    if (AssetManager::IsAssetLoaded(_characterPrefab)) {
        Present();
        // The wait for PicturesDecoded is skipped on this path, so IsShowing is already true when
        // the call returns.
        _isReady = true;
        Film(IsActiveAndEnabled());
    } else {
        // Clear rather than the character that was there.
        _image->SetTexture(nullptr);
    }
}

void CharacterUiAnimation::OnUpdate() {
    if (_isReady || !_load || !_load->HasEnded()) return;
    if (!_character) {
        // A failed load has been logged by the asset manager, and the image stays clear.
        if (!AssetManager::IsAssetLoaded(_characterPrefab)) return;
        Present();
    }
    // Its first frame would otherwise wait for the pictures that worker threads still decode.
    if (!PicturesDecoded()) return;
    _isReady = true;
    Film(IsActiveAndEnabled());
}

// Showing the same address again keeps the present reference and load, so repeated calls do not
// pile up references.
void CharacterUiAnimation::Hold(const std::string& address) {
    if (address == _heldAddress) return;
    GiveBack();
    _heldAddress = address;
    _load = AssetManager::LoadAsset(address)->Run();
}

void CharacterUiAnimation::GiveBack() {
    if (_heldAddress.empty()) return;
    const std::string address = std::exchange(_heldAddress, {});
    _load = nullptr;
    // A restart forgets every reference before the previews go.
    if (AssetManager::ReferencesOf(address) == 0) return;
    AssetManager::DecreaseReferenceCounterForAsset(address);
    if (const Ref<IFuture> release = AssetManager::ReleaseZeroReferencedAsset(address, /*noWarnings=*/true))
        release->Run();
}

void CharacterUiAnimation::Present() {
    const auto prefab = AssetManager::GetAsset<Template>(_characterPrefab);
    _character = prefab->Instantiate(_stage);
    CalculateRenderersRect(*_character);
    // Placing needs the width measured just above, and happens only for the first character, while
    // there is no texture yet. Only the size of the rectangle is used later, so moving the stage
    // after measuring does no harm.
    if (!_renderTexture) PlaceStage();
    ReplaceTexture();

    const float halfHeight = _imageRect.Height() / 2;
    _camera->SetOrthographicSize(halfHeight);
    Vector3 eye = _camera->GetSceneObject().Position();
    // Puts the lower edge of the view one margin below the stage. With a height of 6, a margin of
    // 0.5 and the stage at y 1000, the eye is at 1002.5 and sees 999.5 to 1005.5; a _deltaY of 1
    // lowers it to 1001.5. NextPosition.y still fits after PlaceStage, which changes only x.
    eye.y = halfHeight + backstage->NextPosition.y - (Margin().y + _deltaY);
    _camera->GetSceneObject().SetPosition(eye);
    AdjustUiImageSize(_scaleModifier);
}

bool CharacterUiAnimation::PicturesDecoded() const {
    return std::ranges::all_of(_character->GetComponentsInChildren<SpriteRenderer>(),
                               [](const SpriteRenderer* part) {
                                   return !part->GetSprite() || part->GetSprite()->GetTexture().IsDecoded();
                               });
}

void CharacterUiAnimation::CreateStage() {
    _image = GetSceneObject().GetComponent<RawImage>();
    _stage = Assets::Load<Template>(ViewPrefab)->Instantiate();
    _camera = _stage->GetComponentInChildren<Camera>();
}

void CharacterUiAnimation::PlaceStage() {
    _stage->SetPosition({backstage->NextPosition, 0});
    // A character 5 units wide on the stage at x -1000 sends the next preview's stage to -1010.
    backstage->NextPosition.x -= 2 * _imageRect.Width();
}

void CharacterUiAnimation::CalculateRenderersRect(const SceneObject& character) {
    // Stays empty until a part with a sprite is found, so the union does not take in the world's
    // origin.
    std::optional<Bounds> whole;
    for (const SpriteRenderer* renderer : character.GetComponentsInChildren<SpriteRenderer>()) {
        if (!renderer->GetSprite()) continue;
        const Bounds part = renderer->WorldBounds();
        whole = whole ? whole->Including(part.min).Including(part.max) : part;
    }
    if (!whole) throw InvalidOperationError(_characterPrefab + " has no sprite to show");
    _imageRect = {whole->min - Margin(), whole->max + Margin()};
}

void CharacterUiAnimation::ReplaceTexture() {
    const Vector2 pixels = _imageRect.Size() * static_cast<float>(_pixelsPerUnit);
    if (_renderTexture) _renderTexture->Release();
    // At 32 pixels per unit, a rectangle of 2 by 3 units is 64 by 96 pixels and gets a texture of
    // 256 by 384.
    _renderTexture = New<RenderTexture>(Numbers::RoundToEven(pixels.x) * Supersampling,
                                        Numbers::RoundToEven(pixels.y) * Supersampling, TextureFilter::Point);
    _camera->SetTarget(_renderTexture);
    _image->SetTexture(_renderTexture);
}

void CharacterUiAnimation::AdjustUiImageSize(float scaleModifier) {
    _image->SetNativeSize();
    UIRect& rect = UIRect::Of(GetSceneObject());
    UIRect& parent = Deref(rect.Parent());
    // In a window that has only just been made, layouts have not run yet.
    parent.RefreshLayout();
    // The smaller ratio keeps the proportions: 256 by 384 in a parent of 128 by 96 gives 0.5 and
    // 0.25, hence 64 by 96 before scaleModifier.
    const Vector2 room = parent.Size() / rect.Size();
    rect.SetSize(rect.Size() * std::min(room.x, room.y) * scaleModifier);
}

// OnEnable may ask for filming before the character is ready; the camera then stays off until the
// step that sets _isReady calls this again.
void CharacterUiAnimation::Film(bool isShown) {
    // Without its texture the camera would draw over the screen.
    if (_camera) _camera->SetEnabled(isShown && _renderTexture && _isReady);
}

Vector2 CharacterUiAnimation::Margin() const {
    return Vector2(_texturePixelsMarginX, _texturePixelsMarginY) / static_cast<float>(_pixelsPerUnit);
}

} // namespace Saltwake::Game
