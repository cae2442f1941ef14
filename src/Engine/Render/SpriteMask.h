#pragma once

#include "Engine/Scene/Component.h"

namespace Saltwake::Engine {

class Batcher;
class Material;
class Sprite;

/// Marks the pixels under its sprite. A renderer can ask to be drawn only inside, or only outside,
/// all that is marked.
class SpriteMask final : public Component {
public:
    SpriteMask();
    ~SpriteMask() override;

    void SetSprite(Ref<Sprite> sprite);
    void Draw(Batcher& batcher);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Sprite> _sprite;
    /// Texels that are more transparent than this mark nothing.
    float _cutoff = 0.5f;
    Ref<Material> _material;
};

} // namespace Saltwake::Engine
