#pragma once

#include "Base/Signal.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/LoopBehaviour.h"
#include "World/Game.World/Library.h"

#include <string_view>

namespace Saltwake::Models {
class ICharacter;
}

namespace Saltwake::World {

class CharacterControllerBase;
struct CharacterViewDescription;
class CharacterViewMappingBase;
class ViewEffectsManager;
struct HeroControllerState;

/// A hero or an enemy in the world: its model, the controller that moves it and the mapping that shows it.
/// It lives until its creator drops it, also when dead, and is put together in this order:
///
///     SetController, SetView, InitializeCharacter, View()->SortRenderers, SetActive(true)
class CharacterView final : public LoopBehaviour {
public:
    /// A named cue for effects, sounds and skills: the name, its `MessageHash` and an optional argument. That
    /// of an animation event is a `Box<AnimationParams>`.
    Signal<CharacterView&, std::string_view, int, Object*> Message;

    explicit CharacterView(ICharacter& model);

    static int MessageHash(std::string_view message);

    /// Held from the start, so its lifetime needs no asking.
    ICharacter& Model() const { return *_model.Held(); }
    const CharacterViewDescription& ViewDescription() const { return *_viewDescription; }
    // These three are empty before they are set and after the drop.
    const Ref<CharacterViewMappingBase>& View() const { return _view; }
    const Ref<CharacterControllerBase>& Controller() const { return _controller; }
    const Ref<ViewEffectsManager>& GetViewEffectsManager() const { return _viewEffectsManager; }

    bool IsActive() const { return _isActive; }
    bool IsReady() const;

    // A replacement drops its predecessor and is initialised at once.
    void SetController(Ref<CharacterControllerBase> controller);
    void SetView(Ref<CharacterViewMappingBase> view);
    void InitializeCharacter();
    /// `state` carries the movement of one hero over to the next.
    void SetActive(bool active, const HeroControllerState* state = nullptr);
    void SendMessage(std::string_view message, Object* argument = nullptr);

private:
    void OnUpdate();
    void OnDied();
    void OnDrop() override;

    Ref<ICharacter> _model;
    Ref<const CharacterViewDescription> _viewDescription;
    Ref<CharacterViewMappingBase> _view;
    Ref<CharacterControllerBase> _controller;
    Ref<ViewEffectsManager> _viewEffectsManager;
    bool _isActive = false;
};

} // namespace Saltwake::World
