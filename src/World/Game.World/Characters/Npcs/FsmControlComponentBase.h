#pragma once

#include "Shell/Game/Components/LoopingComponent.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Models {
class ICharacter;
}
namespace Saltwake::Game {
class FsmComponent;
}

namespace Saltwake::World {

class CharacterControllerBase;
class CharacterView;

/// Sits on an enemy's root and turns what happens to the enemy into input events of its state machine. It is
/// ready in the frame after the enemy was put together.
class FsmControlComponentBase : public LoopingComponent {
public:
    void OnCreate() override;

protected:
    /// Whether the enemy is known yet. The component is first enabled before that.
    bool HasModel() const { return _model; }
    ICharacter& Model() const { return *_model; }
    CharacterView& Character() const { return *_character; }
    CharacterControllerBase& Controller() const;

    /// Whether one of these bools is set in the enemy's animator. Those that it lacks are not.
    bool CheckAnyVar(std::initializer_list<int> hashes) const;
    bool IsCurrentInput(std::string_view input) const;
    void StartWithEvent(std::string_view input) const;

private:
    bool InitializationCheck() final;

    Weak<FsmComponent> _fsmComponent;
    Weak<CharacterView> _character;
    Ref<ICharacter> _model;
};

} // namespace Saltwake::World
