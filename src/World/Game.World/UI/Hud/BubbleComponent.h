#pragma once

#include "Engine/Scene/Component.h"
#include "World/Game.World/Library.h"

#include <string>
#include <vector>

namespace Saltwake::Engine {
class Collider;
}
namespace Saltwake::Zelmo {
class IDroppableObject;
}

namespace Saltwake::World {

class WorldBubbleUI;

/// Other phrases for a `BubbleComponent` beside it, for a standing with the faction from 1 to 100.
class BubbleReplaceTextComponent final : public Component {
public:
    std::vector<std::string> Phrases;
    int Reputation = 0;

    void Describe(Fields& fields) override;
};

/// An NPC or a prop that says something when the hero steps into its trigger area: at most one remark for
/// each visit, and none during a dialog.
class BubbleComponent final : public Component {
public:
    static constexpr float CheckPeriod = 0.3f;

    std::vector<std::string> GetPhrasesId();
    void CreateBubble();

    WorldBubbleUI* Bubble() const { return _bubbleUI.Get(); }
    int LastPhraseIdx() const { return _lastPhraseIdx; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnDialogStart();
    void OnDialogFinish() { _dialog = false; }
    void OnBubbleDropped(IDroppableObject&);

    bool _player = false;
    std::vector<std::string> _phrases;
    bool _random = false;
    float _probability = 1;
    float _timeout = 5;
    bool _center = true;
    int _lastPhraseIdx = -1;
    int _lastComponentIdx = -1;
    Weak<Collider> _collider;
    float _wait = 0;
    bool _lock = false;
    Ref<WorldBubbleUI> _bubbleUI;
    bool _dialog = false;
};

} // namespace Saltwake::World
