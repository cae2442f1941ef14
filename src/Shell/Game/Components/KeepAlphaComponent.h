#pragma once

#include "Base/Color.h"
#include "Engine/Scene/Component.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// Remembers the colour that the picture or text on its object had when the component was created. Fades
/// take that alpha as the element's full one.
class KeepAlphaComponent : public Component {
public:
    float Alpha() const { return _color.a; }
    Color GetColor() const { return _color; }

    /// Also records when attached, since an inactive element may be faded before it is first shown.
    void OnAttach() final { Record(); }
    void OnLoaded() final { Record(); }
    void OnCreate() final { Record(); }

private:
    virtual std::optional<Color> CurrentColor() const = 0;
    void Record() { _color = CurrentColor().value_or(_color); }

    Color _color = Color::White();
};

class KeepUIImageAlphaComponent final : public KeepAlphaComponent {
    std::optional<Color> CurrentColor() const override;
};

class KeepSpriteAlphaComponent final : public KeepAlphaComponent {
    std::optional<Color> CurrentColor() const override;
};

class KeepUITextAlphaComponent final : public KeepAlphaComponent {
    std::optional<Color> CurrentColor() const override;
};

/// Each gives every element of its kind at or below `root`, active or not, the matching component.
namespace KeepAlphaComponentUtil {

void KeepUIImages(SceneObject& root);
void KeepUITexts(SceneObject& root);
void KeepSprites(SceneObject& root);

} // namespace KeepAlphaComponentUtil

} // namespace Saltwake::Game
