#pragma once

#include "Base/Math.h"
#include "Base/OrderedMap.h"
#include "Shell/Game/Components/LoopingComponent.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class Animator;
class Sprite;
class SpriteRenderer;
class TextAsset;
} // namespace Saltwake::Engine

namespace Saltwake::World {

class CharacterView;

/// Where an attachment is in each frame of an animator's state. The file has one line "x:y" for each frame,
/// at 32 pixels a unit.
struct BackedOffsetsEntry {
    std::string State;
    Weak<SceneObject> Attachment;
    Ref<TextAsset> File;

    void Describe(Fields& fields);
};

/// Moves attachments, such as a lantern in a hand, along with the frames of the animator on its object.
class BackedOffsetsRoot final : public LoopingComponent {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    struct BakedPoint {
        Weak<SceneObject> Attachment;
        std::vector<Vector3> Positions;
    };

    bool InitializationCheck() override;
    void Initialize() override;
    void FollowSprite();
    void ApplyOffsets() const;

    std::vector<BackedOffsetsEntry> _entries;
    /// The template is no fighting character's, so there is none to wait for.
    bool _npc = false;

    Weak<Animator> _animator;
    Weak<SpriteRenderer> _spriteRenderer;
    Weak<CharacterView> _characterView;
    Ref<Sprite> _lastSprite;
    /// By the hash of the state's name.
    OrderedMap<int, std::vector<BakedPoint>> _data;
};

/// Marks a template whose offsets are baked by a tool.
struct BackedOffsetsRootInitializer final : Component {};

} // namespace Saltwake::World
