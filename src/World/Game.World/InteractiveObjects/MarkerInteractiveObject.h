#pragma once

#include "Base/Color.h"
#include "Base/Math.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectBase.h"

#include <functional>

namespace Saltwake::Engine {
class SpriteRenderer;
}
namespace Saltwake::Zelmo {
class LoopTransit;
}

namespace Saltwake::World {

/// A quest mark that floats over a quest giver or a board: grey while the quest cannot be taken or handed in,
/// gold when it can. Markers of one `markerKey` show a single mark, in the highest state among them.
class MarkerInteractiveObject : public InteractiveObjectBase {
public:
    static constexpr std::string_view UIAtlas = "UIAtlases/UIAtlas0";
    static constexpr std::string_view ActiveSpr = "Quest2";
    static constexpr std::string_view CompleteSpr = "Quest1";

    // The states; 0 is none.
    static constexpr int InActivated = 1;
    static constexpr int InCompleted = 2;
    static constexpr int Activated = 3;
    static constexpr int Completed = 4;

    static const Color ActiveColor;
    static const Color PassiveColor;

    /// The markers that share a key.
    struct Group;

    /// The marker family has no button of its own.
    Ref<InteractiveObjectButtonUIBase> CreateButton() override { return nullptr; }

    int State() const { return _state; }
    /// Redraws the group's mark when the state differs.
    void SetState(int state);
    void ApplyState();

    SpriteRenderer* Mark() const { return _spr.Get(); }

    void Describe(Fields& fields) override;

protected:
    void Initialize() override;
    void OnComponentDestroy() override;
    void OnTick() override;
    void OnDialogStart(Object* dialog) override;
    void OnDialogFinish(Object* dialog) override;
    void OnZoneEnter() override {}
    void OnZoneExit() override {}

private:
    Group& OwnGroup() const;
    MarkerInteractiveObject& FirstOfGroup() const;
    void AfterFrame();

    std::string _markerKey;
    Weak<SpriteRenderer> _spr;
    float _markSpeed = 4;
    float _markRadius = 0.1f;
    float _rad = 0;
    Vector3 _localPosition{};
    int _state = 0;
    bool _initialized = false;
    bool _isMarkerUpdated = false;
    Ref<LoopTransit> _lateLoop;
};

} // namespace Saltwake::World
