#pragma once

#include "Engine/Input/InputActionMap.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// Hears every phase of every action of a `PlayerControl`.
class IPlayerActions {
public:
    virtual ~IPlayerActions() = default;

    virtual void OnMove(const InputContext& context) = 0;
    virtual void OnSlide(const InputContext& context) = 0;
    virtual void OnJump(const InputContext& context) = 0;
    virtual void OnAttack(const InputContext& context) = 0;
    virtual void OnPowerAttack(const InputContext& context) = 0;
    virtual void OnSelect1(const InputContext& context) = 0;
    virtual void OnSelect2(const InputContext& context) = 0;
    virtual void OnSelect3(const InputContext& context) = 0;
    virtual void OnSelect4(const InputContext& context) = 0;
};

/// The actions that steer the hero, with their keys and gamepad controls. They start switched off.
class PlayerControl final : public Object {
    // Declared ahead of the actions, which live in it.
    const Ref<InputActionMap> _map;

public:
    PlayerControl();

    InputAction& Move;
    InputAction& Slide;
    InputAction& Jump;
    InputAction& Attack;
    InputAction& PowerAttack;
    InputAction& Select1;
    InputAction& Select2;
    InputAction& Select3;
    InputAction& Select4;

    InputActionMap& Player() const { return *_map; }
    void Enable() { _map->Enable(); }
    void Disable() { _map->Disable(); }
    /// Switches the actions off and lets go of all their handlers.
    void Dispose();

    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return _map->Actions(); }
    bool Contains(const InputAction& action) const;
    /// Null for a name that is none of the nine, unless `throwIfNotFound`.
    InputAction* FindAction(std::string_view name, bool throwIfNotFound = false) const;

    /// None, or one that is already listening, is ignored.
    void AddCallbacks(IPlayerActions* receiver);
    void RemoveCallbacks(IPlayerActions* receiver);
    /// Makes it the only receiver.
    void SetCallbacks(IPlayerActions* receiver);

private:
    void Wire(IPlayerActions* receiver, bool isConnected);

    std::vector<IPlayerActions*> _receivers;
};

} // namespace Saltwake::Game
