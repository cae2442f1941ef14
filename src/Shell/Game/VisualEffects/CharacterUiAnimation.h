#pragma once

#include "Base/Math.h"
#include "Engine/Scene/Component.h"
#include "Runtime/Futures/IFuture.h"
#include "Shell/Game/Library.h"

#include <string>
#include <string_view>

namespace Saltwake::Engine {
class Button;
class Camera;
class RawImage;
class RenderTexture;
} // namespace Saltwake::Engine

namespace Saltwake::Game {

/// Shows a live character in the raw image on its object. The character stands on a stage of its own, far
/// from the level and from other previews, where a camera films it. The preview holds a reference on its
/// character's template: one that is not loaded yet is loaded then, the image staying clear until the
/// template and its pictures are ready, and it is given back when the character is replaced or the preview
/// goes, so that a figure no one shows does not stay in memory.
class CharacterUiAnimation final : public Component {
public:
    static constexpr std::string_view ViewPrefab = "CharacterView";

    CharacterUiAnimation();
    ~CharacterUiAnimation() override;

    /// Replaces the character with an instance of a template, at once when the asset manager has it and
    /// otherwise once it has loaded. The image is fitted into its parent and then scaled; the picture is
    /// framed `deltaY` world units lower.
    void ShowCharacter(std::string_view chPrefab, float scaleModifier, float deltaY);
    /// False while the character's template or its pictures are still loading.
    bool IsShowing() const { return _character && _isReady; }
    /// The button on the same object, if there is one.
    Button* GetButton() const;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { Film(true); }
    void OnDisable() override { Film(false); }
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Hold(const std::string& address);
    void GiveBack();
    void Present();
    bool PicturesDecoded() const;
    void CreateStage();
    void PlaceStage();
    void CalculateRenderersRect(const SceneObject& character);
    void ReplaceTexture();
    void AdjustUiImageSize(float scaleModifier);
    void Film(bool isShown);
    Vector2 Margin() const;

    std::string _characterPrefab;
    float _scaleModifier = 1;
    float _deltaY = 0;
    /// The address whose reference this preview holds, and its load.
    std::string _heldAddress;
    Ref<IFuture> _load;
    bool _isReady = false;
    int _texturePixelsMarginX = 0;
    int _texturePixelsMarginY = 0;
    int _pixelsPerUnit = 32;
    Weak<SceneObject> _stage;
    Weak<SceneObject> _character;
    Weak<Camera> _camera;
    Weak<RawImage> _image;
    Bounds _imageRect;
    Ref<RenderTexture> _renderTexture;
};

} // namespace Saltwake::Game
